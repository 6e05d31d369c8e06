#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "handicap/horse_entry.h"
#include "handicap/rating.h"

namespace brantwood {

// One rated horse of a race: its seventeen entry values and both ratings.
struct RatedHorse {
  HorseEntry entry;
  float rating_with_speed = 0;
  float rating_without_speed = 0;
};

// The horses of one race, in the order they were rated.
using RaceList = std::vector<RatedHorse>;

// Adds a rated horse at the end of the race.
void add_rated_horse(RaceList& race, const HorseEntry& entry, const RatingValues& ratings);

// Which rating ranks the race. Each breaks its ties by the other rating, and horses equal
// in both keep the order in which they were rated.
enum class RankOrder {
  with_speed,     // the program's first choice
  without_speed,  // for fields whose speed figures are not to be trusted
};

// The rating that ranks the horse in this order.
float ranking_rating(const RatedHorse& horse, RankOrder order);

// A race ranked one way: who stands where, who would stand elsewhere the other way, and
// by how much the first leads the second.
struct RaceRanking {
  RankOrder order = RankOrder::with_speed;
  std::vector<std::size_t> horses;  // places in the race list, best first
  std::vector<bool> rank_differs;   // per horse in order rated: ranked otherwise the other way
  std::optional<float> margin;      // first's rating less second's; none below two horses
};

// Ranks the race in this order.
RaceRanking rank_race(const RaceList& race, RankOrder order);

// The rank (1 for the best) of the horse at this place in the race list.
std::size_t rank_of(const RaceRanking& ranking, std::size_t horse);

}  // namespace brantwood
