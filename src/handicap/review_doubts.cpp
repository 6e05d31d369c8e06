#include "handicap/review_doubts.h"

#include <algorithm>
#include <array>

#include "text/plain_text.h"

namespace brantwood {
namespace {

// Times are compared as texts. "0:48:0" is a leading part of "0:48:00" and so below it.
constexpr std::string_view fastest_half_mile = "40:0";
constexpr std::string_view fastest_final = "0:48:00";
constexpr float lightest_weight = 100;  // a weight must be above it

// The question about the weights is the only one at the lower pitch, and it sounds longer.
constexpr Tone light_weights_tone{low_warning_hertz, 5};

struct DoubtTest {
  bool (*passes)(const HorseEntry&);
  ReviewDoubt doubt;
};

// The review's tests in the order it asks about them.
constexpr std::array<DoubtTest, 4> doubt_tests = {{
    {times_plausible, {DoubtKind::implausible_times, review_text::invalid_times, warning_tone}},
    {weights_plausible,
     {DoubtKind::light_weights, review_text::skinny_jockeys, light_weights_tone}},
    {winner_agrees_with_lengths,
     {DoubtKind::winner_lengths, review_text::winner_lengths, warning_tone}},
    {winner_agrees_with_favorite,
     {DoubtKind::winner_favorite, review_text::winner_favorite, warning_tone}},
}};

}  // namespace

bool times_plausible(const HorseEntry& entry) {
  return !text_before(entry.half_mile_time, fastest_half_mile) &&
         !text_before(entry.final_time, fastest_final);
}

bool weights_plausible(const HorseEntry& entry) {
  return entry.weight_last_race > lightest_weight && entry.weight_this_race > lightest_weight;
}

bool winner_agrees_with_lengths(const HorseEntry& entry) {
  return (entry.won_last_race == "Y" && entry.lengths_behind == 0) ||
         (entry.won_last_race == "N" && entry.lengths_behind > 0);
}

bool winner_agrees_with_favorite(const HorseEntry& entry) {
  return entry.won_last_race == "N" || (entry.won_last_race == "Y" && entry.beaten_favorite != "Y");
}

std::string_view doubt_statement(const ReviewDoubt& doubt) {
  std::string_view statement = doubt.question;
  statement.remove_prefix(std::min(statement.find_first_not_of(' '), statement.size()));
  // Each question states the doubt in its first sentence and asks in the next.
  return statement.substr(0, statement.find('.'));
}

std::vector<ReviewDoubt> review_doubts(const HorseEntry& entry) {
  std::vector<ReviewDoubt> doubts;
  for (const DoubtTest& test : doubt_tests) {
    if (!test.passes(entry)) {
      doubts.push_back(test.doubt);
    }
  }
  return doubts;
}

}  // namespace brantwood
