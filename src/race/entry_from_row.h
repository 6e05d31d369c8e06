#pragma once

#include <optional>

#include "forms/field_texts.h"
#include "handicap/horse_entry.h"
#include "handicap/horse_entry_check.h"
#include "race/race_file_reader.h"

namespace brantwood {

// The entry a row of a race file stands for, once its values have met every check a typed
// entry meets on its way to the review (check_horse_values): each value typed into its
// field, each field checked in form order as it is left. Returns the first refusal, with
// the entry left as it is; otherwise fills the entry with what the form stores from these
// values. texts is scratch space for the field texts, reused from one row to the next, as
// is the storage of the entry's strings.
std::optional<EntryRejection> entry_from_row(const RaceRow& row, FieldTexts& texts,
                                             HorseEntry& entry);

// The same for row after row: memory remembers what typing each value gave, so that a value
// met again is not typed again (see FieldValueMemory).
std::optional<EntryRejection> entry_from_row(const RaceRow& row, FieldTexts& texts,
                                             HorseEntry& entry, FieldValueMemory& memory);

}  // namespace brantwood
