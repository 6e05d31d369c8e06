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

// One horse as a JSON object, its values under their columns' names.
void append_horse(std::string& json, const RatedHorse& horse, std::size_t rank,
                  bool ranks_otherwise) {
  json.append("{\"rank\":");
  append_plain_number(json, static_cast<float>(rank));
  json.append(ranks_otherwise ? ",\"ranks_otherwise\":true" : ",\"ranks_otherwise\":false");
  const std::array<std::string, entry_value_count>& keys = value_keys();
  for (std::size_t index = 0; index < entry_value_count; ++index) {
    json.append(keys[index]);
    if (is_number_value(index)) {
      append_plain_number(json, number_value(horse.entry, index));
    } else {
      append_string(json, shown_text_value(horse.entry, index));
    }
  }
  json.push_back(',');
  append_key(json, rating_with_speed_column);
  append_plain_number(json, horse.rating_with_speed);
  json.push_back(',');
  append_key(json, rating_without_speed_column);
  append_plain_number(json, horse.rating_without_speed);
  json.push_back('}');
}

}  // namespace

void RaceJsonWriter::write_race(const std::string& name, const RaceList& race,
                                const RaceRanking& ranking) {
  json_.assign(first_ ? "[\n" : ",\n");
  first_ = false;
  json_.append("{\"race\":");
  append_string(json_, name);
  json_.append(",\"ranked_by\":");
  append_string(json_, order_name(ranking.order));
  json_.append(",\"margin\":");
  if (ranking.margin) {
    append_plain_number(json_, *ranking.margin);
  } else {
    json_.append("null");
  }
  json_.append(",\"horses\":[");
  for (std::size_t rank = 1; rank <= ranking.horses.size(); ++rank) {
    const std::size_t place = ranking.horses[rank - 1];
    if (rank > 1) {
      json_.push_back(',');
    }
    append_horse(json_, race[place], rank, ranking.rank_differs[place]);
  }
  json_.append("]}");
  out_.write(json_.data(), static_cast<std::streamsize>(json_.size()));
}

void RaceJsonWriter::finish() { out_ << (first_ ? "[" : "\n") << "]\n"; }

}  // namespace brantwood
