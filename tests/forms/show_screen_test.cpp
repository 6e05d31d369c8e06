/*
 * Tests show_screen, which puts up a requested screen. It sends the picture's command to the
 * console, turns the display off while it loads the form's fields and values, runs the form loop
 * and stores the values. ScreenSession builds a catalogue from a small two-field horse form and
 * the shipped order table. Both forms are StubForms that log each call together with the console's
 * video and display logs at that moment, so the tests can check the order of drawing and loading.
 * The catalogue's names, field counts, exit keys and form links for screens 1 through 12, and its
 * field limit, are checked as well.
 */
#include "forms/show_screen.h"

#include <gtest/gtest.h>

#include "forms/form_session.h"
#include "forms/shipped_field_tables.h"
#include "forms/stub_form.h"
#include "screen/program_error.h"

namespace brantwood {
namespace {

using namespace testing;

// The horse form's table in these tests: five upper-case characters at row 4, column 10, and a
// number from 1 through 12 at column 20.
const std::string horse_defaults_block =
    field_record(10, 4, 5, "C", "UUUUU") + field_record(20, 4, 2, "N", "##", "1", "12");

// The engine with a catalogue whose horse form is a small test form and whose order form
// is the shipped order table, on a colour display.
struct ScreenSession {
  // Each stub gets the console, so its log records what had been sent by the time it was called.
  // The order form gets 14 empty defaults, one per order field.
  ScreenSession() : horse({"ab", " 7"}, &console), order(std::vector<std::string>(14), &console) {
    engine.catalogue = make_screen_catalogue(horse_defaults_block, horse, order_form_block, order);
    // Starting on the colour title screen means a form screen requested first is a change of
    // screen.
    engine.display.current_screen = screen_number::title_color;
    console.set_colors(15, 1);
  }
  // Shows the screen with the keys typed; false when the keys ran out in the form loop.
  bool show(int screen, bool load_defaults, const std::vector<Key>& keys = {}) {
    engine.display.requested_screen = screen;
    engine.display.load_defaults = load_defaults;
    console.script_keys(keys);
    try {
      show_screen(console, settings, engine);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }

  VirtualConsole console;
  DisplaySettings settings{true, 15, 1, 1};
  StubForm horse;
  StubForm order;
  FormEngine engine;
};

TEST(ShowScreen, PutsUpANewFormInOrder) {
  ScreenSession screen;
  screen.horse.values = {"xy", " 3"};
  ASSERT_TRUE(screen.show(screen_number::horse_form_color, true, {escape}));
  // The video log holds the one command sent: "~X:S=", then the screen name, then "/".
  EXPECT_EQ(screen.console.video_log(), "~X:S=SPXSWC/");
  EXPECT_EQ(screen.console.video_log().size(), 12u);
  // The display is switched off for loading, then on again.
  EXPECT_EQ(screen.console.display_log(), (std::vector<bool>{false, true}));
  EXPECT_EQ(screen.console.grid().border(), 1);
  // The defaults and the values are loaded while the picture is up and the display off.
  EXPECT_EQ(screen.horse.calls, (std::vector<std::string>{
                                    "set_defaults after ~X:S=SPXSWC/ display off",
                                    "load_values after ~X:S=SPXSWC/ display off",
                                    "store_values after ~X:S=SPXSWC/ display on",
                                }));
  // set_defaults replaced the "xy" and " 3" set above with the stub's defaults, and "ab" comes
  // back padded to the five-character picture.
  EXPECT_EQ(screen.horse.values, (std::vector<std::string>{"ab   ", " 7"}));
  EXPECT_EQ(screen.engine.display.current_screen, 1);
  EXPECT_EQ(screen.engine.field_table.field_count, 2);
  const std::string row = screen.console.grid().row_text(4);
  // Indexes 9 and 19 are columns 10 and 20, where the two fields sit.
  EXPECT_EQ(row.substr(9, 5), "ab   ");
  EXPECT_EQ(row.substr(19, 2), " 7");
}

TEST(ShowScreen, ClearsTheMessageLineBeforeTheFormLoop) {
  ScreenSession screen;
  screen.console.place_cursor(message_row, 1);
  screen.console.write_text(std::string(80, '*'));
  screen.console.place_cursor(1, 1);  // without a driver the command lands here
  // With no keys the loop runs out of keys while waiting in field 1, so the screen can be read at
  // that point.
  EXPECT_FALSE(screen.show(screen_number::horse_form_color, true));  // waits in field 1
  EXPECT_EQ(screen.console.grid().row_text(message_row), std::string(80, ' '));
  for (const int column : {1, 79, 80}) {
    EXPECT_EQ(screen.console.grid().cell(message_row, column), (Cell{' ', 15, 1}))
        << "in the form's colours, like the rest of the form";
  }
  EXPECT_EQ(screen.engine.editor.current_field, 1);
  EXPECT_EQ(screen.console.grid().cursor_row(), 4);
}

TEST(ShowScreen, TheSameScreenAgainOnlyRefillsTheFields) {
  ScreenSession screen;
  ASSERT_TRUE(screen.show(screen_number::horse_form_color, true, keys({typed("Q"), {escape}})));
  screen.console.clear_logs();
  screen.horse.calls.clear();
  // A table kept in place shows where the field was moved to by hand.
  screen.engine.field_table[2].column = 30;
  ASSERT_TRUE(screen.show(screen_number::horse_form_color, false, {down, escape}));
  // The picture is already up, so no command is sent and the display is only switched on.
  EXPECT_EQ(screen.console.video_log(), "");
  EXPECT_EQ(screen.console.display_log(), std::vector<bool>{true});
  EXPECT_EQ(screen.horse.calls, (std::vector<std::string>{"load_values after  display on",
                                                          "store_values after  display on"}));
  EXPECT_EQ(screen.console.grid().row_text(4).substr(29, 2), " 7");
  EXPECT_EQ(screen.horse.hook_calls.back(), (StubForm::HookCall{2, 2}));  // from field 1 on
  // The Q typed in the first show was stored and then reloaded, not reset to the default.
  EXPECT_EQ(screen.horse.values[0], "Qb   ");
}

TEST(ShowScreen, AScreenWithoutFieldsReadsNoKey) {
  ScreenSession screen;
  // Screen 3 has no form, so show returns true with no key scripted.
  ASSERT_TRUE(screen.show(3, true));
  EXPECT_EQ(screen.console.video_log(), "~X:S=VSKE340.SCR/");
  EXPECT_EQ(screen.console.grid().border(), 1);
  EXPECT_EQ(screen.console.grid().row_text(message_row).substr(0, 78), std::string(78, ' '));
  EXPECT_EQ(screen.engine.display.current_screen, 3);
  EXPECT_EQ(screen.engine.field_table.field_count, 0);
}

TEST(ShowScreen, SendsTheOrderFormsCommands) {
  // Screens 9 and 10 both use the order table, each with its own picture command.
  for (const auto& [screen_no, command] :
       {std::pair{9, "~X:S=REGIS1/"}, std::pair{10, "~X:S=REGIS2/"}}) {
    ScreenSession screen;
    ASSERT_TRUE(screen.show(screen_no, true, {escape}));
    EXPECT_EQ(screen.console.video_log(), command);
    EXPECT_EQ(screen.engine.field_table.field_count, 14);
    EXPECT_EQ(screen.order.calls.back(),
              std::string("store_values after ") + command + " display on");
    EXPECT_EQ(screen.order.values[10], "  /  ");  // normalised expiry with its slash
  }
}

TEST(ShowScreen, ANameEndingInASlashGetsOneClosingSlash) {
  ScreenSession screen;
  // A catalogue whose first picture name already ends in a slash, with no fields and no form
  // behaviour.
  std::array<ScreenEntry, catalogue_size> entries;
  entries[0] = {"PIC/", 0, {escape}, "", nullptr};
  screen.engine.catalogue = ScreenCatalogue(entries);
  ASSERT_TRUE(screen.show(1, true));
  EXPECT_EQ(screen.console.video_log(), "~X:S=PIC/");
}

// Screens 1 and 2 take the horse form's 17 fields, 9 and 10 the order form's 14, and the rest
// none; every screen exits on Esc. Screen numbers outside 1 through catalogue_size raise
// ProgramError.
TEST(ScreenCatalogue, NamesCountsExitKeysAndForms) {
  StubForm horse({}), order({});
  const ScreenCatalogue catalogue =
      make_screen_catalogue(horse_form_block, horse, order_form_block, order);
  const char* names[] = {"SPXSWC",      "SPXSWM",       "VSKE340.SCR", "VSKE640.SCR",
                         "KLVMONO.SCR", "KLVCOLOR.SCR", "QRV40M.SCR",  "QRV40C.SCR",
                         "REGIS1",      "REGIS2",       "ENHANC3.SCR", "ENHANC4.SCR"};
  for (int screen = 1; screen <= catalogue_size; ++screen) {
    const ScreenEntry& entry = catalogue.entry(screen);
    EXPECT_EQ(entry.screen_name, names[screen - 1]);
    EXPECT_EQ(entry.exit_keys, std::vector<Key>{escape});
    const bool horse_form = screen <= 2;
    const bool order_form = screen == 9 || screen == 10;
    EXPECT_EQ(entry.field_count, horse_form ? 17 : order_form ? 14 : 0) << screen;
    EXPECT_EQ(entry.behaviour, horse_form   ? static_cast<FormBehaviour*>(&horse)
                               : order_form ? static_cast<FormBehaviour*>(&order)
                                            : nullptr)
        << screen;
  }
  EXPECT_THROW(catalogue.entry(0), ProgramError);
  EXPECT_THROW(catalogue.entry(catalogue_size + 1), ProgramError);
}

TEST(ScreenCatalogue, RefusesAFormOfMoreThanSeventeenFields) {
  StubForm horse({}), order({});
  // One more record after the 17 horse records makes 18, one past the limit.
  const std::string eighteen = std::string(horse_form_block) + "1,1,1,\"C\",\"X\",,,0,7,0\n";
  EXPECT_THROW(make_screen_catalogue(eighteen, horse, order_form_block, order), ProgramError);
}

}  // namespace
}  // namespace brantwood
