// The worked examples of the rating as rows of a race file, and races made of them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "race/entry_from_row.h"
#include "race/race_columns.h"
#include "race/race_list.h"

namespace brantwood::testing {

// The header naming every entry value, in field order.
inline std::string all_value_columns() {
  std::string header;
  for (const std::string_view column : value_columns) {
    header += (header.empty() ? "" : ",") + std::string(column);
  }
  return header;
}

// The worked examples as the form shows them once typed: rated 289-256, 114-102, -8--14.
inline const std::string example_a_row = " ALPHA,5,4,82,19,47:1,1:12:3,M,N,3,118,114,N,Y,6,N,D";
inline const std::string example_b_row = " BRAVO,10,2,40,5,49:3,1:48:4,F,N,12,112,120,Y,N,9,Y,U";
inline const std::string example_c_row = " CHARLIE,4,7,20,0,50:4,1:16:4,F,N,25,110,122,Y,N,12,N,U";

// A horse with only a name and two ratings, the rest of a new horse's values.
inline RatedHorse horse_rated(const std::string& name, float with_speed, float without_speed,
                              float post_position = 1) {
  HorseEntry entry;
  entry.horse_name = name;
  entry.post_position = post_position;
  return {entry, with_speed, without_speed};
}

// The entry a row stands for, in a fresh HorseEntry; a refused row fails the test.
inline HorseEntry entry_of(const RaceRow& row) {
  HorseEntry entry;
  FieldTexts texts;
  if (const auto rejection = entry_from_row(row, texts, entry)) {
    ADD_FAILURE() << "line " << row.line << " refused at " << rejection->field_name << ": "
                  << rejection->message;
  }
  return entry;
}

}  // namespace brantwood::testing
