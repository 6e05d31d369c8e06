/*
 * Tests the four plausibility checks run when a horse entry is reviewed, and the ordered list of
 * doubts that review_doubts builds from them. Every case starts from sound_horse and applies a
 * lambda that edits it in place. The entry is then judged either check by check as booleans or as
 * a whole vector of ReviewDoubt values. Each doubt pairs a kind with the exact question text and a
 * tone pair, so the list can be compared without any console.
 */
#include "handicap/entry_review.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace brantwood {
namespace {

// A horse that passes every test of the review.
HorseEntry sound_horse() {
  // Each value here sits just inside the range of its check, so a single change in a case can trip
  // exactly one check.
  HorseEntry entry;
  entry.half_mile_time = "47:1";
  entry.final_time = "1:12:3";
  entry.won_last_race = "N";
  // Three lengths behind agrees with a loss ("N"). Setting won_last_race to "Y" alone is therefore
  // enough to raise the lengths conflict.
  entry.lengths_behind = 3;
  // Both weights are above 100. The cases below show that 101 passes and a 100 in either field
  // fails the weights check.
  entry.weight_last_race = 118;
  entry.weight_this_race = 114;
  entry.beaten_favorite = "N";
  return entry;
}

// The four flags are the expected results of times_plausible, weights_plausible,
// winner_agrees_with_lengths and winner_agrees_with_favorite, in that order. True means the entry
// passes that check.
struct ReviewCase {
  const char* what;
  std::function<void(HorseEntry&)> change;
  bool times;
  bool weights;
  bool lengths;
  bool favorite;
};

class ReviewTests : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(ReviewTests, PassOrQuestionTheEntry) {
  // All four checks run on every case, so each change is also shown to leave the other three
  // checks untouched.
  const ReviewCase& review = GetParam();
  HorseEntry entry = sound_horse();
  review.change(entry);
  EXPECT_EQ(times_plausible(entry), review.times) << review.what;
  EXPECT_EQ(weights_plausible(entry), review.weights) << review.what;
  EXPECT_EQ(winner_agrees_with_lengths(entry), review.lengths) << review.what;
  EXPECT_EQ(winner_agrees_with_favorite(entry), review.favorite) << review.what;
}

// Neighbouring cases bracket each bound. A half-mile of 40:0 passes and 39:4 fails. A final of
// 0:48:1 passes and 0:48:0 fails.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReviewTests,
    ::testing::Values(
        ReviewCase{"sound", [](HorseEntry&) {}, true, true, true, true},
        ReviewCase{"half-mile 40:0", [](HorseEntry& e) { e.half_mile_time = "40:0"; }, true, true,
                   true, true},
        ReviewCase{"half-mile 39:4", [](HorseEntry& e) { e.half_mile_time = "39:4"; }, false, true,
                   true, true},
        ReviewCase{"final 0:48:1", [](HorseEntry& e) { e.final_time = "0:48:1"; }, true, true, true,
                   true},
        // a leading part of "0:48:00", so the smaller text
        ReviewCase{"final 0:48:0", [](HorseEntry& e) { e.final_time = "0:48:0"; }, false, true,
                   true, true},
        ReviewCase{"default times",
                   [](HorseEntry& e) {
                     // These are the texts a new horse loads with. They fail only the times check.
                     e.half_mile_time = "00:0";
                     e.final_time = "0:00:0";
                   },
                   false, true, true, true},
        ReviewCase{"weights 101 and 101",
                   [](HorseEntry& e) { e.weight_last_race = e.weight_this_race = 101; }, true, true,
                   true, true},
        ReviewCase{"last weight 100", [](HorseEntry& e) { e.weight_last_race = 100; }, true, false,
                   true, true},
        ReviewCase{"this weight 100", [](HorseEntry& e) { e.weight_this_race = 100; }, true, false,
                   true, true},
        ReviewCase{"winner by 0 lengths",
                   [](HorseEntry& e) {
                     // A winner is consistent only with 0 lengths behind. This pair passes both
                     // winner checks.
                     e.won_last_race = "Y";
                     e.lengths_behind = 0;
                   },
                   true, true, true, true},
        ReviewCase{"winner 2 lengths behind", [](HorseEntry& e) { e.won_last_race = "Y"; }, true,
                   true, false, true},
        ReviewCase{"loser 0 lengths behind", [](HorseEntry& e) { e.lengths_behind = 0; }, true,
                   true, false, true},
        ReviewCase{"loser and beaten favourite", [](HorseEntry& e) { e.beaten_favorite = "Y"; },
                   true, true, true, true},
        ReviewCase{"winner and beaten favourite",
                   [](HorseEntry& e) {
                     // Zero lengths keeps the lengths check passing, so only the favourite
                     // conflict is left to fail.
                     e.won_last_race = "Y";
                     e.lengths_behind = 0;
                     e.beaten_favorite = "Y";
                   },
                   true, true, true, false},
        // an answer that is neither Y nor N fails both winner tests
        ReviewCase{"no answer", [](HorseEntry& e) { e.won_last_race = " "; }, true, true, false,
                   false}));

