#include "race/race_csv_writer.h"

#include <algorithm>

#include "race/entry_texts.h"
#include "race/race_columns.h"

namespace brantwood {
namespace {

constexpr std::string_view line_end = "\r\n";

// RFC 4180: a field holding a comma, a quote or a line end is quoted, its quotes doubled.
bool needs_quotes(char character) {
  return character == ',' || character == '"' || character == '\r' || character == '\n';
}

// The most characters a text of this length takes as a field: every one a doubled quote,
// and the quotes around them.
std::size_t longest_field(std::size_t length) { return 2 * length + 2; }

char* write_quoted_field(char* out, std::string_view text) {
  *out++ = '"';
  for (const char character : text) {
    if (character == '"') {
      *out++ = '"';
    }
    *out++ = character;
  }
  *out++ = '"';
  return out;
}

// Writes the text as a field at out, which has room for longest_field of its length;
// returns the end. The text is copied as it is checked, in a plain loop: fields are a few
// characters long, too short to gain from a call to memcpy, and few need quotes.
char* write_field(char* out, std::string_view text) {
  char* const start = out;
  for (const char character : text) {
    if (needs_quotes(character)) {
      return write_quoted_field(start, text);
    }
    *out++ = character;
  }
  return out;
}

// The numbers of a row: the number values, both ratings and the rank.
constexpr std::size_t numbers_per_row = 11;

// Room for the longest row the horse may take: each field at its longest, a comma after
// each, and the line end.
// The texts are measured with the blanks that fill their fields, which costs less than
// finding where the blanks start.
std::size_t longest_row(const std::string& name, const HorseEntry& entry) {
  std::size_t room = longest_field(name.size()) + 1 + numbers_per_row * (longest_plain_number + 1) +
                     line_end.size();
  for (std::size_t index = 0; index < entry_value_count; ++index) {
    if (!is_number_value(index)) {
      room += longest_field(text_value(entry, index).size()) + 1;
    }
  }
  return room;
}

}  // namespace

RaceCsvWriter::RaceCsvWriter(std::ostream& out, bool with_race_column)
    : out_(out), with_race_column_(with_race_column) {
  std::string header;
  if (with_race_column_) {
    header.append(race_column).push_back(',');
  }
  for (const std::string_view column : value_columns) {
    header.append(column).push_back(',');
  }
  header.append(rating_with_speed_column).push_back(',');
  header.append(rating_without_speed_column).push_back(',');
  header.append(rank_column).append(line_end);
  out_ << header;
}

void RaceCsvWriter::write_race(const std::string& name, const RaceList& race,
                               const RaceRanking& ranking) {
  // The race's rows go out in one piece. They are written into room made for their
  // longest texts, a character at a time; the room is kept from race to race.
  std::size_t room = 0;
  for (const RatedHorse& horse : race) {
    room += longest_row(name, horse.entry);
  }
  if (lines_.size() < room) {
    lines_.resize(room);
  }
  char* out = lines_.data();
  for (std::size_t rank = 1; rank <= ranking.horses.size(); ++rank) {
    const RatedHorse& horse = race[ranking.horses[rank - 1]];
    if (with_race_column_) {
      out = write_field(out, name);
      *out++ = ',';
    }
    for (std::size_t index = 0; index < entry_value_count; ++index) {
      out = is_number_value(index) ? write_plain_number(out, number_value(horse.entry, index))
                                   : write_field(out, shown_text_value(horse.entry, index));
      *out++ = ',';
    }
    out = write_plain_number(out, horse.rating_with_speed);
    *out++ = ',';
    out = write_plain_number(out, horse.rating_without_speed);
    *out++ = ',';
    out = write_plain_number(out, static_cast<float>(rank));
    out = std::copy(line_end.begin(), line_end.end(), out);
  }
  out_.write(lines_.data(), out - lines_.data());
}

}  // namespace brantwood
