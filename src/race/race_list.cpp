#include "race/race_list.h"

#include <algorithm>

namespace brantwood {
namespace {

RankOrder other_order(RankOrder order) {
  return order == RankOrder::with_speed ? RankOrder::without_speed : RankOrder::with_speed;
}

// Places in the race list, best first; horses equal in both ratings keep the order they
// were rated in, their places in the list.
std::vector<std::size_t> places_best_first(const RaceList& race, RankOrder order) {
  // The sort compares copies of the two ratings side by side, not the horses themselves,
  // whose entries lie far apart.
  struct SortKey {
    float rating;
    float other;
    std::size_t place;
  };
  const RankOrder tie_breaker = other_order(order);
  std::vector<SortKey> keys(race.size());
  for (std::size_t place = 0; place < race.size(); ++place) {
    keys[place] = {ranking_rating(race[place], order), ranking_rating(race[place], tie_breaker),
                   place};
  }
  std::sort(keys.begin(), keys.end(), [](const SortKey& left, const SortKey& right) {
    if (left.rating != right.rating) {
      return left.rating > right.rating;
    }
    if (left.other != right.other) {
      return left.other > right.other;
    }
    return left.place < right.place;
  });
  std::vector<std::size_t> places(keys.size());
  std::transform(keys.begin(), keys.end(), places.begin(),
                 [](const SortKey& key) { return key.place; });
  return places;
}

// The rank of each horse, by its place in the race list.
std::vector<std::size_t> ranks_by_place(const std::vector<std::size_t>& best_first) {
  std::vector<std::size_t> ranks(best_first.size());
  for (std::size_t rank = 0; rank < best_first.size(); ++rank) {
    ranks[best_first[rank]] = rank + 1;
  }
  return ranks;
}

}  // namespace

void add_rated_horse(RaceList& race, const HorseEntry& entry, const RatingValues& ratings) {
  race.push_back({entry, ratings.rating_with_speed, ratings.rating_without_speed});
}

float ranking_rating(const RatedHorse& horse, RankOrder order) {
  return order == RankOrder::with_speed ? horse.rating_with_speed : horse.rating_without_speed;
}

RaceRanking rank_race(const RaceList& race, RankOrder order) {
  RaceRanking ranking;
  ranking.order = order;
  ranking.horses = places_best_first(race, order);
  const std::vector<std::size_t> ranks = ranks_by_place(ranking.horses);
  const std::vector<std::size_t> other_ranks =
      ranks_by_place(places_best_first(race, other_order(order)));
  ranking.rank_differs.resize(race.size());
  for (std::size_t place = 0; place < race.size(); ++place) {
    ranking.rank_differs[place] = ranks[place] != other_ranks[place];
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
