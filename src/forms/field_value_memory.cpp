#include "forms/field_value_memory.h"

#include <cstdint>

#include "forms/field_validation.h"
#include "forms/field_value_text.h"
#include "text/number_text.h"

namespace brantwood {
namespace {

// Compared character by character rather than through a call to memcmp: a value is a few
// characters long.
bool same_text(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) {
    return false;
  }
  for (std::size_t index = 0; index < left.size(); ++index) {
    if (left[index] != right[index]) {
      return false;
    }
  }
  return true;
}

}  // namespace

void type_and_leave(const FieldDefinition& definition, int field, std::string_view value,
                    TypedValue& typed) {
  typed.refusal = type_value_into(definition, field, value, typed.text);
  if (!typed.refusal) {
    typed.refusal = check_field_text(definition, field, typed.text);
  }
  typed.number = definition.is_number() && !typed.refusal ? text_to_number(typed.text) : 0;
}

std::size_t FieldValueMemory::place_of(std::string_view value) {
  // FNV-1a: values are a few characters long, too short to gain from a stronger hash.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char character : value) {
    hash = (hash ^ static_cast<unsigned char>(character)) * 1099511628211ULL;
  }
  return static_cast<std::size_t>(hash) & (places_per_field - 1);
}

const TypedValue& FieldValueMemory::type_value(const FieldDefinition& definition, int field,
                                               std::string_view value) {
  FieldMemory& memory = fields_.at(static_cast<std::size_t>(field - 1));
  if (memory.values.size() >= remembered_per_field) {
    type_and_leave(definition, field, value, fresh_);
    return fresh_;
  }
  if (memory.places.empty()) {
    memory.places.assign(places_per_field, 0);
  }
  // A field never holds more values than half its places, so a free place ends the probe.
  std::size_t place = place_of(value);
  while (const std::uint32_t held = memory.places.at(place)) {
    Remembered& remembered = memory.values.at(held - 1);
    if (same_text(remembered.value, value)) {
      return remembered.typed;
    }
    place = (place + 1) & (places_per_field - 1);
  }
  Remembered& remembered = memory.values.emplace_back();
  remembered.value = value;
  memory.places.at(place) = static_cast<std::uint32_t>(memory.values.size());
  type_and_leave(definition, field, value, remembered.typed);
  return remembered.typed;
}

}  // namespace brantwood
