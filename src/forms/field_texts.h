#pragma once

#include <array>
#include <string>

namespace brantwood {

// A form has at most this many fields.
inline constexpr int field_capacity = 17;

// `field_text`: one text per field of the current screen, numbered 1 to 17. After
// normalising, and throughout editing, text i is exactly as long as field i.
class FieldTexts {
 public:
  // The text of field 1 to 17; any other number throws std::out_of_range.
  std::string& operator[](int field) { return texts_.at(index(field)); }
  const std::string& operator[](int field) const { return texts_.at(index(field)); }

 private:
  static std::size_t index(int field) { return static_cast<std::size_t>(field - 1); }
  std::array<std::string, field_capacity> texts_;
};

}  // namespace brantwood
