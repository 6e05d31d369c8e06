/*
 * Lays out the help text for each horse form field and draws it in a four-row window below the
 * form. Each line of help_table names an inclusive range of fields, a screen row and up to three
 * text pieces. Some lines place a quoted answer inside a sentence; the two distance fields share
 * one range. horse_field_help keeps, in table order, the lines whose range covers the field and
 * joins their pieces. show_field_help first blanks the whole window, then centres each line on its
 * row. Clearing sets the normal colours and leaves them set, so the help written next uses them.
 */
#include "handicap/horse_form_help.h"

#include <array>
#include <string_view>

#include "forms/shared_texts.h"
#include "handicap/horse_entry.h"
#include "screen/console_routines.h"

namespace brantwood {
namespace {

// A help line as it is written: up to three pieces joined, for the lines that put a
// quoted answer in the middle of a sentence.
struct HelpPieces {
  // With last_field, an inclusive range of field numbers; a line applies to every field from
  // first_field to last_field.
  int first_field;
  int last_field;  // the two distance fields share their help
  // Screen row inside the help window, 18 to 21.
  int row;
  // Written in order with nothing between them; slots a line leaves out are empty views and add
  // nothing.
  std::array<std::string_view, 3> pieces;
};

using namespace horse_field;

// One entry per line of help: first and last field, row, pieces.
// clang-format off
constexpr std::array help_table = {
  HelpPieces{horse_name, horse_name, 19, {"Type a space, followed by the horse's name."}},
  HelpPieces{last_distance_code, distance_code, 18,
             {"Enter the number opposite the appropriate distance"}},
  HelpPieces{last_distance_code, distance_code, 19,
             {"1> 4-1/2 FUR  4> 6 FUR      7> 1 mi      10> 1-1/8 mi"}},
  HelpPieces{last_distance_code, distance_code, 20,
             {"2> 5 FUR      5> 6-1/2 FUR  8> 1 mi 70   11> 1-1/4 mi"}},
  HelpPieces{last_distance_code, distance_code, 21,
             {"3> 5-1/2 FUR  6> 7 FUR      9> 1-1/16 m  12> 1-1/2 mi"}},
  HelpPieces{speed_rating, speed_rating, 19, {"Enter the horse's SPEED RATING here."}},
  HelpPieces{track_variant, track_variant, 19, {"Enter the track variant here."}},
  HelpPieces{half_mile_time, half_mile_time, 18, {"For Half-mile time, enter leader's time at"}},
  HelpPieces{half_mile_time, half_mile_time, 19, {"1/2-mile point in horse's last race       "}},
  HelpPieces{half_mile_time, half_mile_time, 20, {"on a fast or sloppy track, i.e., 48:2     "}},
  HelpPieces{final_time, final_time, 18, {"For final time, enter winner's final    "}},
  HelpPieces{final_time, final_time, 19, {"time in this horse's last race          "}},
  HelpPieces{final_time, final_time, 20, {"on a fast or sloppy track, i.e., 1:48:2"}},
  HelpPieces{sex, sex, 19, {"Type M if horse is male or gelding."}},
  HelpPieces{sex, sex, 20, {"Type F if horse is a filly."}},
  HelpPieces{sex, sex, 21, {"Type N to disregard sex of horse."}},
  HelpPieces{won_last_race, won_last_race, 18, {"If horse won last race on a fast or sloppy"}},
  HelpPieces{won_last_race, won_last_race, 19,
             {"track, type ", quoted_yes, " in thie space. If the     "}},
  HelpPieces{won_last_race, won_last_race, 20,
             {"horse did not win its last race type ", quoted_no, "  "}},
  HelpPieces{lengths_behind, lengths_behind, 19, {"Enter the number of lengths behind the winner"}},
  HelpPieces{lengths_behind, lengths_behind, 20, {"this horse finished in his last race.        "}},
  HelpPieces{weight_last_race, weight_last_race, 19, {"Enter weight horse carried in last race."}},
  HelpPieces{weight_this_race, weight_this_race, 19,
             {"Enter weight horse will carry in this race"}},
  HelpPieces{jockey_last_race, jockey_last_race, 19,
             {"If jockey LAST race has won more than 10% of"}},
  HelpPieces{jockey_last_race, jockey_last_race, 20,
             {"his races, type a ", "Y", " in this blank.        "}},
  HelpPieces{jockey_this_race, jockey_this_race, 19,
             {"If jockey THIS race has won more than 10% of"}},
  HelpPieces{jockey_this_race, jockey_this_race, 20,
             {"his races, type a ", "Y", " in this blank.        "}},
  HelpPieces{post_position, post_position, 19, {"Enter the horse's post position in THIS race"}},
  HelpPieces{beaten_favorite, beaten_favorite, 18,
             {"If the horse was the favorite in his last race on"}},
  HelpPieces{beaten_favorite, beaten_favorite, 19,
             {"a fast or sloppy track but did NOT win, type ", "Y"}},
  HelpPieces{beaten_favorite, beaten_favorite, 20,
             {"in this blank. To determine if a horse was a fav-"}},
  HelpPieces{beaten_favorite, beaten_favorite, 21,
             {"orite, look for a ", "*", " next to his dollar odds.   "}},
  HelpPieces{class_move, class_move, 18, {"CLASS FACTORS"}},
  HelpPieces{class_move, class_move, 19, {"If horse is moving UP in class, type ", "\"U\"", "  "}},
  HelpPieces{class_move, class_move, 20, {"If horse is moving DOWN in class, type ", "D", " "}},
  HelpPieces{class_move, class_move, 21, {"If horse is staying in SAME class, type ", "S"}},
};
// clang-format on

std::string joined(const HelpPieces& line) {
  // Joins the pieces of one line. For example, "his races, type a ", "Y" and " in this blank.
  // " become one line, trailing blanks kept.
  std::string text;
  for (const std::string_view piece : line.pieces) {
    text += piece;
  }
  return text;
}

}  // namespace

// Returns lines in table order, which the table keeps top row first within each field. Field 2 or
// 3 matches the four shared distance lines, rows 18 to 21. A number no range covers, such as 0 or
// 18, gives an empty vector.
std::vector<HelpLine> horse_field_help(int field) {
  std::vector<HelpLine> lines;
  for (const HelpPieces& line : help_table) {
    if (field >= line.first_field && field <= line.last_field) {
      lines.push_back({line.row, joined(line)});
    }
  }
  return lines;
}

// blanks views the first help_window::width characters of blank_line, so each row is overwritten
// from column 2 through column 60.
void clear_help_window(Console& console, const DisplaySettings& settings) {
  static constexpr std::string_view blanks(blank_line.data(), help_window::width);
  // Sets the colours before writing, so the blanks, and whatever is written after them, appear in
  // the normal colours.
  console.set_colors(settings.text_color, settings.back_color);
  // Covers every window row, including rows the new field's help will not use.
  for (int row = help_window::top_row; row <= help_window::bottom_row; ++row) {
    console.place_cursor(row, help_window::column);
    console.write_text(blanks);
  }
}

// Clearing first matters when the new help is shorter. Moving from the beaten-favourite field
// (rows 18 to 21) to post position (row 19) must leave rows 18, 20 and 21 blank rather than
// showing old text.
void show_field_help(Console& console, const DisplaySettings& settings, int field) {
  clear_help_window(console, settings);
  // A field with no help lines leaves the window blank.
  for (const HelpLine& line : horse_field_help(field)) {
    print_centered_60(console, line.row, line.text);
  }
}

}  // namespace brantwood
