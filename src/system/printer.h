#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brantwood {

// Where a finished page went, so that the user can be told.
struct PageDestination {
  enum class Kind { printer, file };
  Kind kind = Kind::printer;
  std::string name;  // the printer's name, or the file's name
  bool operator==(const PageDestination&) const = default;
};

// A line printer of 80 columns whose print position starts at column 1 of each line.
// Failures throw ProgramError with the error code of the condition.
class Printer {
 public:
  virtual ~Printer() = default;
  // Prints the text from the print position on; a line end starts a new line at column 1.
  virtual void write_text(std::string_view text, bool line_end = false) = 0;
  // Prints blanks up to column n (below 1 counts as 1); past it, a new line comes first.
  virtual void go_to_column(int column) = 0;
  // Prints the value as "$##.##" (30 as "$30.00", 5 as "$ 5.00").
  virtual void money_amount(double value) = 0;
  // Ends the page: character 12 and a line end. The page is complete after it.
  virtual void form_feed() = 0;
  // Where the last finished page went; nothing before the first page, or when the printer
  // has nothing to tell.
  virtual std::optional<PageDestination> last_page_destination() const { return std::nullopt; }
};

// Keeps track of the print position and turns the printer operations into plain text;
// the concrete printers decide where the text goes.
class TextPrinter : public Printer {
 public:
  void write_text(std::string_view text, bool line_end = false) override;
  void go_to_column(int column) override;
  void money_amount(double value) override;
  void form_feed() override;

 protected:
  // Receives the printed text, in pieces, in order.
  virtual void emit(std::string_view text) = 0;
  // Called after the form feed: the page is finished.
  virtual void page_done() {}

 private:
  int position_ = 1;
};

// Prints one line with the text centred in the printer's 80 columns.
void lprint_centered(Printer& printer, std::string_view text);

// A printer that keeps everything printed, for tests.
class CapturePrinter : public TextPrinter {
 public:
  const std::string& printed() const { return printed_; }
  // Makes every finished page report this destination, as a real printer would.
  void set_destination(PageDestination destination) { destination_ = std::move(destination); }
  std::optional<PageDestination> last_page_destination() const override {
    return pages_ > 0 ? destination_ : std::nullopt;
  }
  // The printed text split at line ends ("\n"), without them.
  std::vector<std::string> lines() const;
  int pages() const { return pages_; }

 protected:
  void emit(std::string_view text) override { printed_.append(text); }
  void page_done() override { ++pages_; }

 private:
  std::string printed_;
  int pages_ = 0;
  std::optional<PageDestination> destination_;
};

}  // namespace brantwood
