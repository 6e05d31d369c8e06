#pragma once

#include <string>

#include "race/race_list.h"

namespace brantwood {

// Where rated races go, one race at a time, each ranked: a CSV or JSON stream or a table.
class RaceOutput {
 public:
  virtual ~RaceOutput() = default;
  // Writes one race, its horses in the ranking's order. The name is the race column's
  // value, empty for a race without one.
  virtual void write_race(const std::string& name, const RaceList& race,
                          const RaceRanking& ranking) = 0;
  // Ends the output after the last race.
  virtual void finish() {}
};

}  // namespace brantwood
