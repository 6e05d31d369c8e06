// The Brantwood Handicapper: reads the command line and, without arguments, starts the
// program on the terminal in the current directory.

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <vector>

#include "driver/screen_driver.h"
#include "race/rate_command.h"
#include "race/summary_printer.h"
#include "shell/command_line.h"
#include "shell/error_handler.h"
#include "shell/program.h"
#include "system/system_printer.h"
#include "terminal/terminal_console.h"
#include "terminal/terminal_signals.h"
#include "text/utf8.h"

namespace {

constexpr int cannot_start_status = 1;

// Runs the program on a terminal that has been checked; returns the exit status.
int run_on_terminal() {
  using namespace brantwood;
  TerminalConsole console;
  ScreenDriver driver;
  console.attach_video_device(&driver);
  const SystemPrinterSettings printer_settings = system_printer_settings_from_environment();
  SystemPrinter printer(printer_settings);
  SystemSummaryPrinter summary_printer(printer_settings);
  Program program(console, printer, summary_printer, ".");
  ProgramEnd end;
  try {
    end = run_program(program);
  } catch (const Interrupted& interrupted) {
    console.close_keeping_screen();
    return interrupted.exit_status();
  }
  console.close_keeping_screen();
  if (const std::string report = end_report_text(end); !report.empty()) {
    std::fprintf(stderr, "%s\n", report.c_str());
  }
  return end.exit_status;
}

// The full-screen program, when standard input and output are a usable terminal.
int run_full_screen() {
  if (const auto reason = brantwood::TerminalConsole::unusable_reason()) {
    std::fprintf(stderr, "brantwood: %s\n", reason->c_str());
    return cannot_start_status;
  }
  try {
    return run_on_terminal();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brantwood: %s\n", error.what());
    return cannot_start_status;
  }
}

// The bars of the rate command's table: none unless standard output is a terminal, there
// full blocks when the user's locale takes UTF-8 and "#" otherwise.
brantwood::BarStyle bars_for_standard_output() {
  if (::isatty(STDOUT_FILENO) == 0) {
    return brantwood::BarStyle::none;
  }
  return brantwood::take_character_type_from_locale() ? brantwood::BarStyle::utf8
                                                      : brantwood::BarStyle::ascii;
}

int rate_race_files(const brantwood::RateRequest& request) {
  const brantwood::RateStreams streams{std::cin, std::cout, std::cerr, bars_for_standard_output()};
  return brantwood::rate_files(request, streams);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<const char*> arguments(argv, argv + argc);
  const brantwood::ProgramCommands commands{.interactive = run_full_screen,
                                            .rate = rate_race_files};
  return brantwood::run_command_line(arguments, commands, std::cout, std::cerr);
}
