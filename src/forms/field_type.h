#pragma once

namespace brantwood {

// What a field holds, named in a field definition record by one letter; the field type rules
// (field_type_rules.h) say what each type admits, checks and normalises.
enum class FieldType {
  number,       // "N": a number, right-aligned on its units position
  text,         // "C": text, admitted by the picture character under the cursor
  date,         // "D": a date MM/DD/YY
  male_female,  // "M": one letter, M or F
  yes_no,       // "Y": one letter, Y or N
};

}  // namespace brantwood
