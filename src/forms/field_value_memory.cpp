/*
 * Types each distinct value into a field once and remembers the outcome, in a per-field
 * open-addressed table. type_value in the header finds short values by their packed key.
 * type_new_value handles long values and values not met before: it grows the places through
 * make_room and double_places, probes, then appends a Remembered and writes a Place from place_of.
 * Once a field holds remembered_per_field values, new ones are typed into fresh_, which each such
 * call overwrites.
 */
#include "forms/field_value_memory.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "forms/field_validation.h"
#include "forms/field_value_text.h"
#include "text/number_text.h"

namespace brantwood {

void type_and_leave(const FieldDefinition& definition, int field, std::string_view value,
                    TypedValue& typed) {
  // The leave check runs only when typing succeeded, so the refusal is the typing's own when there
  // is one.
  typed.refusal = type_value_into(definition, field, value, typed.text);
  if (!typed.refusal) {
    typed.refusal = check_field_text(definition, field, typed.text);
  }
  // The number is 0 for any refusal and for any field that is not a number field.
  typed.number = definition.is_number() && !typed.refusal ? text_to_number(typed.text) : 0;
}

std::uint64_t FieldValueMemory::key_of(std::string_view value) {
  if (value.size() <= packed_length) {
    return packed_key(value);
  }
  // FNV-1a over a longer value (a horse's name): such values are few and met once or twice.
  std::uint64_t key = 14695981039346656037ULL;
  for (const char character : value) {
    key = (key ^ static_cast<unsigned char>(character)) * 1099511628211ULL;
  }
  // The mark sets every bit of the top byte, so this key can never equal a packed key; the hash's
  // own top byte is lost.
  return key | long_value_mark;
}

void FieldValueMemory::double_places(FieldMemory& memory) {
  // Sizes start at first_places and double, so they stay powers of two and "& last" wraps the
  // probe back to place 0.
  std::vector<Place> places(std::max(first_places, 2 * memory.places.size()));
  const std::size_t last = places.size() - 1;
  for (const Place& held : memory.places) {
    if (held.value != 0) {
      std::size_t place = first_place(held.key, places.size());
      while (places[place].value != 0) {
        place = (place + 1) & last;
      }
      places[place] = held;
    }
  }
  memory.places = std::move(places);
}

FieldValueMemory::Place FieldValueMemory::place_of(std::uint64_t key, std::size_t values,
                                                   const TypedValue& typed) {
  Place made;
  made.key = key;
  // values already counts the value just appended, so this stores 1 + its index; the first value
  // stores 1, which leaves 0 to mean free.
  made.value = static_cast<std::uint32_t>(values);
  // A refused outcome, or a text over eight characters, stays out of the place, and type_value
  // then reads the Remembered entry.
  if (!typed.refusal && typed.text.size() <= inline_text_length) {
    std::copy(typed.text.begin(), typed.text.end(), made.text.begin());
    made.text_size = static_cast<std::uint8_t>(typed.text.size());
    made.number = typed.number;
    made.text_inline = true;
  }
  return made;
}

TypedOutcome FieldValueMemory::type_new_value(const FieldDefinition& definition, int field,
                                              std::string_view value) {
  FieldMemory& memory = fields_.at(static_cast<std::size_t>(field - 1));
  if (memory.values.size() >= remembered_per_field) {
    // A full field skips the table, so the outcome lives in fresh_ until the next such call.
    type_and_leave(definition, field, value, fresh_);
    return outcome_of(fresh_);
  }
  // Room is made before probing, so the free place the probe stops at belongs to the table that is
  // kept.
  make_room(memory);
  // The places are never more than half full, so a free place ends the probe.
  const std::uint64_t key = key_of(value);
  const std::size_t last = memory.places.size() - 1;
  std::size_t place = first_place(key, memory.places.size());
  for (Place held = memory.places[place]; held.value != 0; held = memory.places[place]) {
    if (held.key == key) {
      Remembered& remembered = memory.values[held.value - 1];
      // A packed key is the value itself, so equal keys mean equal values; long values may share a
      // hash, so their texts are compared, and a mismatch probes on.
      if ((key & long_value_mark) != long_value_mark || remembered.value == value) {
        return outcome_of(remembered.typed);
      }
    }
    place = (place + 1) & last;
  }
  // Places hold indices rather than pointers, so growing values leaves them correct.
  Remembered& remembered = memory.values.emplace_back();
  remembered.value = value;
  type_and_leave(definition, field, value, remembered.typed);
  memory.places[place] = place_of(key, memory.values.size(), remembered.typed);
  return outcome_of(remembered.typed);
}

}  // namespace brantwood
