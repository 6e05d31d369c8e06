#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/field_table.h"
#include "forms/field_verdict.h"
#include "forms/form_engine.h"
#include "screen/console.h"
#include "screen/display_settings.h"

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

// The short beep of a refused character and of a field outside its type's limits.
inline constexpr Tone field_beep{500, 1};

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

// The verdict on field_text[field] by its type and limits: a refusal carries the message
// of field_check_failure and the field beep, and editing resumes in that field.
FieldVerdict check_field_text(const FieldTable& table, const FieldTexts& field_text, int field);

// The same verdict on the text of field number `field`, defined by definition.
FieldVerdict check_field_text(const FieldDefinition& definition, int field, std::string_view text);

// The final pass's verdict: the refusal of the first of fields 1 to field_count whose text
// does not pass check_field_text, or nothing when all pass.
FieldVerdict check_every_field(const FieldTable& table, const FieldTexts& field_text);

// Reports a refused entry: its tone, then the whole message line blanked in the form's
// colours and the message centred on it in black on white, editing moved to its resume
// field with the cursor back in it at cursor_col(engine), and every key typed ahead
// discarded. The message stays until the editor's next key.
void show_field_rejection(Console& console, const DisplaySettings& settings, FormEngine& engine,
                          const FieldRejection& rejection);

// Reports a refused entry in current_field with the field beep, as show_field_rejection.
void show_field_message(Console& console, const DisplaySettings& settings, FormEngine& engine,
                        std::string_view text);

// Wipes a shown field message off the message line, which is left blank in the form's
// colours with the cursor hidden.
void wipe_field_message(Console& console, const DisplaySettings& settings, MessageState& message);

// Checks field_text[field]; on failure shows the message and returns false.
bool validate_field(Console& console, const DisplaySettings& settings, FormEngine& engine,
                    int field);

// The final pass: shows the wait text and checks fields 1 to field_count in order. Returns
// nothing when all pass (current_field is then the last field), or the first failing field
// (left in current_field, its message alone on the message line).
std::optional<int> check_all_fields(Console& console, const DisplaySettings& settings,
                                    FormEngine& engine);

}  // namespace brantwood
