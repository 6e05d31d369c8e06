/*
 * Maps race file column names to entry value indexes, recognizes the three rating columns, and
 * builds the padding-free texts a new horse's fields show, which the reader uses for values the
 * file has no column for.
 */
#include "race/race_columns.h"

#include <algorithm>

#include "forms/field_texts.h"
#include "handicap/horse_entry.h"
#include "text/plain_text.h"

namespace brantwood {

std::optional<std::size_t> value_index(std::string_view column) {
  const auto* found = std::find(value_columns.begin(), value_columns.end(), column);
  if (found == value_columns.end()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(found - value_columns.begin());
}

bool is_rating_column(std::string_view column) {
  return column == rating_with_speed_column || column == rating_without_speed_column ||
         column == rank_column;
}

const std::array<std::string, entry_value_count>& new_horse_value_texts() {
  // Built on the first call only and kept for the program's life.
  static const std::array<std::string, entry_value_count> texts = [] {
    FieldTexts field_text;
    load_values(HorseEntry{}, field_text);
    std::array<std::string, entry_value_count> trimmed;
    for (std::size_t index = 0; index < entry_value_count; ++index) {
      // The field texts are taken at the value's index plus one.
      trimmed[index] = trim_blanks(field_text[static_cast<int>(index) + 1]);
    }
    return trimmed;
  }();
  return texts;
}

}  // namespace brantwood
