#pragma once

#include "handicap/horse_entry.h"
#include "race/race_file_reader.h"

namespace brantwood {

// The horse entry a row of a race file stands for, as if its values had been typed into
// the entry form: each text filled with blanks to its field's length, letters in upper
// case where the field turns them so, and numbers read as the form stores them.
// This conversion checks nothing; the checks of the entry form are to take its place.
HorseEntry entry_from_row(const RaceRow& row);

}  // namespace brantwood
