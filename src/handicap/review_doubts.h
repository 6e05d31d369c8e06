#pragma once

#include <string_view>
#include <vector>

#include "forms/field_verdict.h"
#include "forms/shared_texts.h"
#include "handicap/horse_entry.h"

namespace brantwood {

// The review's warnings and questions, blanks included.
namespace review_text {
inline constexpr std::string_view invalid_times = " Invalid time(s) entered. Try again? (Y/N) ";
inline constexpr std::string_view skinny_jockeys =
    " Jockeys look pretty skinny. Want to go back? (Y/N) ";
inline constexpr std::string_view winner_lengths =
    "Conflict between winner-last and lengths behind. Continue? (Y/N)";
inline constexpr std::string_view winner_favorite =
    "Conflict between winner-last and beaten favorite. Continue? (Y/N)";
inline constexpr std::string_view finished = " Are you finished handicapping this horse? (Y/N) ";
inline constexpr std::string_view correct = correct_question;
}  // namespace review_text

// The doubtful combinations the review questions, in the order it asks about them.
enum class DoubtKind {
  implausible_times,  // a time faster than any horse runs
  light_weights,      // a weight of 100 pounds or less
  winner_lengths,     // the won-last-race answer disagrees with the lengths behind
  winner_favorite,    // a winner of the last race marked as a beaten favourite
};

// One doubt about a finished entry: which it is, the question the review asks about it
// and the tone that goes with the question.
struct ReviewDoubt {
  DoubtKind kind = DoubtKind::implausible_times;
  std::string_view question;
  Tone tone;
  bool operator==(const ReviewDoubt&) const = default;
};

// The review's tests of the stored entry; true when the entry passes.
bool times_plausible(const HorseEntry& entry);
bool weights_plausible(const HorseEntry& entry);
bool winner_agrees_with_lengths(const HorseEntry& entry);
bool winner_agrees_with_favorite(const HorseEntry& entry);

// What the doubt says, without the review's question to the user and the blanks around it:
// "Invalid time(s) entered", "Jockeys look pretty skinny", "Conflict between winner-last
// and lengths behind".
std::string_view doubt_statement(const ReviewDoubt& doubt);

// Every doubt the entry raises, in the order the review asks them; none for an entry that
// passes every test. The form asks them one at a time and an answer may end the review
// before the later ones are reached.
std::vector<ReviewDoubt> review_doubts(const HorseEntry& entry);

}  // namespace brantwood
