#include "race/race_json_writer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "race/entry_texts.h"
#include "race/race_columns.h"

namespace brantwood {
namespace {

using Json = nlohmann::ordered_json;

// A whole number as a JSON integer, any other as a JSON real.
Json number(float value) {
  if (std::trunc(value) == value && std::fabs(value) < 1e9F) {
    return static_cast<long>(value);
  }
  return static_cast<double>(value);
}

std::string_view order_name(RankOrder order) {
  return order == RankOrder::with_speed ? rating_with_speed_column : rating_without_speed_column;
}

}  // namespace

void RaceJsonWriter::write_race(const std::string& name, const RaceList& race,
                                const RaceRanking& ranking) {
  Json horses = Json::array();
  for (std::size_t rank = 1; rank <= ranking.horses.size(); ++rank) {
    const std::size_t place = ranking.horses[rank - 1];
    const RatedHorse& horse = race[place];
    Json shown = {{"rank", rank},
                  {"ranks_otherwise", static_cast<bool>(ranking.rank_differs[place])}};
    for (std::size_t index = 0; index < entry_value_count; ++index) {
      const std::string key(value_columns[index]);
      if (is_number_value(index)) {
        shown[key] = number(number_value(horse.entry, index));
      } else {
        shown[key] = shown_text_value(horse.entry, index);
      }
    }
    shown[std::string(rating_with_speed_column)] = number(horse.rating_with_speed);
    shown[std::string(rating_without_speed_column)] = number(horse.rating_without_speed);
    horses.push_back(std::move(shown));
  }
  const Json written = {
      {"race", name},
      {"ranked_by", order_name(ranking.order)},
      {"margin", ranking.margin ? number(*ranking.margin) : Json(nullptr)},
      {"horses", std::move(horses)},
  };
  out_ << (first_ ? "[\n" : ",\n") << written.dump();
  first_ = false;
}

void RaceJsonWriter::finish() { out_ << (first_ ? "[" : "\n") << "]\n"; }

}  // namespace brantwood
