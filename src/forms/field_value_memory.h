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

// A look at a TypedValue, or at what stands for one in a FieldValueMemory: the field's
// text, its number, and the refusal or nothing (a null pointer). Valid while what it looks
// at is left alone.
struct TypedOutcome {
  std::string_view text;
  float number = 0;
  const FieldRejection* refusal = nullptr;
};

inline TypedOutcome outcome_of(const TypedValue& typed) {
  return {typed.text, typed.number, typed.refusal ? &*typed.refusal : nullptr};
}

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
  // Inline for its common case, a short value met before: a file of horses looks up
  // every value of every horse.
  TypedOutcome type_value(const FieldDefinition& definition, int field, std::string_view value) {
    const FieldMemory& memory = fields_.at(static_cast<std::size_t>(field - 1));
    if (value.size() <= packed_length && !memory.places.empty()) {
      const std::uint64_t key = packed_key(value);
      const std::size_t last = memory.places.size() - 1;
      for (std::size_t place = first_place(key, memory.places.size());;
           place = (place + 1) & last) {
        const Place& held = memory.places[place];
        if (held.value == 0) {
          break;
        }
        if (held.key == key) {
          if (held.text_inline) {
            return {std::string_view(held.text.data(), held.text_size), held.number, nullptr};
          }
          return outcome_of(memory.values[held.value - 1].typed);
        }
      }
    }
    return type_new_value(definition, field, value);
  }

 private:
  // A field starts with few places and doubles them as its values grow, keeping twice as
  // many places as values, so that a value is found in a probe or two.
  static constexpr std::size_t first_places = 16;
  static constexpr std::size_t cache_line = 64;

  // A value of up to seven characters is its own key: a character in each of the low
  // seven bytes, the length in the top one. A longer value's key has every bit of the top
  // byte set, which no length up to seven has.
  static constexpr std::size_t packed_length = 7;
  static constexpr std::size_t bits_per_character = 8;
  static constexpr std::size_t length_shift = 56;
  static constexpr std::uint64_t long_value_mark = std::uint64_t{0xFF} << length_shift;
  static constexpr int hash_shift = 32;

  static std::uint64_t packed_key(std::string_view value) {
    std::uint64_t key = 0;
    for (std::size_t index = 0; index < value.size(); ++index) {
      key |= std::uint64_t{static_cast<unsigned char>(value[index])}
             << (bits_per_character * index);
    }
    return key | (std::uint64_t{value.size()} << length_shift);
  }
  // The text of a value that passed, when it is this short, stands in the value's place,
  // beside its number.
  static constexpr std::size_t inline_text_length = 8;

  // The first place to look for the key in a table of places. Fibonacci hashing: the
  // multiplication stirs every character into the high bits.
  static std::size_t first_place(std::uint64_t key, std::size_t places) {
    return static_cast<std::size_t>((key * 11400714819323198485ULL) >> hash_shift) & (places - 1);
  }

  // A remembered outcome fills two cache lines that the processor fetches together, so a
  // lookup waits on memory once, not twice.
  struct alignas(2 * cache_line) Remembered {
    TypedValue typed;
    std::string value;
  };
  // A place of the table: the key of the value there, and 1 + the value's index, or 0
  // when the place is free. The key of a value of up to seven characters is the value
  // itself, characters and length packed into a number, so that finding it compares one
  // number; the key of a longer value is a hash marked as such, and the texts are compared
  // when the keys agree. A value that passed with a short text has its outcome in the
  // place too, so that finding it reads one cache line: the remembered outcome itself is
  // read only for a refusal or a long text.
  struct alignas(sizeof(std::uint64_t) * 4) Place {
    std::uint64_t key = 0;
    std::array<char, inline_text_length> text{};
    float number = 0;
    std::uint32_t value = 0;
    std::uint8_t text_size = 0;
    bool text_inline = false;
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
  // type_value for a value not found inline: a long one, or one not met before.
  TypedOutcome type_new_value(const FieldDefinition& definition, int field, std::string_view value);
  // The place of a value just typed, its outcome inline when it fits.
  static Place place_of(std::uint64_t key, std::size_t values, const TypedValue& typed);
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
