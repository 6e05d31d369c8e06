/*
 * Checks the message that says where a printed order sheet went. PrintingSession wires a temp
 * directory, a ScreenDriver, a watching console and a CapturePrinter into a Program. It then
 * scripts keys that open the order form, type a name, press escape, type "yy" and then 'x'. The
 * run ends when the script runs out at the menu. MessageWatchingConsole records the message line
 * and its colours at every pause, so the time a message stayed up is the number of matching pauses
 * times pause_ms. The cases cover a printer destination and a file destination in both monitor
 * variants, a key pressed during the message, and a printer with no destination set.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "driver/screen_driver.h"
#include "orderform/order_session.h"
#include "shell/error_handler.h"
#include "shell/program.h"

namespace brantwood::testing {
namespace {

// Read back from row 8, columns 27 to 48 (22 characters), to show the program returned to the
// menu.
constexpr char menu_title[] = " THE HANDICAPPER MENU ";
// The time credited to each recorded pause when a count of pauses is turned into milliseconds.
constexpr long long pause_ms = 50;

// What the message line showed while the program paused.
struct PausedLine {
  std::string text;
  int foreground;
  int background;
};

// A virtual console that notes the message line at every pause and can press a key at
// the first pause where the line shows a given text.
class MessageWatchingConsole : public VirtualConsole {
 public:
  // Recording happens before the base pause, so each entry is what the screen showed during that
  // pause.
  void pause_briefly() override {
    const std::string line = grid().row_text(message_row).substr(0, 78);
    // Column 40 lies inside any centred message, so this cell's colours stand for the message's
    // colours.
    const Cell& cell = grid().cell(message_row, 40);
    seen.push_back({line, cell.foreground, cell.background});
    // A substring match lets the trigger text be given without its centring blanks.
    if (key_on_text && line.find(*key_on_text) != std::string::npos) {
      type_ahead({key_of('q')});
      // Clearing the trigger makes 'q' go in at most once, at the first matching pause.
      key_on_text.reset();
    }
    VirtualConsole::pause_briefly();
  }

  // The pauses during which the message line showed exactly this line.
  std::vector<PausedLine> pauses_showing(const std::string& line) const {
    // Exact comparison means a message drawn at another position, or cut short, does not count.
    std::vector<PausedLine> found;
    for (const PausedLine& paused : seen) {
      if (paused.text == line) {
        found.push_back(paused);
      }
    }
    return found;
  }

  std::vector<PausedLine> seen;
  // When set, the first pause whose line contains this text queues a 'q'. When empty, no key is
  // pressed.
  std::optional<std::string> key_on_text;
};

// A run of the program in which an order is filled in and printed.
class PrintingSession {
 public:
  // The console is handed the driver's address, so the driver must outlive it. It does, because
  // members are destroyed in reverse order.
  PrintingSession() { console.attach_video_device(&driver); }
  // Copying is removed because a copy's console would still point at the original's driver.
  PrintingSession(const PrintingSession&) = delete;
  PrintingSession& operator=(const PrintingSession&) = delete;

  void print_an_order(const OrderVariant& variant) {
    dir.write("cap.cfg", variant.color ? "C\r\n" : "M\r\n");
    console.script_keys(
        keys_of({to_order_form(), typed("Jane Q. Public"), {escape}, typed("yy"), {key_of('x')}}));
    try {
      // The script runs out while the menu waits for a key. ScriptExhausted is how the run ends
      // normally.
      run_program(program);
    } catch (const ScriptExhausted&) {
      // waiting at the menu, as it should
    }
  }

  std::string menu_row() const { return console.grid().row_text(8).substr(27, 22); }

  // Members are declared before program so that all of them are built before its initialiser uses
  // them.
  TempDir dir;
  ScreenDriver driver;
  MessageWatchingConsole console;
  CapturePrinter printer;
  Program program{console, printer, dir.path()};
};

TEST(OrderSheetDestination, TheMessageLineSaysWhereThePageWentForThreeSeconds) {
  const struct {
    PageDestination destination;
    const char* message;
  } cases[] = {
      {{PageDestination::Kind::printer, "office"}, "Order sheet sent to printer office"},
      {{PageDestination::Kind::file, "order-sheet.txt"}, "Order sheet saved to order-sheet.txt"},
  };
  for (const OrderVariant& variant : order_variants) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(variant.name) + ": " + c.message);
      PrintingSession session;
      session.printer.set_destination(c.destination);
      session.print_an_order(variant);

      // For example, "Order sheet sent to printer office" has 34 characters. It starts at column
      // (80 - 34) / 2 = 23, which is index 22 of a 78-blank line.
      const auto shown = session.console.pauses_showing(centred_on_message_line(c.message));
      ASSERT_FALSE(shown.empty()) << "the message was never on the screen";
      // For example, 50 matching pauses give 2500 ms, which is inside the 2000 to 3000 range.
      const long long shown_ms = static_cast<long long>(shown.size()) * pause_ms;
      EXPECT_GE(shown_ms, 2000);
      EXPECT_LE(shown_ms, 3000);
      EXPECT_EQ(shown.front().foreground, variant.text_color) << "in the normal colours";
      EXPECT_EQ(shown.front().background, variant.back_color);
      EXPECT_EQ(session.menu_row(), menu_title) << "then the menu";
    }
  }
}

TEST(OrderSheetDestination, AKeyEndsTheMessageAtOnce) {
  PrintingSession session;
  session.printer.set_destination({PageDestination::Kind::file, "order-sheet.txt"});
  session.console.key_on_text = "Order sheet saved to order-sheet.txt";
  session.print_an_order(order_variants[1]);

  const std::string message = centred_on_message_line("Order sheet saved to order-sheet.txt");
  // The 'q' queued at the first matching pause must end the message, so only that one pause shows
  // it.
  EXPECT_EQ(session.console.pauses_showing(message).size(), 1U);
  EXPECT_EQ(session.menu_row(), menu_title);
}

TEST(OrderSheetDestination, APrinterThatSaysNothingGetsNoMessage) {
  PrintingSession session;
  // No destination is set, so the printer has nothing to report.
  session.print_an_order(order_variants[0]);
  // The page is still printed once; only the message is absent.
  EXPECT_EQ(session.printer.pages(), 1);
  for (const PausedLine& paused : session.console.seen) {
    EXPECT_EQ(paused.text.find("Order sheet"), std::string::npos) << paused.text;
  }
  EXPECT_EQ(session.menu_row(), menu_title);
}

}  // namespace
}  // namespace brantwood::testing
