/*
 * Builds the fixed-width text table of a rated race: a title, the column headings, one line per
 * horse in ranking order, then the margin and the mark's legend when they apply. Each field is
 * padded to its column by append_left or append_right, and the bar is scaled against the best
 * rating with speed, found once per table. RaceTableWriter writes these lines race by race to its
 * stream.
 */
#include "race/race_table.h"

#include <algorithm>
#include <cmath>

#include "race/entry_texts.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

// The columns of a line: their widths, left to right.
constexpr std::size_t rank_width = 4;
constexpr std::size_t mark_width = 2;
constexpr std::size_t post_width = 6;
constexpr std::size_t name_gap = 2;
constexpr std::size_t name_width = 29;
constexpr std::size_t with_speed_width = 6;
constexpr std::size_t without_speed_width = 8;
constexpr std::size_t bar_gap = 2;
// The widths 4+2+6+2+29+6+8+2+17 add up to the 76 of table_width, so widening one column means
// narrowing another.
static_assert(rank_width + mark_width + post_width + name_gap + name_width + with_speed_width +
                  without_speed_width + bar_gap + bar_cells ==
              table_width);

constexpr std::string_view bar_heading = "Bar, with speed";
// A heading longer than the bar column would make the heading line longer than table_width.
static_assert(bar_heading.size() <= bar_cells);

constexpr std::string_view pc_full_block = "\xDB";
constexpr std::string_view utf8_full_block = "\u2588";

// BarStyle::none yields an empty cell; table_line never draws cells for it, since it asks for no
// bar length then.
std::string_view bar_cell(BarStyle bar) {
  switch (bar) {
    case BarStyle::ascii:
      return "#";
    case BarStyle::pc:
      return pc_full_block;
    case BarStyle::utf8:
      return utf8_full_block;
    case BarStyle::none:
      break;
  }
  return "";
}

// The text right-aligned in the width; a longer text keeps its last characters.
void append_right(std::string& line, std::string_view text, std::size_t width) {
  // Keeping the tail keeps a number's low digits: "12345" in a width of 4 becomes "2345".
  if (text.size() >= width) {
    line.append(text.substr(text.size() - width));
  } else {
    line.append(width - text.size(), ' ').append(text);
  }
}

// The text left-aligned in the width; a longer text is cut.
void append_left(std::string& line, std::string_view text, std::size_t width) {
  // The min keeps the padding count from wrapping below zero when the text is longer than the
  // width.
  line.append(text.substr(0, width));
  line.append(width - std::min(width, text.size()), ' ');
}

// On a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
// line is erased.
void drop_trailing_blanks(std::string& line) { line.erase(line.find_last_not_of(' ') + 1); }

}  // namespace

std::string table_heading(bool with_bar) {
  std::string line;
  // "Rank" heads the rank and mark columns together, left-aligned, although the rank numbers are
  // right-aligned.
  append_left(line, "Rank", rank_width + mark_width);
  append_right(line, "Post", post_width);
  line.append(name_gap, ' ');
  append_left(line, "Horse", name_width);
  append_right(line, "With", with_speed_width);
  append_right(line, "Without", without_speed_width);
  if (with_bar) {
    line.append(bar_gap, ' ');
    line.append(bar_heading);
  }
  return line;
}

float best_rating_with_speed(const RaceList& race) {
  float best = 0;
  for (std::size_t place = 0; place < race.size(); ++place) {
    // The first horse seeds the best, so a race whose ratings are all below 0 still gets its
    // largest one rather than 0.
    best =
        place == 0 ? race[place].rating_with_speed : std::max(best, race[place].rating_with_speed);
  }
  return best;
}

std::size_t bar_length(float rating, float best) {
  if (rating <= 0 || best <= 0) {
    return 0;
  }
  // Example: a rating of 40 against a best of 80 gives 17 * 40 / 80 = 8.5, which std::round takes
  // to 9 cells; the min keeps a rating above the best within bar_cells.
  const double cells = std::round(static_cast<double>(bar_cells) * rating / best);
  return std::min(bar_cells, static_cast<std::size_t>(cells));
}

std::string table_line(const RatedHorse& horse, std::size_t rank, bool rank_differs, float best,
                       BarStyle bar) {
  std::string line;
  // A UTF-8 block takes several bytes, so a full bar line is longer in bytes than table_width.
  line.reserve(table_width + bar_cells * utf8_full_block.size());
  append_right(line, std::to_string(rank), rank_width);
  append_left(line, rank_differs ? " *" : "", mark_width);
  append_right(line, plain_number_text(horse.entry.post_position), post_width);
  line.append(name_gap, ' ');
  append_left(line, trim_blanks(horse.entry.horse_name), name_width);
  append_right(line, plain_number_text(horse.rating_with_speed), with_speed_width);
  append_right(line, plain_number_text(horse.rating_without_speed), without_speed_width);
  const std::size_t cells = bar == BarStyle::none ? 0 : bar_length(horse.rating_with_speed, best);
  // Without cells the bar's gap is left off too, and padding at the line's end is dropped.
  if (cells == 0) {
    drop_trailing_blanks(line);
    return line;
  }
  line.append(bar_gap, ' ');
  for (std::size_t cell = 0; cell < cells; ++cell) {
    line.append(bar_cell(bar));
  }
  return line;
}

std::string ranked_by_text(RankOrder order) {
  return order == RankOrder::with_speed ? "ranked by rating with speed"
                                        : "ranked by rating without speed";
}

std::string margin_text(const RaceList& race, const RaceRanking& ranking) {
  if (!ranking.margin) {
    return {};
  }
  const float margin = *ranking.margin;
  // "point" only for a margin of exactly 1; any other value, fractions included, reads "points".
  return "Margin " + plain_number_text(margin) + (margin == 1 ? " point: " : " points: ") +
         trim_blanks(race[ranking.horses[0]].entry.horse_name) + " over " +
         trim_blanks(race[ranking.horses[1]].entry.horse_name);
}

std::vector<std::string> race_table_lines(const std::string& name, const RaceList& race,
                                          const RaceRanking& ranking, BarStyle bar) {
  std::vector<std::string> lines;
  std::string title = ranked_by_text(ranking.order);
  // Only the title without a race name is capitalised; after "Race NAME, " the order stays in
  // lower case.
  title[0] = to_upper(title[0]);
  lines.push_back(name.empty() ? title : "Race " + name + ", " + ranked_by_text(ranking.order));
  lines.push_back(table_heading(bar != BarStyle::none));
  const float best = best_rating_with_speed(race);
  for (std::size_t rank = 1; rank <= ranking.horses.size(); ++rank) {
    const std::size_t horse = ranking.horses[rank - 1];
    // rank_differs is indexed by the horse's place in the race, not by its rank.
    lines.push_back(table_line(race[horse], rank, ranking.rank_differs[horse], best, bar));
  }
  if (const std::string margin = margin_text(race, ranking); !margin.empty()) {
    lines.push_back(margin);
  }
  // The legend follows only when at least one horse carries the mark.
  if (std::find(ranking.rank_differs.begin(), ranking.rank_differs.end(), true) !=
      ranking.rank_differs.end()) {
    lines.emplace_back(mark_legend);
  }
  return lines;
}

void RaceTableWriter::write_race(const std::string& name, const RaceList& race,
                                 const RaceRanking& ranking) {
  // The blank line goes before every race but the first, so the output neither starts nor ends
  // with one.
  if (!first_) {
    out_ << '\n';
  }
  first_ = false;
  for (const std::string& line : race_table_lines(name, race, ranking, bar_)) {
    out_ << line << '\n';
  }
}

}  // namespace brantwood
