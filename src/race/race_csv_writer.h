#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "race/race_output.h"

namespace brantwood {

// Writes rated races as CSV (RFC 4180, lines ended by CR LF): a header row, then one row
// per horse in the ranking's order: the race's name (when asked for), the seventeen entry
// values as the form shows them, rating_with_speed, rating_without_speed and rank. The
// race file reader reads it back unchanged.
class RaceCsvWriter : public RaceOutput {
 public:
  RaceCsvWriter(std::ostream& out, bool with_race_column);
  void write_race(const std::string& name, const RaceList& race,
                  const RaceRanking& ranking) override;

 private:
  std::ostream& out_;
  bool with_race_column_;
  std::vector<char> lines_;  // room for the rows of the largest race so far
};

}  // namespace brantwood
