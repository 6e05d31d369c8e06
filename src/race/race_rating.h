#pragma once

#include <cstddef>

#include "race/race_file_reader.h"
#include "race/race_list.h"
#include "race/race_output.h"

namespace brantwood {

// How much a run of rate_races got through.
struct RatedCount {
  std::size_t races = 0;
  std::size_t horses = 0;
};

// Reads the races of the file one after another; rates every row of a race, ranks the
// race in the order asked for and writes it to the output; then finishes the output.
// Only one race is held at a time. Throws RaceFileError as the reader does.
RatedCount rate_races(RaceFileReader& reader, RaceOutput& output, RankOrder order);

}  // namespace brantwood
