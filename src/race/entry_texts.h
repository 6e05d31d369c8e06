#pragma once

#include <array>
#include <string>

#include "handicap/horse_entry.h"
#include "race/race_columns.h"

namespace brantwood {

// The entry's values as a race file writes them, in field order: texts as the form shows
// them without the blanks that fill the field (" ALPHA", "47:1"), numbers without the
// leading blank ("5").
using EntryTexts = std::array<std::string, entry_value_count>;

// Fills texts with the entry's values; the strings' storage is reused.
void entry_texts(const HorseEntry& entry, EntryTexts& texts);

// True for the values held as numbers (the distance codes, speed rating, track variant,
// lengths behind, both weights and the post position).
bool is_number_value(std::size_t index);

// The value at this index of a number value; throws std::bad_variant_access for a text.
float number_value(const HorseEntry& entry, std::size_t index);

// A whole-valued number without a leading blank ("289", "-14", "0"); a value with a
// fraction as the program writes numbers, without the leading blank ("1.5").
std::string plain_number_text(float value);

}  // namespace brantwood
