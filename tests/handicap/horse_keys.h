// Keys a user types into the horse entry form: the worked examples and how to fill fields.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/keys.h"

namespace brantwood::testing {

// What the user types into each field of the horse entry form, in field order.
using HorseFigures = std::array<std::string, 17>;

// The worked examples of the rating, as typed (times without their colons).
inline const HorseFigures example_a = {" alpha", "5",   "4",   "82", "19", "471", "1123", "m", "n",
                                       "3",      "118", "114", "n",  "y",  "6",   "n",    "d"};
inline const HorseFigures example_b = {" bravo", "10",  "2",   "40", "5", "493", "1484", "f", "n",
                                       "12",     "112", "120", "y",  "n", "9",   "y",    "u"};
inline const HorseFigures example_c = {" charlie", "4",   "7",   "20", "0", "504", "1164", "f", "n",
                                       "25",       "110", "122", "y",  "n", "12",  "n",    "u"};

// The positions a user types into in each field: typing the last one moves on by itself,
// anything shorter is left with Enter.
inline constexpr std::array<std::size_t, 17> typing_room = {29, 2, 2, 3, 3, 3, 4, 1, 1,
                                                            2,  3, 3, 1, 1, 2, 1, 1};

// Where each field sits on the screen, as (row, column).
inline constexpr std::array<std::pair<int, int>, 17> field_position = {{{2, 50},
                                                                        {4, 26},
                                                                        {4, 43},
                                                                        {4, 69},
                                                                        {4, 73},
                                                                        {6, 24},
                                                                        {6, 38},
                                                                        {6, 69},
                                                                        {8, 27},
                                                                        {8, 71},
                                                                        {10, 31},
                                                                        {10, 49},
                                                                        {12, 55},
                                                                        {12, 74},
                                                                        {14, 23},
                                                                        {14, 61},
                                                                        {16, 36}}};

// Where the cursor rests on entering each field: the first position, or the units position
// of a number.
inline std::pair<int, int> entry_cursor(int field) {
  constexpr std::array<int, 17> offset = {0, 1, 1, 2, 2, 0, 0, 0, 0, 1, 2, 2, 0, 0, 1, 0, 0};
  const auto index = static_cast<std::size_t>(field - 1);
  return {field_position.at(index).first, field_position.at(index).second + offset.at(index)};
}

inline void append(std::vector<Key>& keys, const std::vector<Key>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
}

// The groups of keys one after another.
inline std::vector<Key> in_turn(std::initializer_list<std::vector<Key>> groups) {
  std::vector<Key> keys;
  for (const std::vector<Key>& group : groups) {
    append(keys, group);
  }
  return keys;
}

// The keys that fill one field with the text and leave it for the next.
inline std::vector<Key> fill_field(int field, const std::string& text) {
  std::vector<Key> keys = typed(text);
  if (text.size() < typing_room.at(static_cast<std::size_t>(field - 1))) {
    keys.push_back(enter);
  }
  return keys;
}

// The keys that fill fields first to last, ending on the field after last.
inline std::vector<Key> fill_fields(const HorseFigures& figures, int first, int last) {
  std::vector<Key> keys;
  for (int field = first; field <= last; ++field) {
    append(keys, fill_field(field, figures.at(static_cast<std::size_t>(field - 1))));
  }
  return keys;
}

// The keys that fill the whole form, ending back on field 1.
inline std::vector<Key> fill_form(const HorseFigures& figures) {
  return fill_fields(figures, 1, 17);
}

// The same key a number of times.
inline std::vector<Key> times(int count, const Key& key) {
  return std::vector<Key>(static_cast<std::size_t>(count), key);
}

}  // namespace brantwood::testing
