#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/form_behaviour.h"
#include "screen/keys.h"

namespace brantwood {

inline constexpr int catalogue_size = 12;

// The screens the program knows by number, 1 to 12.
namespace screen_number {
inline constexpr int horse_form_color = 1;
inline constexpr int horse_form_mono = 2;
inline constexpr int title_color = 8;  // callers set current_screen to it to force a redraw
inline constexpr int order_form_mono = 9;
inline constexpr int order_form_color = 10;
}  // namespace screen_number

// One screen of the catalogue: the picture's name, its input fields and its form.
struct ScreenEntry {
  std::string screen_name;
  int field_count = 0;
  std::vector<Key> exit_keys;          // each of these keys ends the form loop
  std::string field_block;             // the field definition records, one per line
  FormBehaviour* behaviour = nullptr;  // none for a screen without fields
};

// The fixed, numbered list of screens.
class ScreenCatalogue {
 public:
  ScreenCatalogue() = default;
  explicit ScreenCatalogue(std::array<ScreenEntry, catalogue_size> entries)
      : entries_(std::move(entries)) {}

  // Screen 1 to 12; any other number throws ProgramError (internal error).
  const ScreenEntry& entry(int screen) const;

 private:
  std::array<ScreenEntry, catalogue_size> entries_;
};

// The program's catalogue. Screens 1 and 2 (the horse entry form) share the horse form's
// records and behaviour, screens 9 and 10 (the order form) the order form's; each form has
// as many fields as its block has records. The other eight screens have no fields. A block
// of more than field_capacity records throws ProgramError (internal error).
ScreenCatalogue make_screen_catalogue(std::string_view horse_block, FormBehaviour& horse_form,
                                      std::string_view order_block, FormBehaviour& order_form);

}  // namespace brantwood
