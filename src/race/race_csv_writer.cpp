#include "race/race_csv_writer.h"

#include <algorithm>

#include "race/entry_texts.h"
#include "race/race_columns.h"

namespace brantwood {
namespace {

constexpr std::string_view line_end = "\r\n";

// RFC 4180: a field holding a comma, a quote or a line end is quoted, its quotes doubled.
bool needs_quotes(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char character) {
    return character == ',' || character == '"' || character == '\r' || character == '\n';
  });
}

void append_field(std::string& line, std::string_view text) {
  if (!needs_quotes(text)) {
    line.append(text);
    return;
  }
  line.push_back('"');
  for (const char character : text) {
    if (character == '"') {
      line.push_back('"');
    }
    line.push_back(character);
  }
  line.push_back('"');
}

}  // namespace

RaceCsvWriter::RaceCsvWriter(std::ostream& out, bool with_race_column)
    : out_(out), with_race_column_(with_race_column) {
  if (with_race_column_) {
    lines_.append(race_column).push_back(',');
  }
  for (const std::string_view column : value_columns) {
    lines_.append(column).push_back(',');
  }
  lines_.append(rating_with_speed_column).push_back(',');
  lines_.append(rating_without_speed_column).push_back(',');
  lines_.append(rank_column).append(line_end);
  out_ << lines_;
}

void RaceCsvWriter::write_race(const std::string& name, const RaceList& race,
                               const RaceRanking& ranking) {
  // The race's rows go out in one piece.
  lines_.clear();
  for (std::size_t rank = 1; rank <= ranking.horses.size(); ++rank) {
    const RatedHorse& horse = race[ranking.horses[rank - 1]];
    if (with_race_column_) {
      append_field(lines_, name);
      lines_.push_back(',');
    }
    for (std::size_t index = 0; index < entry_value_count; ++index) {
      if (is_number_value(index)) {
        append_plain_number(lines_, number_value(horse.entry, index));
      } else {
        append_field(lines_, shown_text_value(horse.entry, index));
      }
      lines_.push_back(',');
    }
    append_plain_number(lines_, horse.rating_with_speed);
    lines_.push_back(',');
    append_plain_number(lines_, horse.rating_without_speed);
    lines_.push_back(',');
    append_plain_number(lines_, static_cast<float>(rank));
    lines_.append(line_end);
  }
  out_.write(lines_.data(), static_cast<std::streamsize>(lines_.size()));
}

}  // namespace brantwood
