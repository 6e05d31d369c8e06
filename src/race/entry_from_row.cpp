#include "race/entry_from_row.h"

#include "race/race_columns.h"

namespace brantwood {

static_assert(horse_value_count == entry_value_count, "a row holds one value per field");

std::optional<EntryRejection> entry_from_row(const RaceRow& row, FieldTexts& texts,
                                             HorseEntry& entry) {
  HorseValues values;
  for (std::size_t index = 0; index < entry_value_count; ++index) {
    values[index] = row.value(index);
  }
  return check_horse_values(values, texts, entry);
}

}  // namespace brantwood
