/*
 * Turns a race row into a horse entry by copying its values in column order and passing them to
 * the horse value checks.
 */
#include "race/entry_from_row.h"

#include "race/race_columns.h"

namespace brantwood {

// The copy by index relies on a row holding exactly as many values as an entry has fields.
static_assert(horse_value_count == entry_value_count, "a row holds one value per field");

namespace {

HorseValues values_of(const RaceRow& row) {
  HorseValues values;
  for (std::size_t index = 0; index < entry_value_count; ++index) {
    values.at(index) = row.value(index);
  }
  return values;
}

}  // namespace

std::optional<EntryRejection> entry_from_row(const RaceRow& row, FieldTexts& texts,
                                             HorseEntry& entry) {
  return check_horse_values(values_of(row), texts, entry);
}

std::optional<EntryRejection> entry_from_row(const RaceRow& row, FieldTexts& texts,
                                             HorseEntry& entry, FieldValueMemory& memory) {
  return check_horse_values(values_of(row), texts, entry, memory);
}

}  // namespace brantwood
