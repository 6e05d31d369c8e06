#pragma once

#include "forms/activity_context.h"
#include "handicap/horse_entry.h"
#include "handicap/review_doubts.h"

namespace brantwood {

// How the review of a finished entry ends.
enum class ReviewOutcome {
  back_to_form,  // show the form again with the values kept (load_defaults is false)
  abandon,       // drop the horse and go back to the menu
  accepted,      // rate the horse
};

// Asks about the entry's doubts in turn (review_doubts), then whether the horse is
// finished and the information correct. "Y" to a doubt goes back to the form; "N" goes on
// to the next doubt, except that it skips the others after the time warning and abandons
// the horse after the beaten-favourite warning. Answering "N" to the last question shows
// the form once more for corrections before the review ends going back to the form.
ReviewOutcome review_entry(const FormSession& session, const HorseEntry& entry);

// The entry form's screen for this display: the colour or the monochrome variant.
int horse_form_screen(const DisplaySettings& display);

}  // namespace brantwood
