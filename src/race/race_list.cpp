#include "race/race_list.h"

#include <algorithm>
#include <numeric>

namespace brantwood {
namespace {

RankOrder other_order(RankOrder order) {
  return order == RankOrder::with_speed ? RankOrder::without_speed : RankOrder::with_speed;
}

// Places in the race list, best first; horses equal in both ratings keep the order they
// were rated in, their places in the list.
std::vector<std::size_t> places_best_first(const RaceList& race, RankOrder order) {
  std::vector<std::size_t> places(race.size());
  std::iota(places.begin(), places.end(), std::size_t{0});
  const RankOrder tie_breaker = other_order(order);
  std::sort(places.begin(), places.end(), [&](std::size_t left, std::size_t right) {
    const float left_rating = ranking_rating(race[left], order);
    const float right_rating = ranking_rating(race[right], order);
    if (left_rating != right_rating) {
      return left_rating > right_rating;
    }
    const float left_other = ranking_rating(race[left], tie_breaker);
    const float right_other = ranking_rating(race[right], tie_breaker);
    if (left_other != right_other) {
      return left_other > right_other;
    }
    return left < right;
  });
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
