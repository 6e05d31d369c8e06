#pragma once

#include <string_view>

#include "forms/field_texts.h"
#include "forms/field_verdict.h"

namespace brantwood {

// The order form's fields by number, as its checks and its sheet name them.
namespace order_field {
inline constexpr int pay_by_check = 7;
inline constexpr int pay_by_card = 8;
inline constexpr int card_type = 9;
inline constexpr int card_number = 10;
inline constexpr int card_expiry = 11;
}  // namespace order_field

// The warnings of the order checks, blanks included (they are shown highlighted).
namespace order_message {
inline constexpr std::string_view either_payment = " You may choose either check OR credit card ";
inline constexpr std::string_view card_type = " Use M for MasterCard or V for Visa, please ";
inline constexpr std::string_view card_number = " Sorry -- Not a valid Visa or Master Card Number ";
inline constexpr std::string_view card_expiry =
    " Can't seem to make sense out of this date. Use MM/DD ";
}  // namespace order_message

// Runs the order check of the field just left against the field texts; fields without a
// check, and fields that pass, give nothing. A refusal carries its warning, the usual
// warning tone and the field editing resumes on.
FieldVerdict check_order_field(int edited_field, const FieldTexts& field_text);

// The month of an expiry text: the number the digits before its "/" make, blanks ignored;
// 0 when no digit stands there.
int expiry_month(std::string_view expiry);

}  // namespace brantwood
