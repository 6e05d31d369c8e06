#pragma once

#include <string>
#include <string_view>

#include "forms/field_table.h"
#include "forms/field_texts.h"
#include "screen/console.h"

namespace brantwood {

// The text as the field shows it, exactly as long as the field, by the rules of the field's
// type.
std::string normalise_field_text(const FieldDefinition& field, std::string_view text);

// The normalising of the field types.

// "N": right-aligned on the units position, with the picture's decimals.
std::string normalise_number(const FieldDefinition& field, std::string_view text);
// The same into a string whose storage is reused.
void normalise_number_into(const FieldDefinition& field, std::string_view text, std::string& out);

// How a number field's picture lays out its text: `width` positions up to the units, then
// the point and `decimals` positions, cut to the field's length.
struct NumberShape {
  std::size_t length = 0;
  std::size_t width = 0;
  std::size_t decimals = 0;
};
NumberShape number_shape(const FieldDefinition& field);
// normalise_number_into with the shape worked out once.
void align_number(const NumberShape& shape, std::string_view text, std::string& out);
// "C" and "D": cut or blank-filled, with the leftmost literal_count literals of the picture
// put in place.
std::string normalise_masked_text(const FieldDefinition& field, std::string_view text);
// "M" and "Y": cut or blank-filled.
std::string normalise_plain_text(const FieldDefinition& field, std::string_view text);

// Writes field_text[field] at the field's place in the field's colours, cursor hidden.
void draw_field(Console& console, const FieldTable& table, const FieldTexts& field_text, int field);

// Normalises and draws fields 1 to field_count.
void format_fields(Console& console, const FieldTable& table, FieldTexts& field_text);

}  // namespace brantwood
