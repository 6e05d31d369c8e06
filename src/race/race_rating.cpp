#include "race/race_rating.h"

#include <string>

#include "handicap/rating.h"
#include "handicap/review_doubts.h"
#include "race/entry_from_row.h"
#include "race/row_report.h"

namespace brantwood {
namespace {

// The lines of a race's refusals and warnings are gathered and said in one piece before
// the race is written: for `brantwood rate` the report is standard error, unbuffered, and
// tied to the output, whose stream each write to it flushes.
void note(std::string& said, const std::string& line) { said.append(line).push_back('\n'); }

void say(std::ostream& report, std::string& said) {
  if (!said.empty()) {
    report.write(said.data(), static_cast<std::streamsize>(said.size()));
    said.clear();
  }
}

}  // namespace

RatedCount rate_races(RaceFileReader& reader, RaceOutput& output, RankOrder order,
                      std::ostream& report) {
  RatedCount count;
  RaceRows rows;
  RaceList race;
  FieldTexts texts;
  FieldValueMemory memory;
  std::string said;
  while (reader.next_race(rows)) {
    // The race's places are reused from one race to the next, strings and all.
    race.resize(rows.rows.size());
    std::size_t rated = 0;
    for (const RaceRow& row : rows.rows) {
      RatedHorse& horse = race[rated];
      if (const auto rejection = entry_from_row(row, texts, horse.entry, memory)) {
        note(said, refusal_line(reader.file_name(), row.line, *rejection));
        ++count.refused;
        continue;
      }
      const std::vector<ReviewDoubt> doubts = review_doubts(horse.entry);
      for (const ReviewDoubt& doubt : doubts) {
        note(said, doubt_line(reader.file_name(), row.line, doubt));
      }
      if (!doubts.empty()) {
        ++count.doubtful;
      }
      const RatingValues ratings = compute_rating(horse.entry);
      horse.rating_with_speed = ratings.rating_with_speed;
      horse.rating_without_speed = ratings.rating_without_speed;
      ++rated;
    }
    say(report, said);
    if (rated == 0) {
      continue;
    }
    race.resize(rated);
    output.write_race(rows.race, race, rank_race(race, order));
    ++count.races;
    count.horses += rated;
  }
  return count;
}

}  // namespace brantwood
