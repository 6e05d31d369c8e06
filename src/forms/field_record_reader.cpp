/*
 * Turns a block of text into field definitions. read_field_records cuts the block into lines,
 * skips blank ones and passes each trimmed line to read_record, which splits it with split_items,
 * converts the ten items by position and checks the result with check_placement. Every failure
 * goes through refuse, which throws ProgramError quoting the whole record, so the first bad line
 * stops the block and no partial list is returned.
 */
#include "forms/field_record_reader.h"

#include <charconv>
#include <optional>
#include <string>

#include "forms/field_type_rules.h"
#include "screen/program_error.h"
#include "screen/screen_grid.h"

namespace brantwood {
namespace {

// In order: column, row, length, type, picture, minimum, maximum, the two colours and the literal
// count.
constexpr int items_per_record = 10;

[[noreturn]] void refuse(std::string_view record, const std::string& why) {
  throw ProgramError(error_code::internal_error,
                     "Field definition record \"" + std::string(record) + "\": " + why);
}

// Blanks, tabs and carriage returns are cut from both ends, so a line ending in CR LF reads like
// one ending in LF; an all-blank text gives an empty view.
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Splits a record at its commas. A quoted item is what stands between its quotes (commas
// and blanks included); an unquoted item loses its surrounding blanks.
std::vector<std::string> split_items(std::string_view record) {
  // before_quote collects an item's characters, quoted collects what stands between the quotes,
  // and after_quote accepts only blanks until the next comma.
  enum class Part { before_quote, quoted, after_quote };
  std::vector<std::string> items(1);
  Part part = Part::before_quote;
  for (const char character : record) {
    if (part == Part::quoted) {
      if (character == '"') {
        part = Part::after_quote;
      } else {
        items.back().push_back(character);
      }
    } else if (character == ',') {
      // Only an unquoted item is trimmed, so a quoted item keeps its inner blanks; for example ` 3
      // , "a, b" ,x` gives the items "3", "a, b" and "x".
      items.back() = part == Part::before_quote ? std::string(trim(items.back())) : items.back();
      items.emplace_back();
      part = Part::before_quote;
    } else if (part == Part::after_quote) {
      // Only the blank is let through here, so a tab after a closing quote is refused too.
      if (character != ' ') {
        refuse(record, "text follows a closing quote");
      }
    } else if (character == '"' && trim(items.back()).empty()) {
      items.back().clear();
      part = Part::quoted;
    } else {
      items.back().push_back(character);
    }
  }
  if (part == Part::quoted) {
    refuse(record, "a quote is not closed");
  }
  // The last item has no comma after it, so it is trimmed here; a record ending in a comma ends
  // with an empty item.
  if (part == Part::before_quote) {
    items.back() = std::string(trim(items.back()));
  }
  return items;
}

template <typename Number>
Number read_number(std::string_view record, std::string_view item, const char* name) {
  const std::string_view text = trim(item);
  // An empty item, quoted or not, reads as zero.
  if (text.empty()) {
    return Number{0};
  }
  // std::from_chars takes no leading plus sign, so one is stepped over here. A value too large for
  // Number, trailing characters, or a fraction such as "1.5" read as an int (parsing stops at the
  // point) all fail the check below.
  const std::string_view digits = text.front() == '+' ? text.substr(1) : text;
  Number value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) {
    refuse(record, std::string(name) + " is not a number");
  }
  return value;
}

FieldType field_type_of(std::string_view record, std::string_view item) {
  const std::optional<FieldType> type = field_type_named(item);
  if (!type) {
    refuse(record, "the field type is not one of N, C, D, M and Y");
  }
  return *type;
}

void check_placement(std::string_view record, const FieldDefinition& field) {
  // The length and picture checks come first because the later checks read the picture through
  // is_editable and point_pos.
  if (field.length < 1) {
    refuse(record, "the length is below 1");
  }
  if (static_cast<int>(field.picture.size()) != field.length) {
    refuse(record, "the picture does not have one character per position");
  }
  // The last column is compared by subtraction, which cannot overflow with any column read.
  if (field.row < 1 || field.row > screen_rows || field.column < 1 ||
      field.column > screen_columns - field.length + 1) {
    refuse(record, "the field does not fit on the screen");
  }
  if (field.literal_count < 0) {
    refuse(record, "the literal count is negative");
  }
  // A number's digits come in at its units position, just before the point; without an
  // editable place there the cursor and the text would run outside the field.
  if (field.is_number() && !field.is_editable(field.point_pos() - 1)) {
    refuse(record, "the number has no editable units position");
  }
}

FieldDefinition read_record(std::string_view record) {
  const std::vector<std::string> items = split_items(record);
  if (items.size() != items_per_record) {
    refuse(record, "a record holds ten items");
  }
  FieldDefinition field;
  // The record names the column first, unlike every other screen position.
  field.column = read_number<int>(record, items[0], "the column");
  field.row = read_number<int>(record, items[1], "the row");
  field.length = read_number<int>(record, items[2], "the length");
  field.field_type = field_type_of(record, items[3]);
  field.picture = items[4];
  field.minimum = read_number<float>(record, items[5], "the minimum");
  field.maximum = read_number<float>(record, items[6], "the maximum");
  field.field_fg = read_number<int>(record, items[7], "the text colour");
  field.field_bg = read_number<int>(record, items[8], "the background colour");
  field.literal_count = read_number<int>(record, items[9], "the literal count");
  check_placement(record, field);
  return field;
}

}  // namespace

std::vector<FieldDefinition> read_field_records(std::string_view block) {
  std::vector<FieldDefinition> records;
  while (!block.empty()) {
    const auto line_end = block.find('\n');
    const std::string_view line = block.substr(0, line_end);
    block = line_end == std::string_view::npos ? std::string_view{} : block.substr(line_end + 1);
    if (trim(line).empty()) {
      continue;
    }
    // Only non-blank lines count, and the check runs before the next record is read, so a block of
    // exactly field_capacity records passes.
    if (records.size() == static_cast<std::size_t>(field_capacity)) {
      throw ProgramError(error_code::internal_error, "A field definition block holds more than " +
                                                         std::to_string(field_capacity) +
                                                         " records");
    }
    records.push_back(read_record(trim(line)));
  }
  return records;
}

}  // namespace brantwood
