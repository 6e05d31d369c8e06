#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/screen_driver.h"
#include "screen/virtual_console.h"
#include "shell/error_handler.h"
#include "shell/program.h"
#include "support/temp_dir.h"
#include "system/printer.h"

namespace brantwood::testing {

// A whole run of the program on the virtual console, in a fresh directory: keys in, screen,
// tones, commands, files and printed lines out.
class ProgramSession {
 public:
  ProgramSession();

  // Runs the program with these keys until it ends or waits for a key the script lacks.
  // Returns how it ended, or nothing when it was still waiting.
  std::optional<ProgramEnd> run(const std::vector<Key>& keys);

  VirtualConsole& console() { return console_; }
  CapturePrinter& printer() { return printer_; }
  Program& program() { return program_; }
  const TempDir& dir() const { return dir_; }

  // The 80 characters of a screen row.
  std::string row(int row) const { return console_.grid().row_text(row); }
  // The characters of a row from a column on, as many as asked for.
  std::string text_at(int row, int column, std::size_t length) const;
  const Cell& cell(int row, int column) const { return console_.grid().cell(row, column); }

 private:
  TempDir dir_;
  ScreenDriver driver_;
  VirtualConsole console_;
  CapturePrinter printer_;
  Program program_;
};

}  // namespace brantwood::testing
