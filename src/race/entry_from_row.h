#pragma once

#include "handicap/horse_entry.h"
#include "race/race_file_reader.h"

namespace brantwood {

// Fills the entry with the values a row of a race file stands for, as if they had been
// typed into the entry form: each text filled with blanks to its field's length, letters
// in upper case where the field turns them so, and numbers read as the form stores them.
// Every value is replaced; the strings' storage is reused.
// This conversion checks nothing; the checks of the entry form are to take its place.
void entry_from_row(const RaceRow& row, HorseEntry& entry);

}  // namespace brantwood
