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
  align_number(number_shape(field), text, out);
}

NumberShape number_shape(const FieldDefinition& field) {
  NumberShape shape;
  shape.length = static_cast<std::size_t>(std::max(field.length, 0));
  const auto point = std::find(field.picture.begin(), field.picture.end(), '.');
  if (point == field.picture.end()) {
    shape.width = shape.length;
    return shape;
  }
  // The units position ends the first `width` positions; the decimals follow the point.
  shape.width = static_cast<std::size_t>(point - field.picture.begin());
  shape.decimals = shape.length - std::min(shape.length, shape.width + 1);
  return shape;
}

void align_number(const NumberShape& shape, std::string_view text, std::string& out) {
  // The number-to-text form puts a blank before a value that is not negative.
  if (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  out.clear();
  if (text_to_number(text) == 0.0F) {
    out.append(shape.width == 0 ? 0 : shape.width - 1, ' ').append("0.");
    out.append(shape.decimals, '0');
    out.resize(shape.length, ' ');
    return;
  }
  // std::find rather than find(): the texts are a few characters long, too short to gain
  // from a call to memchr.
  const auto point =
      static_cast<std::size_t>(std::find(text.begin(), text.end(), '.') - text.begin());
  // Right-aligned on the units position; a part wider than the field keeps its left digits
  // because it was cut to the field's length before aligning.
  const std::string_view integer_part = text.substr(0, point == text.size() ? shape.length : point);
  if (integer_part.size() >= shape.width) {
    out.append(integer_part.substr(integer_part.size() - shape.width));
  } else {
    out.append(shape.width - integer_part.size(), ' ').append(integer_part);
  }
  out.push_back('.');
  if (point < text.size()) {
    out.append(text.substr(point + 1));
  }
  out.append(shape.decimals, '0');
  out.resize(shape.length, ' ');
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
