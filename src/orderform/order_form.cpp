/*
 * Binds the order form's fourteen field texts to an OrderValues held by reference and checks the
 * payment fields as each is left. load_values copies the values into field texts numbered from 1,
 * store_values copies them back, and set_defaults replaces them with a fresh OrderValues.
 * after_field runs the order check of the field just edited and shows any refusal.
 */
#include "orderform/order_form.h"

#include <array>

#include "forms/form_context.h"
#include "forms/form_warning.h"
#include "orderform/order_checks.h"
#include "screen/console_routines.h"

namespace brantwood {
namespace {

// Moving onto a field after this one wipes the message line a second time.
constexpr int second_wipe_after_field = 5;

// The order values in field order.
std::array<std::string*, 14> fields_of(OrderValues& v) {
  // The order must match the field records: index 0 is field 1, so index 6, pay_by_check, is field
  // 7 as order_field names it.
  return {&v.buyer_name,  &v.address_line_1,  &v.address_line_2,  &v.city,           &v.state_code,
          &v.zip_code,    &v.pay_by_check,    &v.pay_by_card,     &v.card_type,      &v.card_number,
          &v.card_expiry, &v.order_product_1, &v.order_product_2, &v.order_product_3};
}

}  // namespace

// Column, row, length, type, picture, minimum, maximum, colours and literal count.
const std::string_view order_form_records =
    "15,11,35,\"C\",\"UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU\",,,0,7,0\n"
    "15,12,35,\"C\",\"UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU\",,,0,7,0\n"
    "15,13,35,\"C\",\"UUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUUU\",,,0,7,0\n"
    "15,14,28,\"C\",\"UUUUUUUUUUUUUUUUUUUUUUUUUUUU\",,,0,7,0\n"
    "58,14,3,\"C\",\"UUU\",,,0,7,0\n"
    "68,14,7,\"C\",\"UUUUUUU\",,,0,7,0\n"
    "45,16,1,\"Y\",\"U\",,,0,7,0\n"
    "70,16,1,\"Y\",\"U\",,,0,7,0\n"
    "30,18,1,\"C\",\"U\",,,0,7,0\n"
    "37,18,19,\"C\",\"###################\",,,0,7,0\n"
    "70,18,5,\"C\",\"99/88\",,,0,7,1\n"
    "20,21,1,\"Y\",\"U\",,,0,7,0\n"
    "20,22,1,\"Y\",\"U\",,,0,7,0\n"
    "20,23,1,\"Y\",\"U\",,,0,7,0\n";

// Assigns through the shared reference, so the caller's order itself returns to the defaults of a
// new order.
void OrderForm::set_defaults() { values_ = OrderValues{}; }

void OrderForm::load_values(FieldTexts& field_text) const {
  const auto fields = fields_of(values_);
  for (std::size_t index = 0; index < fields.size(); ++index) {
    // Field numbers start at 1, one above the array index.
    field_text[static_cast<int>(index) + 1] = *fields[index];
  }
}

void OrderForm::store_values(const FieldTexts& field_text) {
  const auto fields = fields_of(values_);
  for (std::size_t index = 0; index < fields.size(); ++index) {
    *fields[index] = field_text[static_cast<int>(index) + 1];
  }
}

std::optional<int> OrderForm::after_field(const FormContext& form) {
  const DisplaySettings& settings = form.settings;
  // Past field 5 the message line is wiped with a single blank before any check can show a
  // warning.
  if (form.current_field > second_wipe_after_field) {
    clear_row_centered(form.console, message_row, settings.text_color, settings.back_color, " ");
  }
  // Only the payment fields have checks; every other field passes here.
  const FieldVerdict verdict = check_order_field(form.edited_field, form.field_text);
  if (!verdict) {
    return std::nullopt;
  }
  show_rejection(form.console, settings, *verdict);
  // Editing resumes on the field the refusal names, such as card_expiry for a month outside 1 to
  // 12.
  return verdict->resume_field;
}

}  // namespace brantwood
