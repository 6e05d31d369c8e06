#include "race/race_json_writer.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "race/entry_texts.h"
#include "race/race_columns.h"

namespace brantwood {
namespace {

// Printable ASCII other than the quote and the backslash stands in a JSON string as it is.
bool plain_json_text(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char character) {
    return character >= ' ' && character <= '~' && character != '"' && character != '\\';
  });
}

// The text as a JSON string. Anything but plain text is escaped by nlohmann-json; bytes
// that are not UTF-8 become the replacement character.
void append_string(std::string& json, std::string_view text) {
  if (plain_json_text(text)) {
    json.push_back('"');
    json.append(text);
    json.push_back('"');
    return;
  }
  json.append(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void append_key(std::string& json, std::string_view key) {
  json.push_back('"');
  json.append(key);
  json.append("\":");
}

std::string_view order_name(RankOrder order) {
  return order == RankOrder::with_speed ? rating_with_speed_column : rating_without_speed_column;
}

// What comes before each entry value of a horse's object: the comma and the value's
// column as a key (`,"horse_name":`), made once so that a horse takes one append a key.
const std::array<std::string, entry_value_count>& value_keys() {
  static const std::array<std::string, entry_value_count> keys = [] {
    std::array<std::string, entry_value_count> made;
    for (std::size_t index = 0; index < entry_value_count; ++index) {
      made[index].push_back(',');
      append_key(made[index], value_columns[index]);
    }
    return made;
  }();
  return keys;
}

// The most characters a text of this length takes as a JSON string: every byte escaped as
// \u00XX (a byte that is not UTF-8 becomes a replacement character, three bytes), and the
// quotes around them.
constexpr std::size_t escaped_per_byte = 6;
std::size_t longest_string(std::size_t length) { return escaped_per_byte * length + 2; }

char* write_bytes(char* out, std::string_view text) {
  return std::copy(text.begin(), text.end(), out);
}

// Writes the text as a JSON string at out, which has room for longest_string of its
// length; returns the end. A plain text is copied as it is checked, a character at a
// time; any other is escaped as append_string escapes it.
char* write_string(char* out, std::string_view text) {
  char* const start = out;
  *out++ = '"';
  for (const char character : text) {
    if (character < ' ' || character > '~' || character == '"' || character == '\\') {
      std::string escaped;
      append_string(escaped, text);
      return write_bytes(start, escaped);
    }
    *out++ = character;
  }
  *out++ = '"';
  return out;
}

constexpr std::string_view rank_key = "{\"rank\":";
constexpr std::string_view ranks_otherwise_true = ",\"ranks_otherwise\":true";
constexpr std::string_view ranks_otherwise_false = ",\"ranks_otherwise\":false";

// What comes before each rating: `,"rating_with_speed":` and `,"rating_without_speed":`.
const std::string& rating_key(std::string_view column) {
  static const std::string with_speed = [] {
    std::string key(",");
    append_key(key, rating_with_speed_column);
    return key;
  }();
  static const std::string without_speed = [] {
    std::string key(",");
    append_key(key, rating_without_speed_column);
    return key;
  }();
  return column == rating_with_speed_column ? with_speed : without_speed;
}

// The numbers of a horse's object: the rank, the number values and both ratings.
constexpr std::size_t numbers_per_horse = 13;

// Room for the longest object the horse may take. The texts are measured with the blanks
// that fill their fields, which costs less than finding where the blanks start.
std::size_t longest_horse(const HorseEntry& entry) {
  static const std::size_t keys_and_marks = [] {
    std::size_t length = rank_key.size() + ranks_otherwise_false.size() +
                         rating_key(rating_with_speed_column).size() +
                         rating_key(rating_without_speed_column).size() + 2;  // "}" and ","
    for (const std::string& key : value_keys()) {
      length += key.size();
    }
    return length;
  }();
  std::size_t room = keys_and_marks + numbers_per_horse * longest_plain_number;
  for (std::size_t index = 0; index < entry_value_count; ++index) {
    if (!is_number_value(index)) {
      room += longest_string(text_value(entry, index).size());
    }
  }
  return room;
}

// Writes one horse as a JSON object, its values under their columns' names, at out, which
// has room for longest_horse; returns the end.
char* write_horse(char* out, const RatedHorse& horse, std::size_t rank, bool ranks_otherwise) {
  out = write_bytes(out, rank_key);
  out = write_plain_number(out, static_cast<float>(rank));
  out = write_bytes(out, ranks_otherwise ? ranks_otherwise_true : ranks_otherwise_false);
  const std::array<std::string, entry_value_count>& keys = value_keys();
  for (std::size_t index = 0; index < entry_value_count; ++index) {
    out = write_bytes(out, keys[index]);
    out = is_number_value(index) ? write_plain_number(out, number_value(horse.entry, index))
                                 : write_string(out, shown_text_value(horse.entry, index));
  }
  out = write_bytes(out, rating_key(rating_with_speed_column));
  out = write_plain_number(out, horse.rating_with_speed);
  out = write_bytes(out, rating_key(rating_without_speed_column));
  out = write_plain_number(out, horse.rating_without_speed);
  *out++ = '}';
  return out;
}

}  // namespace

void RaceJsonWriter::write_race(const std::string& name, const RaceList& race,
                                const RaceRanking& ranking) {
  heading_.assign(first_ ? "[\n" : ",\n");
  first_ = false;
  heading_.append("{\"race\":");
  append_string(heading_, name);
  heading_.append(",\"ranked_by\":");
  append_string(heading_, order_name(ranking.order));
  heading_.append(",\"margin\":");
  if (ranking.margin) {
    append_plain_number(heading_, *ranking.margin);
  } else {
    heading_.append("null");
  }
  heading_.append(",\"horses\":[");
  // The heading, then the horses written into room made for their longest texts; the
  // room is kept from race to race, and the race goes out in one piece.
  std::size_t room = heading_.size() + 2;  // "]}"
  for (const RatedHorse& horse : race) {
    room += longest_horse(horse.entry);
  }
  if (json_.size() < room) {
    json_.resize(room);
  }
  char* out = write_bytes(json_.data(), heading_);
  for (std::size_t rank = 1; rank <= ranking.horses.size(); ++rank) {
    const std::size_t place = ranking.horses[rank - 1];
    if (rank > 1) {
      *out++ = ',';
    }
    out = write_horse(out, race[place], rank, ranking.rank_differs[place]);
  }
  *out++ = ']';
  *out++ = '}';
  out_.write(json_.data(), out - json_.data());
}

void RaceJsonWriter::finish() { out_ << (first_ ? "[" : "\n") << "]\n"; }

}  // namespace brantwood