// Holds the full list review_doubts should return for the changed entry. Both content and order
// are compared.
struct DoubtsCase {
  const char* what;
  std::function<void(HorseEntry&)> change;
  std::vector<ReviewDoubt> doubts;
};

// The question texts keep their own leading and trailing blanks, which the equality check compares
// exactly. Only the weights doubt uses the {800, 5} tone.
const ReviewDoubt times_doubt{
    DoubtKind::implausible_times, " Invalid time(s) entered. Try again? (Y/N) ", {1200, 2}};
const ReviewDoubt weights_doubt{
    DoubtKind::light_weights, " Jockeys look pretty skinny. Want to go back? (Y/N) ", {800, 5}};
const ReviewDoubt lengths_doubt{DoubtKind::winner_lengths,
                                "Conflict between winner-last and lengths behind. Continue? (Y/N)",
                                {1200, 2}};
const ReviewDoubt favorite_doubt{
    DoubtKind::winner_favorite,
    "Conflict between winner-last and beaten favorite. Continue? (Y/N)",
    {1200, 2}};

class ReviewDoubts : public ::testing::TestWithParam<DoubtsCase> {};

// The doubts as values, with no console: the question texts and tones the review shows.
TEST_P(ReviewDoubts, ListsEveryDoubtInTheOrderTheReviewAsks) {
  // A sound horse yields an empty list, which is the review's "no doubts" result.
  HorseEntry entry = sound_horse();
  GetParam().change(entry);
  EXPECT_EQ(review_doubts(entry), GetParam().doubts) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ReviewDoubts,
    ::testing::Values(
        DoubtsCase{"sound", [](HorseEntry&) {}, {}},
        DoubtsCase{"default times",
                   [](HorseEntry& e) {
                     e.half_mile_time = "00:0";
                     e.final_time = "0:00:0";
                   },
                   {times_doubt}},
        DoubtsCase{"weight 100", [](HorseEntry& e) { e.weight_this_race = 100; }, {weights_doubt}},
        DoubtsCase{"winner 3 lengths behind",
                   [](HorseEntry& e) { e.won_last_race = "Y"; },
                   {lengths_doubt}},
        DoubtsCase{"winner and beaten favourite",
                   [](HorseEntry& e) {
                     e.won_last_race = "Y";
                     e.lengths_behind = 0;
                     e.beaten_favorite = "Y";
                   },
                   {favorite_doubt}},
        // every test fails: the doubts come in the review's order
        DoubtsCase{"everything doubtful",
                   [](HorseEntry& e) {
                     // Each edit breaks one check. A final of 0:40:0 fails the times check. A last
                     // weight of 95 fails the weights check. A win with 3 lengths behind fails the
                     // lengths check. A win marked as beaten favourite fails the favourite check.
                     e.final_time = "0:40:0";
                     e.weight_last_race = 95;
                     e.won_last_race = "Y";
                     e.beaten_favorite = "Y";
                   },
                   {times_doubt, weights_doubt, lengths_doubt, favorite_doubt}}));

}  // namespace
}  // namespace brantwood
