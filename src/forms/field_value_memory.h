#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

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
  // Finds a value's outcome by the value's text without copying it into a string. FNV-1a:
  // values are a few characters long, too short to gain from a stronger hash's setup.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      std::uint64_t hash = 14695981039346656037ULL;
      for (const char character : text) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 1099511628211ULL;
      }
      return hash;
    }
  };
  using Outcomes = std::unordered_map<std::string, TypedValue, TextHash, std::equal_to<>>;

  std::array<Outcomes, field_capacity> outcomes_;
  TypedValue fresh_;  // the outcome of a value the field's memory has no room for
};

}  // namespace brantwood
