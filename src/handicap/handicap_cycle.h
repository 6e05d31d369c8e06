#pragma once

#include "forms/activity_context.h"
#include "handicap/horse_entry.h"
#include "handicap/rating.h"

namespace brantwood {

// Menu entry 1: handicaps one horse after another until the user has no more, or abandons
// a horse in the review. The horse being entered and its ratings are the caller's.
Next run_handicap_cycle(const FormSession& session, HorseEntry& horse, RatingValues& ratings);

}  // namespace brantwood
