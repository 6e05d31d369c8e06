/*
 * Computes the text a field gets from an edit at cursor position k (1-based): deleting, inserting,
 * a number's fresh first digit, shifting a digit in, and overtyping. The results keep the text's
 * length for a k inside the field. None of these functions draws anything or moves the cursor.
 */
#include "forms/field_text_edits.h"

namespace brantwood {
namespace {

// Characters first to last (1-based, inclusive) of the text; empty when last < first.
std::string part(std::string_view text, int first, int last) {
  // substr clamps a last beyond the text, so part(text, 5, 99) of a seven-character text gives its
  // last three characters.
  if (last < first || first < 1 || first > static_cast<int>(text.size())) {
    return {};
  }
  return std::string(
      text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
}

int length_of(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

// The end of the run of editable positions starting at k; for picture "99/99" and k = 1 it gives
// 2. k itself is not checked.
int run_end(const FieldDefinition& field, int k) {
  int last = k;
  while (last < field.length && field.is_editable(last + 1)) {
    ++last;
  }
  return last;
}

std::string delete_at(const FieldDefinition& field, std::string_view text, int k) {
  const int n = length_of(text);
  if (field.is_number()) {
    if (k < field.point_pos()) {
      // Left of the point the digits close up from the left: " 123.45" with k = 3 gives "  13.45";
      // right of it they close up from the right, so k = 6 gives " 123.50".
      return " " + part(text, 1, k - 1) + part(text, k + 1, n);
    }
    return part(text, 1, k - 1) + part(text, k + 1, n) + "0";
  }
  if (field.literal_count == 0) {
    return part(text, 1, k - 1) + part(text, k + 1, n) + " ";
  }
  const int last = run_end(field, k);
  // With literals, only the run holding k shifts, so the literals stay in place: "12/34" under
  // picture "99/99" with k = 1 gives "2 /34".
  return part(text, 1, k - 1) + part(text, k + 1, last) + " " + part(text, last + 1, n);
}

std::string insert_at(const FieldDefinition& field, std::string_view text, int k) {
  const int n = length_of(text);
  if (field.is_number()) {
    if (k < field.point_pos()) {
      // The leftmost character is dropped to make room: " 123.45" with k = 3 gives "1203.45".
      return part(text, 2, k) + "0" + part(text, k + 1, n);
    }
    return part(text, 1, k - 1) + "0" + part(text, k, n - 1);
  }
  if (field.literal_count == 0) {
    return part(text, 1, k - 1) + " " + part(text, k, n - 1);
  }
  const int last = run_end(field, k);
  return part(text, 1, k - 1) + " " + part(text, k, last - 1) + part(text, last + 1, n);
}

std::string fresh_number_text(const FieldDefinition& field, int k, char character) {
  // With length 6, k = 3 and '5' this gives "  5.00"; with length 3 and k = 3 the point is cut
  // off, giving "  5".
  std::string text(static_cast<std::size_t>(k > 1 ? k - 1 : 0), ' ');
  text += character;
  text += '.';
  text += std::string(static_cast<std::size_t>(field.length), '0');
  text.resize(static_cast<std::size_t>(field.length));
  return text;
}

std::string shift_in(std::string_view text, int k, char character) {
  // Drops the first character and puts the new one at k: " 12.00" with k = 3 and '5' gives
  // "125.00".
  return part(text, 2, k) + character + part(text, k + 1, length_of(text));
}

std::string overtype_at(std::string_view text, int k, char character) {
  std::string result(text);
  // A k outside the text leaves the copy unchanged.
  if (k >= 1 && k <= length_of(text)) {
    result[static_cast<std::size_t>(k - 1)] = character;
  }
  return result;
}

}  // namespace brantwood
