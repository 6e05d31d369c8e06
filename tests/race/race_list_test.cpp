// Ranking a race: which rating ranks, how ties fall, the margin and the marked horses.
#include "race/race_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brantwood {
namespace {

struct Ratings {
  float with_speed;
  float without_speed;
};

// A race of horses named A, B, C ... in order rated, with these ratings.
RaceList race_of(const std::vector<Ratings>& ratings) {
  RaceList race;
  char name = 'A';
  for (const Ratings& rating : ratings) {
    HorseEntry entry;
    entry.horse_name = std::string(1, name++);
    race.push_back({entry, rating.with_speed, rating.without_speed});
  }
  return race;
}

// The horses' names, best first.
std::string names_ranked(const RaceList& race, const RaceRanking& ranking) {
  std::string names;
  for (const std::size_t place : ranking.horses) {
    names += race[place].entry.horse_name;
  }
  return names;
}

struct RankingCase {
  const char* what;
  std::vector<Ratings> ratings;
  const char* by_with_speed;
  const char* by_without_speed;
};

class RaceRankingCase : public ::testing::TestWithParam<RankingCase> {};

TEST_P(RaceRankingCase, RanksBothWays) {
  const RankingCase& c = GetParam();
  const RaceList race = race_of(c.ratings);
  EXPECT_EQ(names_ranked(race, rank_race(race, RankOrder::with_speed)), c.by_with_speed);
  EXPECT_EQ(names_ranked(race, rank_race(race, RankOrder::without_speed)), c.by_without_speed);
}

INSTANTIATE_TEST_SUITE_P(
    Races, RaceRankingCase,
    ::testing::Values(
        RankingCase{"higher first", {{50, 40}, {90, 80}, {70, 60}}, "BCA", "BCA"},
        // speed figures change the order: B is faster, A better without speed
        RankingCase{"orders differ", {{80, 70}, {90, 60}}, "BA", "AB"},
        // equal with speed: the rating without speed decides, and the other way round
        RankingCase{"tie broken by other rating", {{90, 60}, {90, 70}, {80, 70}}, "BAC", "BCA"},
        // equal in both: the order rated decides, either way
        RankingCase{"full tie keeps order rated", {{70, 50}, {90, 60}, {70, 50}}, "BAC", "BAC"},
        RankingCase{"negative ratings", {{-8, -14}, {0, 0}, {-8, -2}}, "BCA", "BCA"},
        RankingCase{"one horse", {{12, 3}}, "A", "A"}),
    [](const auto& race_case) { return "case" + std::to_string(race_case.index); });

TEST(RaceRanking, MarginIsTheLeadOfTheFirstOverTheSecondInTheOrderAsked) {
  const RaceList race = race_of({{80, 70}, {95, 60}, {40, 30}});
  EXPECT_EQ(rank_race(race, RankOrder::with_speed).margin, 15.0F);
  EXPECT_EQ(rank_race(race, RankOrder::without_speed).margin, 10.0F);
  EXPECT_EQ(rank_race(race_of({{60, 50}, {60, 50}}), RankOrder::with_speed).margin, 0.0F);
  EXPECT_FALSE(rank_race(race_of({{60, 50}}), RankOrder::with_speed).margin.has_value());
  EXPECT_FALSE(rank_race(RaceList{}, RankOrder::with_speed).margin.has_value());
}

TEST(RaceRanking, MarksTheHorsesRankedOtherwiseByTheOtherRating) {
  // With speed: B A C D; without: A C B D. D keeps its place, the others move.
  const RaceList race = race_of({{80, 70}, {90, 50}, {70, 60}, {10, 5}});
  for (const RankOrder order : {RankOrder::with_speed, RankOrder::without_speed}) {
    const RaceRanking ranking = rank_race(race, order);
    EXPECT_EQ(ranking.rank_differs, (std::vector<bool>{true, true, true, false}));
  }
  const RaceRanking same = rank_race(race_of({{90, 80}, {70, 60}}), RankOrder::with_speed);
  EXPECT_EQ(same.rank_differs, (std::vector<bool>{false, false}));
}

TEST(RaceRanking, RankOfAHorseCountsFromOne) {
  const RaceList race = race_of({{50, 40}, {90, 80}, {70, 60}});
  const RaceRanking ranking = rank_race(race, RankOrder::with_speed);
  EXPECT_EQ(rank_of(ranking, 1), 1U);
  EXPECT_EQ(rank_of(ranking, 2), 2U);
  EXPECT_EQ(rank_of(ranking, 0), 3U);
}

TEST(RaceList, KeepsTheEntryAndBothRatingsInOrderRated) {
  RaceList race;
  HorseEntry first;
  first.horse_name = " FIRST";
  RatingValues ratings;
  ratings.rating_with_speed = 86;
  ratings.rating_without_speed = 62;
  add_rated_horse(race, first, ratings);
  add_rated_horse(race, HorseEntry{}, RatingValues{});
  ASSERT_EQ(race.size(), 2U);
  EXPECT_EQ(race[0].entry, first);
  EXPECT_EQ(race[0].rating_with_speed, 86);
  EXPECT_EQ(race[0].rating_without_speed, 62);
  EXPECT_EQ(race[1].entry, HorseEntry{});
}

}  // namespace
}  // namespace brantwood
