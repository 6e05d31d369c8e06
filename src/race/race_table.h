#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "race/race_list.h"
#include "race/race_output.h"

namespace brantwood {

// How the bar of a horse's rating with speed is drawn.
enum class BarStyle {
  none,   // no bar: plain text for files and pipes
  ascii,  // "#" for each cell: printers and terminals without UTF-8
  pc,     // the PC's full block character (code page 437), for the program's screen
  utf8,   // the full block in UTF-8, for terminals that take it
};

// A table line is at most this long, so that it fits inside the summary's frame with a
// blank on either side.
inline constexpr std::size_t table_width = 76;
// The bar of the best horse fills this many cells.
inline constexpr std::size_t bar_cells = 17;

// The column headings above the horses' lines, with or without the bar's.
std::string table_heading(bool with_bar);

// One horse's line: rank, a "*" when the horse ranks otherwise by the other rating, post
// position, name, rating with speed, rating without speed and the bar of its rating with
// speed, full for the best rating with speed of the race (best). Without a bar the line
// has no trailing blanks.
std::string table_line(const RatedHorse& horse, std::size_t rank, bool rank_differs, float best,
                       BarStyle bar);

// The best rating with speed of the race; 0 for an empty race.
float best_rating_with_speed(const RaceList& race);

// The number of bar cells for a rating with speed: in proportion to the best, rounded to
// the nearest cell; none for a rating of 0 or below.
std::size_t bar_length(float rating, float best);

// What the ranking goes by: "ranked by rating with speed" or "... without speed".
std::string ranked_by_text(RankOrder order);

// The margin between the first two horses in words: "Margin 33 points: ALPHA over
// BRAVO"; empty below two horses.
std::string margin_text(const RaceList& race, const RaceRanking& ranking);

// Explains the mark beside a horse's rank.
inline constexpr std::string_view mark_legend = "* ranks otherwise by the other rating";

// The whole table of a race: its name (if any) and order, the headings, every horse in
// the ranking's order, the margin and, when a horse is marked, the mark's legend.
std::vector<std::string> race_table_lines(const std::string& name, const RaceList& race,
                                          const RaceRanking& ranking, BarStyle bar);

// Writes each race as its table, a blank line between races.
class RaceTableWriter : public RaceOutput {
 public:
  RaceTableWriter(std::ostream& out, BarStyle bar) : out_(out), bar_(bar) {}
  void write_race(const std::string& name, const RaceList& race,
                  const RaceRanking& ranking) override;

 private:
  std::ostream& out_;
  BarStyle bar_;
  bool first_ = true;
};

}  // namespace brantwood
