// Rating a race file: refused rows are reported and left out, doubtful ones rated with a
// warning, and a race with no horse left is not written.
#include "race/race_rating.h"

#include <gtest/gtest.h>

#include <sstream>

#include "race/race_csv_writer.h"
#include "race/race_examples.h"

namespace brantwood {
namespace {

using testing::all_value_columns;
using testing::example_a_row;
using testing::example_b_row;
using testing::example_c_row;

TEST(RateRaces, RefusedRowsAreNamedAndLeftOutDoubtfulOnesRatedWithWarnings) {
  const std::string text =
      "race," + all_value_columns() + "\n" +                         // line 1
      "1," + example_a_row + "\n" +                                  // 2: rated
      "1, SLOW,5,4,19,19,47:1,1:12:3,M,N,3,118,114,N,Y,6,N,D\n" +    // 3: refused
      "1, QUICK,5,4,82,19,39:4,1:12:3,M,Y,0,95,114,N,Y,6,Y,D\n" +    // 4: doubtful
      "2, NOBODY,5,4,82,19,47:1,1:12:3,X,N,3,118,114,N,Y,6,N,D\n" +  // 5: refused
      "3," + example_b_row + "\n";                                   // 6: rated
  std::istringstream input(text);
  RaceFileReader reader(input, "day.csv");
  std::ostringstream out;
  std::ostringstream report;
  // With true, the written file starts with a race column, as the first expected line shows.
  RaceCsvWriter writer(out, true);
  const RatedCount count = rate_races(reader, writer, RankOrder::with_speed, report);
  EXPECT_EQ(report.str(),
            "day.csv:3: speed_rating: Must be between 20 and 150\n"
            "day.csv:4: warning: Invalid time(s) entered\n"
            "day.csv:4: warning: Jockeys look pretty skinny\n"
            "day.csv:4: warning: Conflict between winner-last and beaten favorite\n"
            "day.csv:5: sex: Must be M, F or N\n");
  EXPECT_EQ(count.races, 2U) << "race 2 has no horse left";
  EXPECT_EQ(count.horses, 3U);
  EXPECT_EQ(count.refused, 2U);
  EXPECT_EQ(count.doubtful, 1U);
  std::istringstream written(out.str());
  std::vector<std::string> races_and_names;
  for (std::string line; std::getline(written, line);) {
    // Keeps each line up to its second comma, the race and the name: "1, ALPHA,5,..." gives "1,
    // ALPHA", and the header gives "race,horse_name".
    races_and_names.push_back(line.substr(0, line.find(',', line.find(',') + 1)));
  }
  EXPECT_EQ(races_and_names,
            (std::vector<std::string>{"race,horse_name", "1, ALPHA", "1, QUICK", "3, BRAVO"}));
}

// Each row is ALPHA's with one doubt put in: a half-mile time of 39:4, a weight of 100, or winner
// last time together with the beaten-favourite values.
TEST(RateRaces, EveryDoubtOfTheReviewBecomesAWarning) {
  const struct {
    const char* row;
    const char* warning;
  } cases[] = {
      {" T,5,4,82,19,39:4,1:12:3,M,N,3,118,114,N,Y,6,N,D", "Invalid time(s) entered"},
      {" W,5,4,82,19,47:1,1:12:3,M,N,3,100,114,N,Y,6,N,D", "Jockeys look pretty skinny"},
      {" F,5,4,82,19,47:1,1:12:3,M,Y,0,118,114,N,Y,6,Y,D",
       "Conflict between winner-last and beaten favorite"},
  };
  for (const auto& c : cases) {
    std::istringstream input(all_value_columns() + "\n" + c.row + "\n");
    RaceFileReader reader(input, "f.csv");
    std::ostringstream out;
    std::ostringstream report;
    RaceCsvWriter writer(out, false);
    // A doubtful row is still rated, so each file gives exactly one horse.
    EXPECT_EQ(rate_races(reader, writer, RankOrder::with_speed, report).horses, 1U);
    EXPECT_EQ(report.str(), std::string("f.csv:2: warning: ") + c.warning + "\n") << c.row;
  }
}

}  // namespace
}  // namespace brantwood
