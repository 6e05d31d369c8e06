#include "forms/field_format.h"

#include <algorithm>

#include "forms/field_type_rules.h"
#include "text/number_text.h"

namespace brantwood {
namespace {

// count copies of the character; none when count is not positive.
std::string repeated(char character, int count) {
  std::string text;
  text.assign(static_cast<std::size_t>(std::max(count, 0)), character);
  return text;
}

std::string blanks(int count) { return repeated(' ', count); }

std::string zeros(int count) { return repeated('0', count); }

std::string first_chars(std::string text, int count) {
  text.resize(static_cast<std::size_t>(std::max(count, 0)), ' ');
  return text;
}

std::string place_literals(const FieldDefinition& field, std::string text) {
  int placed = 0;
  for (int position = 1; position <= field.length && placed < field.literal_count; ++position) {
    if (!field.is_editable(position)) {
      text[static_cast<std::size_t>(position - 1)] = field.picture_at(position);
      ++placed;
    }
  }
  return text;
}

}  // namespace

std::string normalise_field_text(const FieldDefinition& field, std::string_view text) {
  return rules_of(field.field_type).normalise(field, text);
}

std::string normalise_number(const FieldDefinition& field, std::string_view text) {
  const int n = field.length;
  const auto picture_point = field.picture.find('.');
  const int decimals =
      picture_point == std::string::npos ? 0 : n - static_cast<int>(picture_point) - 1;
  const int width = picture_point == std::string::npos ? n : n - decimals - 1;

  // The number-to-text form puts a blank before a value that is not negative.
  if (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  if (text_to_number(text) == 0.0F) {
    return first_chars(blanks(width - 1) + "0." + zeros(decimals), n);
  }
  const auto text_point = text.find('.');
  const std::size_t integer_length =
      text_point == std::string_view::npos ? static_cast<std::size_t>(n) : text_point;
  const std::string integer_part(text.substr(0, integer_length));
  // Right-aligned on the units position; a part wider than the field keeps its left digits
  // because it was cut before aligning.
  const std::string padded = blanks(width) + integer_part;
  const std::string aligned = padded.substr(padded.size() - static_cast<std::size_t>(width));
  const std::string_view after_point =
      text_point == std::string_view::npos ? std::string_view{} : text.substr(text_point + 1);
  return first_chars(aligned + "." + std::string(after_point) + zeros(decimals), n);
}

std::string normalise_masked_text(const FieldDefinition& field, std::string_view text) {
  std::string fitted = first_chars(std::string(text), field.length);
  if (field.literal_count != 0) {
    fitted = place_literals(field, std::move(fitted));
  }
  return fitted;
}

std::string normalise_plain_text(const FieldDefinition& field, std::string_view text) {
  return first_chars(std::string(text), field.length);
}

void draw_field(Console& console, const FieldTable& table, const FieldTexts& field_text,
                int field) {
  const FieldDefinition& definition = table[field];
  console.set_colors(definition.field_fg, definition.field_bg);
  console.place_cursor(definition.row, definition.column, false);
  console.write_text(field_text[field]);
}

void format_fields(Console& console, const FieldTable& table, FieldTexts& field_text) {
  for (int field = 1; field <= table.field_count; ++field) {
    field_text[field] = normalise_field_text(table[field], field_text[field]);
    draw_field(console, table, field_text, field);
  }
}

}  // namespace brantwood
