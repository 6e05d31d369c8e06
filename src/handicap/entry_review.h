#pragma once

#include <string_view>

#include "forms/activity_context.h"
#include "handicap/horse_entry.h"

namespace brantwood {

// How the review of a finished entry ends.
enum class ReviewOutcome {
  back_to_form,  // show the form again with the values kept (load_defaults is false)
  abandon,       // drop the horse and go back to the menu
  accepted,      // rate the horse
};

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
inline constexpr std::string_view correct = "Is this information correct? (Y/N)";
}  // namespace review_text

// The review's tests of the stored entry; true when the entry passes.
bool times_plausible(const HorseEntry& entry);
bool weights_plausible(const HorseEntry& entry);
bool winner_agrees_with_lengths(const HorseEntry& entry);
bool winner_agrees_with_favorite(const HorseEntry& entry);

// Questions doubtful combinations of the finished entry, then asks whether the horse is
// finished and the information correct. Answering "N" to the last question shows the form
// once more for corrections before the review ends going back to the form.
ReviewOutcome review_entry(const FormSession& session, const HorseEntry& entry);

// The entry form's screen for this display: the colour or the monochrome variant.
int horse_form_screen(const DisplaySettings& display);

}  // namespace brantwood
