#include "race/race_rating.h"

#include <string>

#include "handicap/rating.h"
#include "handicap/review_doubts.h"
#include "race/entry_from_row.h"
#include "race/row_report.h"

namespace brantwood {
namespace {

void say(std::ostream& report, std::string line) {
  line.push_back('\n');
  report.write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace

RatedCount rate_races(RaceFileReader& reader, RaceOutput& output, RankOrder order,
                      std::ostream& report) {
  RatedCount count;
  RaceRows rows;
  RaceList race;
  FieldTexts texts;
  FieldValueMemory memory;
  while (reader.next_race(rows)) {
    // The race's places are reused from one race to the next, strings and all.
    race.resize(rows.rows.size());
    std::size_t rated = 0;
    for (const RaceRow& row : rows.rows) {
      RatedHorse& horse = race[rated];
      if (const auto rejection = entry_from_row(row, texts, horse.entry, memory)) {
        say(report, refusal_line(reader.file_name(), row.line, *rejection));
        ++count.refused;
        continue;
      }
      const std::vector<ReviewDoubt> doubts = review_doubts(horse.entry);
      for (const ReviewDoubt& doubt : doubts) {
        say(report, doubt_line(reader.file_name(), row.line, doubt));
      }
      if (!doubts.empty()) {
        ++count.doubtful;
      }
      const RatingValues ratings = compute_rating(horse.entry);
      horse.rating_with_speed = ratings.rating_with_speed;
      horse.rating_without_speed = ratings.rating_without_speed;
      ++rated;
    }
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
