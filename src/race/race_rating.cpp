#include "race/race_rating.h"

#include "handicap/rating.h"
#include "race/entry_from_row.h"

namespace brantwood {

RatedCount rate_races(RaceFileReader& reader, RaceOutput& output, RankOrder order) {
  RatedCount count;
  RaceRows rows;
  RaceList race;
  while (reader.next_race(rows)) {
    race.clear();
    for (const RaceRow& row : rows.rows) {
      const HorseEntry entry = entry_from_row(row);
      add_rated_horse(race, entry, compute_rating(entry));
    }
    output.write_race(rows.race, race, rank_race(race, order));
    ++count.races;
    count.horses += race.size();
  }
  output.finish();
  return count;
}

}  // namespace brantwood
