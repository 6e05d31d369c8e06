#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/field_table.h"
#include "forms/form_engine.h"
#include "screen/console.h"

namespace brantwood {

// The start of the messages of the checks on leaving a field.
namespace validation_message {
inline constexpr std::string_view maximum = " The maximum value allowed in this field is ";
inline constexpr std::string_view minimum = " The minimum value allowed in this field is ";
inline constexpr std::string_view month = "Invalid MONTH in date entered. Please re-enter.";
inline constexpr std::string_view day = "Invalid DAY in date entered.  Please re-enter.";
inline constexpr std::string_view date_range = "The date should be between ";
inline constexpr std::string_view date_range_and = " and ";
inline constexpr std::string_view checking_fields =
    "... Please WAIT A Moment While Checking Fields ...";
}  // namespace validation_message

// The outcome of a check: pass, or the message that explains the failure.
using CheckFailure = std::optional<std::string>;

// Checks a field's text by the field's type and limits: a number within minimum and
// maximum, a date with a valid month and day within its limits. Other types pass.
CheckFailure field_check_failure(const FieldDefinition& field, std::string_view text);

// The check of an "N" field: its value within minimum and maximum.
CheckFailure check_number(const FieldDefinition& field, std::string_view text);

// The check of a "D" field: nothing entered, or a valid month and day within the limits
// (unless both are 0).
CheckFailure check_date(const FieldDefinition& field, std::string_view stored);

// A date limit (a YYMMDD number) written as MM/DD/YY; a year below 10 keeps its leading 0.
std::string date_limit_text(float limit);

// Reports a rejected entry: a beep, the text centred on the message line in black on
// white, the cursor back in the field, and every key typed ahead discarded.
void show_field_message(Console& console, FormEngine& engine, std::string_view text);

// Checks field_text[field]; on failure shows the message and returns false.
bool validate_field(Console& console, FormEngine& engine, int field);

// The final pass: shows the wait text and checks fields 1 to field_count in order. Returns
// nothing when all pass, or the first failing field (left in current_field, its message
// on the message line).
std::optional<int> check_all_fields(Console& console, FormEngine& engine);

}  // namespace brantwood
