/*
 * Checks field texts when a field is left and in a final pass over the whole form, and shows any
 * refusal on the message line. check_number and check_date are the per-type checks;
 * field_check_failure reaches them through rules_of(...).check, and check_field_text wraps a
 * failure into a FieldRejection that resumes at that field with field_beep. check_every_field
 * stops at the first refusal. validate_field and check_all_fields pass a refusal to
 * show_field_rejection, which makes the refused field current and sets message_shown;
 * wipe_field_message clears that flag and the line.
 */
#include "forms/field_validation.h"

#include <algorithm>
#include <array>
#include <utility>

#include "forms/field_type_rules.h"
#include "forms/form_warning.h"
#include "screen/colors.h"
#include "text/number_text.h"

namespace brantwood {
namespace {

// The wait text starts at this fixed column, unlike a rejection message, which is centred.
constexpr int checking_fields_column = 15;
// A date field with nothing typed holds blanks and its two slashes, and check_date passes it.
constexpr std::string_view empty_date = "  /  /  ";
constexpr int date_length = 8;  // MM/DD/YY
constexpr int date_number_digits = 6;
constexpr float days_per_month_bound = 32;  // a day of 32 or more is never valid
constexpr std::array<std::string_view, 12> months = {"01", "02", "03", "04", "05", "06",
                                                     "07", "08", "09", "10", "11", "12"};

}  // namespace

// Both comparisons are strict, so a value equal to a limit passes; the maximum is tested first, so
// it is the one reported when a value exceeds both.
CheckFailure check_number(const FieldDefinition& field, std::string_view text) {
  const float value = text_to_number(text);
  if (value > field.maximum) {
    return std::string(validation_message::maximum) + number_to_text(field.maximum);
  }
  if (value < field.minimum) {
    return std::string(validation_message::minimum) + number_to_text(field.minimum);
  }
  return std::nullopt;
}

namespace {

std::string range_message(float low, float high) {
  return std::string(validation_message::date_range) + date_limit_text(low) +
         std::string(validation_message::date_range_and) + date_limit_text(high);
}

}  // namespace

CheckFailure check_date(const FieldDefinition& field, std::string_view stored) {
  std::string text(stored);
  // Padding to eight characters keeps the substr calls below in range for a shorter stored text; a
  // longer one is cut to its first eight.
  text.resize(date_length, ' ');  // the positions below are fixed
  if (text == empty_date) {
    return std::nullopt;
  }
  const std::string month = text.substr(0, 2);
  const std::string day = text.substr(3, 2);
  // The date becomes a YYMMDD number for comparing with the limits, so 12/25/07 gives the text
  // 071225.
  const float date_number = text_to_number(text.substr(6, 2) + month + day);
  // The months list holds only two-digit forms, so a month such as " 1" or "13" is refused.
  if (std::find(months.begin(), months.end(), month) == months.end()) {
    return std::string(validation_message::month);
  }
  const float day_value = text_to_number(day);
  // A blank in the day, as in " 5", fails before its value is looked at; 00, and 32 or more, fail
  // by value.
  if (day.find(' ') != std::string::npos || day_value <= 0 || day_value >= days_per_month_bound) {
    return std::string(validation_message::day);
  }
  // Both limits at 0 means the field has no date range.
  if (field.minimum == 0 && field.maximum == 0) {
    return std::nullopt;
  }
  // Reversed limits describe the range from the maximum up to the minimum, and the
  // message names them in that order.
  const bool reversed = field.maximum < field.minimum;
  const float low = reversed ? field.maximum : field.minimum;
  const float high = reversed ? field.minimum : field.maximum;
  // The limits are inclusive: a date equal to either one passes.
  if (date_number < low || date_number > high) {
    return range_message(low, high);
  }
  return std::nullopt;
}

namespace {

int message_column(std::string_view text) {
  // The column is (screen_columns + 1 - length) / 2, rounded half to even; on an 80-column screen
  // a 47-character message starts at column 17. A message wider than the screen starts at column
  // 1.
  const double centred =
      round_half_even((screen_columns + 1 - static_cast<double>(text.size())) / 2);
  return std::max(1, static_cast<int>(centred));
}

void discard_typed_ahead(Console& console) {
  // Keys are read until poll_key returns an empty one, so nothing typed before the message
  // appeared reaches the editor afterwards.
  while (!console.poll_key().empty()) {
  }
}

}  // namespace

std::string date_limit_text(float limit) {
  // When number_to_text writes 71225 as " 71225", the digits are padded to " 071225", and the
  // result is "12/25/07".
  std::string text = number_to_text(limit);
  // A year below 10 would lose its leading zero; keep six digits so the text is MM/DD/YY.
  const std::string digits = text.substr(1);
  if (text.front() == ' ' && digits.size() < date_number_digits &&
      digits.find_first_not_of("0123456789") == std::string::npos) {
    text = " " + std::string(date_number_digits - digits.size(), '0') + digits;
  }
  // Padding to seven characters keeps the three substr calls in range for a short or unexpected
  // text.
  text.resize(std::max<std::size_t>(text.size(), date_number_digits + 1), ' ');
  return text.substr(3, 2) + "/" + text.substr(text.size() - 2) + "/" + text.substr(1, 2);
}

CheckFailure field_check_failure(const FieldDefinition& field, std::string_view text) {
  // Text and one-letter types pass here through always_passes.
  return rules_of(field.field_type).check(field, text);
}

FieldVerdict check_field_text(const FieldTable& table, const FieldTexts& field_text, int field) {
  return check_field_text(table[field], field, field_text[field]);
}

FieldVerdict check_field_text(const FieldDefinition& definition, int field, std::string_view text) {
  CheckFailure failure = field_check_failure(definition, text);
  if (!failure) {
    return std::nullopt;
  }
  return FieldRejection{field, std::move(*failure), field_beep};
}

FieldVerdict check_every_field(const FieldTable& table, const FieldTexts& field_text) {
  // Fields are checked in number order, so the lowest-numbered failing field is the one reported;
  // fields past field_count are not checked.
  for (int field = 1; field <= table.field_count; ++field) {
    if (FieldVerdict verdict = check_field_text(table, field_text, field)) {
      return verdict;
    }
  }
  return std::nullopt;
}

void show_field_rejection(Console& console, const DisplaySettings& settings, FormEngine& engine,
                          const FieldRejection& rejection) {
  engine.message.message_shown = true;
  // The refused field becomes current before the cursor is placed in it further down.
  engine.editor.current_field = rejection.resume_field;
  console.tone(rejection.tone.hertz, rejection.tone.ticks);
  // A shorter message must not leave the ends of the text it replaces (the final pass's
  // wait text) standing beside it.
  blank_message_line(console, settings);
  console.place_cursor(message_row, message_column(rejection.message), false);
  // The message is black on light grey, the reverse of the wait text's colours.
  console.set_colors(pc_color::black, pc_color::light_grey);
  console.write_text(rejection.message);
  const FieldDefinition& field = engine.field_table[rejection.resume_field];
  console.place_cursor(field.row, cursor_col(engine), true);
  discard_typed_ahead(console);
}

void show_field_message(Console& console, const DisplaySettings& settings, FormEngine& engine,
                        std::string_view text) {
  // The resume field is the current field, so editing stays where it is while the beep sounds and
  // the message shows.
  show_field_rejection(console, settings, engine,
                       FieldRejection{engine.editor.current_field, std::string(text), field_beep});
}

void wipe_field_message(Console& console, const DisplaySettings& settings, MessageState& message) {
  message.message_shown = false;
  blank_message_line(console, settings);
  // The cursor is parked at column 1 of the message line with its visibility flag off.
  console.place_cursor(message_row, 1, false);
}

bool validate_field(Console& console, const DisplaySettings& settings, FormEngine& engine,
                    int field) {
  const FieldVerdict verdict = check_field_text(engine.field_table, engine.field_text, field);
  if (verdict) {
    show_field_rejection(console, settings, engine, *verdict);
    return false;
  }
  return true;
}

std::optional<int> check_all_fields(Console& console, const DisplaySettings& settings,
                                    FormEngine& engine) {
  blank_message_line(console, settings);
  console.set_colors(pc_color::light_grey, pc_color::black);
  // The wait text is shown before the pass so it stands while fields are checked; a refusal blanks
  // the line before its own message appears.
  console.place_cursor(message_row, checking_fields_column);
  console.write_text(validation_message::checking_fields);
  const FieldVerdict verdict = check_every_field(engine.field_table, engine.field_text);
  if (!verdict) {
    // When every field passes, editing is left on the last field.
    engine.editor.current_field = engine.field_table.field_count;
    return std::nullopt;
  }
  show_field_rejection(console, settings, engine, *verdict);
  return verdict->resume_field;
}

}  // namespace brantwood
