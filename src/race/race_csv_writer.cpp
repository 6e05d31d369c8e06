#include "race/race_csv_writer.h"

#include "race/race_columns.h"

namespace brantwood {
namespace {

constexpr std::string_view line_end = "\r\n";

// RFC 4180: a field holding a comma, a quote or a line end is quoted, its quotes doubled.
void append_field(std::string& line, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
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
  line_.clear();
  if (with_race_column_) {
    line_.append(race_column).push_back(',');
  }
  for (const std::string_view column : value_columns) {
    line_.append(column).push_back(',');
  }
  line_.append(rating_with_speed_column).push_back(',');
  line_.append(rating_without_speed_column).push_back(',');
  line_.append(rank_column).append(line_end);
  out_ << line_;
}

void RaceCsvWriter::write_race(const std::string& name, const RaceList& race,
                               const RaceRanking& ranking) {
  for (std::size_t rank = 1; rank <= ranking.horses.size(); ++rank) {
    const RatedHorse& horse = race[ranking.horses[rank - 1]];
    entry_texts(horse.entry, texts_);
    line_.clear();
    if (with_race_column_) {
      append_field(line_, name);
      line_.push_back(',');
    }
    for (const std::string& text : texts_) {
      append_field(line_, text);
      line_.push_back(',');
    }
    line_.append(plain_number_text(horse.rating_with_speed)).push_back(',');
    line_.append(plain_number_text(horse.rating_without_speed)).push_back(',');
    line_.append(std::to_string(rank)).append(line_end);
    out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
  }
}

}  // namespace brantwood
