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
  // At most this many places, twice as many as values, so that a value is found in a probe
  // or two; a field starts with few places and doubles them as its values grow.
  static constexpr std::size_t places_per_field = 2 * remembered_per_field;
  static constexpr std::size_t first_places = 16;

  struct Remembered {
    std::string value;
    TypedValue typed;
  };
  // A place of the table: the key of the value there, and 1 + the value's index, or 0
  // when the place is free. The key of a value of up to seven characters is the value
  // itself, characters and length packed into a number, so that finding it compares one
  // number; the key of a longer value is a hash marked as such, and the texts are compared
  // when the keys agree.
  struct Place {
    std::uint64_t key = 0;
    std::uint32_t value = 0;
  };
  // One field's values in the order first met, and an open-addressed table of places
  // (hashed from the value, then the next place along). Flat arrays, small while the field
  // holds few values: a value is looked up for every field of every horse, and the lookup
  // must stay in the processor's nearest cache, for a miss costs more than the typing of a
  // short value saves.
  struct FieldMemory {
    std::vector<Remembered> values;
    std::vector<Place> places;
  };

  static std::uint64_t key_of(std::string_view value);
  // The first place to look for the key in a table of places.
  static std::size_t first_place(std::uint64_t key, std::size_t places);
  // Makes room for one more value: doubles the places once they would be half full.
  static void make_room(FieldMemory& memory) {
    if (2 * (memory.values.size() + 1) > memory.places.size()) {
      double_places(memory);
    }
  }
  static void double_places(FieldMemory& memory);

  std::array<FieldMemory, field_capacity> fields_;
  TypedValue fresh_;  // the outcome of a value the field's memory has no room for
};

}  // namespace brantwood
