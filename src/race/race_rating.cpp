#include "race/race_rating.h"

#include "handicap/rating.h"
#include "race/entry_from_row.h"

namespace brantwood {

RatedCount rate_races(RaceFileReader& reader, RaceOutput& output, RankOrder order) {
  RatedCount count;
  RaceRows rows;
  RaceList race;
  while (reader.next_race(rows)) {
    // The race's places are reused from one race to the next, strings and all.
    race.resize(rows.rows.size());
    for (std::size_t place = 0; place < race.size(); ++place) {
      RatedHorse& horse = race[place];
      entry_from_row(rows.rows[place], horse.entry);
      const RatingValues ratings = compute_rating(horse.entry);
      horse.rating_with_speed = ratings.rating_with_speed;
      horse.rating_without_speed = ratings.rating_without_speed;
    }
    output.write_race(rows.race, race, rank_race(race, order));
    ++count.races;
    count.horses += race.size();
  }
  output.finish();
  return count;
}

}  // namespace brantwood
