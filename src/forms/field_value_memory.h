#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/field_table.h"
#include "forms/field_texts.h"
#include "forms/field_verdict.h"

namespace brantwood {

// What typing a value into a field and leaving it gave: the field's text (type_value_into)
// and, for a number field, the number that text reads as (text_to_number); or the refusal
// of the typing, else that of the field's type and limits on leaving (check_field_text).
struct TypedValue {
  std::string text;
  float number = 0;
  FieldVerdict refusal;
};

// Types the value into field number `field` (defined by definition) and leaves the field:
// the outcome goes into typed, whose storage is reused.
void type_and_leave(const FieldDefinition& definition, int field, std::string_view value,
                    TypedValue& typed);

// Remembers, field by field, what typing each value and leaving the field gave, so that a
// value met again (a weight, a time, a Y or N in file after file of horses) is not typed
// and checked again. Both depend on nothing but the field's definition and the value, so
// a remembered outcome is the one typing and checking would give. One memory serves one form's
// field table. A field remembers at most remembered_per_field values; once it is full (the names of
// horses, each new) its values are typed every time without looking for them, which keeps the
// memory small.
class FieldValueMemory {
 public:
  static constexpr std::size_t remembered_per_field = 1024;

  // The outcome of typing the value into field 1 to field_capacity, defined by definition,
  // and leaving the field; valid until the next call.
  const TypedValue& type_value(const FieldDefinition& definition, int field,
                               std::string_view value);

 private:
  // Twice as many places as values, so that a value is found in a probe or two.
  static constexpr std::size_t places_per_field = 2 * remembered_per_field;

  struct Remembered {
    std::string value;
    TypedValue typed;
  };
  // One field's values in the order first met, and an open-addressed table of places
  // (hashed from the value, then the next place along) each holding 1 + the value's
  // index, or 0 when free. Flat arrays: a value is looked up for every field of every
  // horse, and a node-based map's pointer chasing and division cost more than the typing
  // of a short value saves.
  struct FieldMemory {
    std::vector<Remembered> values;
    std::vector<std::uint32_t> places;
  };

  static std::size_t place_of(std::string_view value);

  std::array<FieldMemory, field_capacity> fields_;
  TypedValue fresh_;  // the outcome of a value the field's memory has no room for
};

}  // namespace brantwood
