#pragma once

#include <cstddef>
#include <filesystem>

#include "race/race_list.h"
#include "race/summary_printer.h"
#include "screen/console.h"
#include "screen/display_settings.h"

namespace brantwood {

// A race of fewer horses has nothing to compare: the handicapping cycle ends as it did.
inline constexpr std::size_t smallest_summarised_race = 2;

// The picture names of the race summary: monochrome and colour.
inline constexpr const char* summary_picture_mono = "~x:s=racesm/";
inline constexpr const char* summary_picture_color = "~x:s=racesc/";

// What the race summary works with.
struct SummarySession {
  Console& console;
  const DisplaySettings& display;
  SummaryPrinter& printer;
  const std::filesystem::path& directory;  // where S saves the race
};

// Shows the race ranked by rating with speed until the user presses Esc or Enter. W and
// O rank it by rating with or without speed, P prints it, S saves it as a CSV file, and
// Up, Down, PgUp and PgDn scroll a field larger than the page. Each key's outcome shows
// on the message row until the next key.
void run_race_summary(const SummarySession& session, const RaceList& race);

// The page the summary prints: a title and the race's table, bars drawn with "#".
std::vector<std::string> summary_page(const RaceList& race, const RaceRanking& ranking);

}  // namespace brantwood
