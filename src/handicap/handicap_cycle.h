#pragma once

#include <functional>

#include "forms/activity_context.h"
#include "handicap/horse_entry.h"
#include "handicap/rating.h"

namespace brantwood {

// Who hears how the cycle goes; either may be left empty.
struct CycleHooks {
  // Each horse rated, as it is rated (an abandoned horse is not).
  std::function<void(const HorseEntry& horse, const RatingValues& ratings)> horse_rated;
  // The user wants no more horses: the cycle ends other than by an abandoned horse.
  std::function<void()> no_more_horses;
};

// Menu entry 1: handicaps one horse after another until the user has no more, or abandons
// a horse in the review. The horse being entered and its ratings are the caller's.
Next run_handicap_cycle(const FormSession& session, HorseEntry& horse, RatingValues& ratings,
                        const CycleHooks& hooks = {});

}  // namespace brantwood
