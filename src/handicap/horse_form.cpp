/*
 * Holds the horse form's field records and turns them into a field table the first time it is
 * needed. HorseForm binds the form machinery to a HorseEntry the caller owns, and forwards its
 * value routines to the free functions over that entry. After each field, it shows the help for
 * the field the cursor reached, then runs the horse check on the field just left. On refusal, it
 * shows the message, moves the help to the field to be corrected, and returns that field.
 */
#include "handicap/horse_form.h"

#include "forms/form_context.h"
#include "forms/form_warning.h"
#include "handicap/field_checks.h"
#include "handicap/horse_form_help.h"

namespace brantwood {

// Column, row, length, type, picture, minimum, maximum, colours and literal count.
const std::string_view horse_form_records =
    "50,2,29,\"C\",\"UUUUUUUUUUUUUUUUUUUUUUUUUUUUU\",,,0,7,0\n"
    "26,4,2,\"N\",\"##\",1,12,0,7,0\n"
    "43,4,2,\"N\",\"##\",1,12,0,7,0\n"
    "69,4,3,\"N\",\"###\",0,200,0,7,0\n"
    "73,4,3,\"N\",\"###\",0,200,0,7,0\n"
    "24,6,4,\"C\",\"88:8\",,,0,7,1\n"
    "38,6,6,\"C\",\"8:88:8\",,,0,7,2\n"
    "69,6,1,\"C\",\"U\",,,0,7,0\n"
    "27,8,1,\"Y\",\"U\",,,0,7,0\n"
    "71,8,2,\"N\",\"##\",0,99,0,7,0\n"
    "31,10,3,\"N\",\"###\",90,150,0,7,0\n"
    "49,10,3,\"N\",\"###\",90,150,0,7,0\n"
    "55,12,1,\"Y\",\"U\",,,0,7,0\n"
    "74,12,1,\"Y\",\"U\",,,0,7,0\n"
    "23,14,2,\"N\",\"##\",1,30,0,7,0\n"
    "61,14,1,\"Y\",\"U\",,,0,7,0\n"
    "36,16,1,\"C\",\"U\",,,0,7,0\n";

// A function-local static: the records are parsed once, on the first call, and every later call
// returns that same table.
const FieldTable& horse_field_table() {
  static const FieldTable table = [] {
    FieldTable loaded;
    load_field_table(loaded, horse_form_records, field_capacity);
    return loaded;
  }();
  return table;
}

// The brantwood:: qualification reaches the free function; an unqualified call would find this
// member and call itself.
void HorseForm::set_defaults() { brantwood::set_defaults(entry_); }

void HorseForm::load_values(FieldTexts& field_text) const {
  brantwood::load_values(entry_, field_text);
}

void HorseForm::store_values(const FieldTexts& field_text) {
  brantwood::store_values(entry_, field_text);
}

// Help is shown for the field reached before the check runs, so on refusal it is drawn again for
// resume_field. Returning nothing lets the cursor move on.
std::optional<int> HorseForm::after_field(const FormContext& form) {
  show_field_help(form.console, form.settings, form.current_field);
  const FieldVerdict verdict = check_horse_field(form.edited_field, form.field_text);
  if (!verdict) {
    return std::nullopt;
  }
  show_rejection(form.console, form.settings, *verdict);
  // The help follows the cursor back to the field that has to be corrected.
  show_field_help(form.console, form.settings, verdict->resume_field);
  return verdict->resume_field;
}

}  // namespace brantwood
