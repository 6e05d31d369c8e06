#include "orderform/order_checks.h"

#include <string>

#include "text/number_text.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

constexpr std::string_view yes = "Y";
constexpr std::string_view no = "N";
constexpr int first_month = 1;
constexpr int last_month = 12;

FieldVerdict warn(int resume_field, std::string_view message) {
  return FieldRejection{resume_field, std::string(message), warning_tone};
}

// Paying by check and by card are exclusive; the pair is judged once the second is left.
FieldVerdict check_payment_choice(const FieldTexts& text) {
  if (text[order_field::pay_by_check] == text[order_field::pay_by_card]) {
    return warn(order_field::pay_by_check, order_message::either_payment);
  }
  return std::nullopt;
}

FieldVerdict check_card_type(const FieldTexts& text) {
  const std::string& type = text[order_field::card_type];
  if (text[order_field::pay_by_check] != yes && text[order_field::pay_by_card] == yes &&
      type != "M" && type != "V") {
    return warn(order_field::card_type, order_message::card_type);
  }
  return std::nullopt;
}

// Only the leading digit is judged: VISA numbers begin with 4, MasterCard numbers with 5.
FieldVerdict check_card_number(const FieldTexts& text) {
  const std::string number = trim_blanks(text[order_field::card_number]);
  if (text[order_field::pay_by_card] != no && !number.empty() && number.front() != '4' &&
      number.front() != '5') {
    return warn(order_field::card_number, order_message::card_number);
  }
  return std::nullopt;
}

// A blank expiry trims to the "/" alone, month 0, so it warns whenever a card is used.
FieldVerdict check_card_expiry(const FieldTexts& text) {
  const std::string expiry = trim_blanks(text[order_field::card_expiry]);
  if (text[order_field::pay_by_check] == yes || expiry.empty()) {
    return std::nullopt;
  }
  const int month = expiry_month(expiry);
  if (month < first_month || month > last_month) {
    return warn(order_field::card_expiry, order_message::card_expiry);
  }
  return std::nullopt;
}

}  // namespace

FieldVerdict check_order_field(int edited_field, const FieldTexts& field_text) {
  switch (edited_field) {
    case order_field::pay_by_card:
      return check_payment_choice(field_text);
    case order_field::card_type:
      return check_card_type(field_text);
    case order_field::card_number:
      return check_card_number(field_text);
    case order_field::card_expiry:
      return check_card_expiry(field_text);
    default:
      return std::nullopt;
  }
}

int expiry_month(std::string_view expiry) {
  // Anything outside a byte's range is no month either; the clamp keeps the cast defined.
  constexpr float far_out = 1000;
  const float month = text_to_number(expiry.substr(0, expiry.find('/')));
  return static_cast<int>(month < -far_out ? -far_out : month > far_out ? far_out : month);
}

}  // namespace brantwood
