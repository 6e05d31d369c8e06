#include "forms/field_format.h"

#include <algorithm>

#include "forms/field_type_rules.h"
#include "text/number_text.h"

namespace brantwood {
namespace {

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
  std::string normalised;
  normalise_number_into(field, text, normalised);
  return normalised;
}

void normalise_number_into(const FieldDefinition& field, std::string_view text, std::string& out) {
  const auto length = static_cast<std::size_t>(std::max(field.length, 0));
  const auto picture_point = field.picture.find('.');
  // The units position ends the first `width` positions; the decimals follow the point.
  const std::size_t decimals =
      picture_point == std::string::npos ? 0 : length - std::min(length, picture_point + 1);
  const std::size_t width = picture_point == std::string::npos ? length : picture_point;

  // The number-to-text form puts a blank before a value that is not negative.
  if (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  out.clear();
  if (text_to_number(text) == 0.0F) {
    out.append(width == 0 ? 0 : width - 1, ' ').append("0.").append(decimals, '0');
    out.resize(length, ' ');
    return;
  }
  const std::size_t text_point = text.find('.');
  // Right-aligned on the units position; a part wider than the field keeps its left digits
  // because it was cut to the field's length before aligning.
  const std::string_view integer_part =
      text.substr(0, text_point == std::string_view::npos ? length : text_point);
  if (integer_part.size() >= width) {
    out.append(integer_part.substr(integer_part.size() - width));
  } else {
    out.append(width - integer_part.size(), ' ').append(integer_part);
  }
  out.push_back('.');
  if (text_point != std::string_view::npos) {
    out.append(text.substr(text_point + 1));
  }
  out.append(decimals, '0');
  out.resize(length, ' ');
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
