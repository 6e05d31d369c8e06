/*
 * Checks that show_rejection sounds the rejection's tone, then clears row 25 and centres the
 * message on it in the settings' colours exchanged, leaving the last two columns as they were.
 */
#include "forms/form_warning.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/virtual_console.h"

namespace brantwood {
namespace {

TEST(ShowRejection, SoundsTheToneThenShowsTheMessageInTheExchangedColours) {
  VirtualConsole console;
  console.set_colors(7, 0);
  console.place_cursor(25, 1);
  console.write_text(std::string(80, 'x'));
  show_rejection(console, DisplaySettings{true, 15, 1, 1},
                 FieldRejection{17, " Class must be U, D or S ", {1200, 2}});
  EXPECT_EQ(console.tones(), (std::vector<VirtualConsole::Tone>{{1200, 2}}));
  const std::string row = console.grid().row_text(25);
  // Of the 78 columns cleared, 26 blanks come before the 25-character message and 27 after it.
  EXPECT_EQ(row.substr(0, 26), std::string(26, ' '));
  EXPECT_EQ(row.substr(26, 25), " Class must be U, D or S ") << "from column 27";
  EXPECT_EQ(row.substr(51, 27), std::string(27, ' '));
  EXPECT_EQ(row.substr(78), "xx") << "columns 79 and 80 keep what they held";
  // Colours 1 and 15 here, against 15 and 1 in the settings: the exchange.
  EXPECT_EQ(console.grid().cell(25, 28), (Cell{'C', 1, 15}));
  EXPECT_EQ(console.grid().cell(25, 1), (Cell{' ', 1, 15}));
}

}  // namespace
}  // namespace brantwood
