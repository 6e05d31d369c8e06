#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "race/race_list.h"
#include "race/race_table.h"

namespace brantwood {

// How `brantwood rate` writes the rated races.
enum class RateFormat {
  table,  // the aligned table of each race, with bars where the caller asks for them
  csv,    // the input's columns and the ratings and rank (RaceCsvWriter)
  json,   // one array of races (RaceJsonWriter)
};

// What the user asked `brantwood rate` for.
struct RateRequest {
  RateFormat format = RateFormat::table;
  RankOrder order = RankOrder::with_speed;
  std::vector<std::string> files;  // "-" is standard input
};

// Where `brantwood rate` reads and writes, and how its table draws bars (none when the
// output is no terminal).
struct RateStreams {
  std::istream& standard_input;
  std::ostream& out;
  std::ostream& err;
  BarStyle table_bars = BarStyle::none;
};

// The exit statuses of `brantwood rate`.
inline constexpr int every_row_rated_status = 0;
inline constexpr int rows_refused_status = 1;
inline constexpr int file_unreadable_status = 2;

// The name a race file read from standard input goes by in messages.
inline constexpr std::string_view standard_input_name = "(standard input)";

// Rates the races of every file in turn into one output, one race at a time: the table,
// one CSV text or one JSON array. A refused row and each doubt of a rated row are reported
// on err (refusal_line, doubt_line). A file that cannot be opened, or whose content is no
// race file, is named on err as "brantwood: FILE: reason" and the other files go on. The
// CSV output has the race column when several files are named or the one file has it.
// Returns 2 when a file could not be read or the output could not be written, else 1 when
// a row was refused, else 0.
int rate_files(const RateRequest& request, const RateStreams& streams);

}  // namespace brantwood
