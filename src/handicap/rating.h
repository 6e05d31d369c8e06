#pragma once

#include "handicap/horse_entry.h"

namespace brantwood {

// Every value of one horse's rating. All hold whole numbers; a higher rating is a better
// horse, and ratings can be negative.
struct RatingValues {
  float half_seconds = 0;  // seconds of the half-mile time ("48" of "48:2")
  float half_fifths = 0;   // fifths of the half-mile time
  float half_total = 0;    // 0 when the half-mile time was left at its default
  float half_points = 0;   // from the half-mile table
  float pace_score = 0;    // half_points less half_fifths

  float final_mss = 0;     // minutes and seconds as one number: 148 for "1:48:2"
  float final_fifths = 0;  // fifths of the final time
  float final_total = 0;   // 0 when the final time was left at its default
  float final_points = 0;  // from the final-time table of the last race, less lengths behind
  float final_score = 0;   // final_points less final_fifths

  float weight_points = 0;  // a point per pound less than last time
  float jockey_points = 0;
  float post_points = 0;
  float favorite_points = 0;
  float class_points = 0;
  float speed_points = 0;  // 3 for every full 10 of speed rating plus track variant
  float sex_points = 0;

  float rating_with_speed = 0;
  float rating_without_speed = 0;

  bool operator==(const RatingValues&) const = default;
};

// Rates one horse. Depends on the entry alone and accepts any entry: times, codes and
// answers outside what the form lets through still give whole numbers.
RatingValues compute_rating(const HorseEntry& entry);

}  // namespace brantwood
