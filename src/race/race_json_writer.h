#pragma once

#include <ostream>
#include <string>

#include "race/race_output.h"

namespace brantwood {

// Writes rated races as one JSON array, a race after another as they come:
//   [{"race": "3", "ranked_by": "rating_with_speed", "margin": 33,
//     "horses": [{"rank": 1, "ranks_otherwise": false, "horse_name": "ALPHA", ...,
//                 "rating_with_speed": 289, "rating_without_speed": 256}, ...]}, ...]
// The entry values keep their columns' names; numbers are JSON numbers, the other values
// texts as the form shows them. "margin" is null below two horses. Texts that are not
// plain ASCII are escaped by nlohmann-json.
class RaceJsonWriter : public RaceOutput {
 public:
  explicit RaceJsonWriter(std::ostream& out) : out_(out) {}
  void write_race(const std::string& name, const RaceList& race,
                  const RaceRanking& ranking) override;
  void finish() override;

 private:
  std::ostream& out_;
  bool first_ = true;
  std::string heading_;  // one race's text before its horses, kept for its storage
  std::string json_;     // room for one race's text, kept from race to race
};

}  // namespace brantwood
