#pragma once

#include <cstddef>
#include <ostream>

#include "race/race_file_reader.h"
#include "race/race_list.h"
#include "race/race_output.h"

namespace brantwood {

// How much a run of rate_races got through.
struct RatedCount {
  std::size_t races = 0;     // races written: those with at least one horse rated
  std::size_t horses = 0;    // rows rated, doubtful ones included
  std::size_t refused = 0;   // rows a check refused, left out
  std::size_t doubtful = 0;  // rows rated with one or more warnings
};

// Reads the races of the file one after another. Every row meets the checks of a typed
// entry (entry_from_row): a refused row is left out and its refusal_line goes to report;
// a row the review would question is rated, and a doubt_line for each doubt goes to
// report. A race's report lines go out in one write, before the race is written. Each race
// with a horse rated is ranked in the order asked for and written to the output; the
// output is not finished. Only one race is held at a time. Throws
// RaceFileError as the reader does, after writing the races before the fault.
RatedCount rate_races(RaceFileReader& reader, RaceOutput& output, RankOrder order,
                      std::ostream& report);

}  // namespace brantwood
