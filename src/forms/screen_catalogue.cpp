/*
 * Builds and indexes the fixed twelve-screen list. form_screen counts a form's field records once,
 * when the catalogue is built, and stores that count with a copy of the block and a pointer to the
 * shared behaviour. picture_screen gives an entry with no fields and no behaviour. entry turns a
 * 1-based screen number into an array index.
 */
#include "forms/screen_catalogue.h"

#include <string>

#include "forms/field_record_reader.h"
#include "screen/keys.h"
#include "screen/program_error.h"

namespace brantwood {
namespace {

// Esc is the one key that ends every form.
std::vector<Key> form_exit_keys() { return {Key::escape}; }

// Only a pointer to the behaviour is kept, so horse_form and order_form must outlive the
// catalogue.
ScreenEntry form_screen(const char* name, std::string_view block, FormBehaviour& behaviour) {
  const int field_count = static_cast<int>(read_field_records(block).size());
  return {name, field_count, form_exit_keys(), std::string(block), &behaviour};
}

// A field count of 0 makes show_screen skip the form loop for this screen.
ScreenEntry picture_screen(const char* name) { return {name, 0, form_exit_keys(), {}, nullptr}; }

}  // namespace

const ScreenEntry& ScreenCatalogue::entry(int screen) const {
  if (screen < 1 || screen > catalogue_size) {
    throw ProgramError(error_code::internal_error,
                       "Screen " + std::to_string(screen) + " is not in the catalogue");
  }
  // Screen 1 is entries_[0] and screen 12 is entries_[11].
  return entries_[static_cast<std::size_t>(screen - 1)];
}

ScreenCatalogue make_screen_catalogue(std::string_view horse_block, FormBehaviour& horse_form,
                                      std::string_view order_block, FormBehaviour& order_form) {
  // The position in this list fixes each screen's number: SPXSWC is 1, SPXSWM is 2, REGIS1 is 9
  // and REGIS2 is 10.
  return ScreenCatalogue({
      form_screen("SPXSWC", horse_block, horse_form),
      form_screen("SPXSWM", horse_block, horse_form),
      picture_screen("VSKE340.SCR"),
      picture_screen("VSKE640.SCR"),
      picture_screen("KLVMONO.SCR"),
      picture_screen("KLVCOLOR.SCR"),
      picture_screen("QRV40M.SCR"),
      picture_screen("QRV40C.SCR"),
      form_screen("REGIS1", order_block, order_form),
      form_screen("REGIS2", order_block, order_form),
      picture_screen("ENHANC3.SCR"),
      picture_screen("ENHANC4.SCR"),
  });
}

}  // namespace brantwood
