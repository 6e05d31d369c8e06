#include "race/race_list.h"

#include <algorithm>

namespace brantwood {
namespace {

RankOrder other_order(RankOrder order) {
  return order == RankOrder::with_speed ? RankOrder::without_speed : RankOrder::with_speed;
}

// What a horse is sorted by: the rating that ranks it, the other one that breaks ties, and
// its place in the race list, which keeps horses equal in both in the order they were
// rated. The sort compares these copies side by side, not the horses themselves, whose
// entries lie far apart.
struct SortKey {
  float rating = 0;
  float other = 0;
  std::size_t place = 0;
  std::size_t first_rank = 0;  // for the second sort: the rank the first one gave
};

// The race's keys for ranking in this order, in the order the horses were rated.
void fill_keys(const RaceList& race, RankOrder order, std::vector<SortKey>& keys) {
  const RankOrder tie_breaker = other_order(order);
  for (std::size_t place = 0; place < race.size(); ++place) {
    keys[place] = {ranking_rating(race[place], order), ranking_rating(race[place], tie_breaker),
                   place, 0};
  }
}

void sort_best_first(std::vector<SortKey>& keys) {
  std::sort(keys.begin(), keys.end(), [](const SortKey& left, const SortKey& right) {
    if (left.rating != right.rating) {
      return left.rating > right.rating;
    }
    if (left.other != right.other) {
      return left.other > right.other;
    }
    return left.place < right.place;
  });
}

}  // namespace

void add_rated_horse(RaceList& race, const HorseEntry& entry, const RatingValues& ratings) {
  race.push_back({entry, ratings.rating_with_speed, ratings.rating_without_speed});
}

float ranking_rating(const RatedHorse& horse, RankOrder order) {
  return order == RankOrder::with_speed ? horse.rating_with_speed : horse.rating_without_speed;
}

RaceRanking rank_race(const RaceList& race, RankOrder order) {
  // One array of keys serves both sorts: a race is ranked for every race of a file, and
  // an allocation costs more than the sort of a field of ten.
  RaceRanking ranking;
  ranking.order = order;
  std::vector<SortKey> keys(race.size());
  fill_keys(race, order, keys);
  sort_best_first(keys);
  ranking.horses.resize(keys.size());
  std::transform(keys.begin(), keys.end(), ranking.horses.begin(),
                 [](const SortKey& key) { return key.place; });
  // Sorted the other way, each horse's key remembers the rank this way gave it.
  fill_keys(race, other_order(order), keys);
  for (std::size_t rank = 0; rank < ranking.horses.size(); ++rank) {
    keys[ranking.horses[rank]].first_rank = rank + 1;
  }
  sort_best_first(keys);
  ranking.rank_differs.resize(race.size());
  for (std::size_t rank = 0; rank < keys.size(); ++rank) {
    ranking.rank_differs[keys[rank].place] = keys[rank].first_rank != rank + 1;
  }
  if (race.size() >= 2) {
    ranking.margin = ranking_rating(race[ranking.horses[0]], order) -
                     ranking_rating(race[ranking.horses[1]], order);
  }
  return ranking;
}

std::size_t rank_of(const RaceRanking& ranking, std::size_t horse) {
  const auto found = std::find(ranking.horses.begin(), ranking.horses.end(), horse);
  return static_cast<std::size_t>(found - ranking.horses.begin()) + 1;
}

}  // namespace brantwood
