/*
 * Checks how field_text_from_value turns a raw value into the text a field of a given type and
 * picture would hold, or into a FieldRejection. The refused and text_of helpers each call the
 * function on their own and take one side of its variant result. The parameterised suites group
 * the cases into plain texts, pictures with literals, numbers, one-letter answers and untypable
 * characters. A last test checks that type_value_into writes the same text into a string that
 * already held a longer one, and that it returns a verdict when it refuses.
 */
#include "forms/field_value_text.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "forms/field_admission.h"
#include "forms/form_session.h"

namespace brantwood {
namespace {

using namespace testing;

// Any field number does here, but it must come back unchanged as the rejection's resume_field.
constexpr int field_number = 3;

// A value typed into a field of this type and picture: the text it gives, or the message
// of its refusal.
struct ValueCase {
  const char* type;
  const char* picture;
  // The number of literal characters, such as ':' or '/', in the picture; it goes straight to
  // field_of.
  int literal_count;
  std::string value;
  std::string text;     // empty when refused
  std::string refusal;  // empty when accepted
};

// Returns the refusal message, or empty on acceptance, so an accepted case compares equal to its
// empty refusal. Every rejection must also resume at field_number and carry the 500, 1 tone; these
// are checked here once instead of in each case.
std::string refused(const ValueCase& c) {
  const FieldTextOrRejection result =
      field_text_from_value(field_of(c.type, c.picture, c.literal_count), field_number, c.value);
  if (const auto* rejection = std::get_if<FieldRejection>(&result)) {
    EXPECT_EQ(rejection->resume_field, field_number);
    EXPECT_EQ(rejection->tone, (Tone{500, 1})) << "the beep of a refused key";
    return rejection->message;
  }
  return {};
}

// Returns the accepted text, or empty when refused, the same convention as ValueCase::text.
std::string text_of(const ValueCase& c) {
  const FieldTextOrRejection result =
      field_text_from_value(field_of(c.type, c.picture, c.literal_count), field_number, c.value);
  const auto* text = std::get_if<std::string>(&result);
  return text == nullptr ? std::string() : *text;
}

class FieldTextFromValue : public ::testing::TestWithParam<ValueCase> {};

// Both sides are checked for every case, so an accepted case must also give no refusal, and a
// refused case must give no text.
TEST_P(FieldTextFromValue, TypesTheValueAsTheFormWould) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(text_of(c), c.text) << c.type << " " << c.picture << " '" << c.value << "'";
  EXPECT_EQ(refused(c), c.refusal) << c.type << " " << c.picture << " '" << c.value << "'";
}

// The shared messages as std::string, so the cases can hold them directly.
const std::string numeric_only(admission_message::numeric_only);
const std::string too_long(value_message::too_long);

// U upper-cases, L lower-cases and X keeps what was typed. Short values get trailing blanks up to
// the picture's length: "bold" in UUUUU gives "BOLD ", and a sixth character is too long.
INSTANTIATE_TEST_SUITE_P(Texts, FieldTextFromValue,
                         ::testing::Values(ValueCase{"C", "UUUUU", 0, "bold", "BOLD ", ""},
                                           ValueCase{"C", "UUUUU", 0, " ab  ", " AB  ",
                                                     ""},  // trailing blanks
                                           ValueCase{"C", "UUUUU", 0, "", "     ", ""},
                                           ValueCase{"C", "UUUUU", 0, "ruler", "RULER", ""},
                                           ValueCase{"C", "UUUUU", 0, "rulers", "", too_long},
                                           ValueCase{"C", "XXX", 0, "aB!", "aB!", ""},
                                           ValueCase{"C", "LL", 0, "AB", "ab", ""},
                                           // a text field's number picture takes a sign anywhere
                                           ValueCase{"C", "####", 0, "4-1", "4-1 ", ""},
                                           ValueCase{"C", "####", 0, "4x", "", numeric_only}));

// Literal positions come from the picture, whether or not the value types them: "471" in 88:8
// gives "47:1", and "47" gives "47: " with the literal in place. A literal typed in the wrong
// place, as in "4:71", is refused as a non-digit; it is not skipped.
INSTANTIATE_TEST_SUITE_P(
    Literals, FieldTextFromValue,
    ::testing::Values(ValueCase{"C", "88:8", 1, "47:1", "47:1", ""},
                      ValueCase{"C", "88:8", 1, "471", "47:1", ""},  // as typed
                      ValueCase{"C", "88:8", 1, "47", "47: ", ""},
                      ValueCase{"C", "88:8", 1, "4:71", "", numeric_only},
                      ValueCase{"C", "88:8", 1, "47:12", "", too_long},
                      ValueCase{"C", "8:88:8", 2, "1:12:3", "1:12:3", ""},
                      ValueCase{"C", "8:88:8", 2, "1123", "1:12:3", ""},
                      ValueCase{"C", "99/88", 1, "12/95", "12/95", ""},
                      ValueCase{"C", "99/88", 1, " 9/9x", "", numeric_only},
                      ValueCase{"D", "99/99/99", 2, "123195", "12/31/95", ""},
                      ValueCase{"D", "99/99/99", 2, "1a", "",
                                std::string(admission_message::numeric_or_blank)}));

// Number fields drop surrounding blanks and right-align: " 85 " in ### gives " 85". A picture with
// a point fills in the decimals, so "7" in ##.# gives " 7.0". More decimals than the picture
// holds, or any point where it has none, count as too long. A sign after the digits, as in "5-",
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FieldTextFromValue,
    ::testing::Values(
        ValueCase{"N", "###", 0, "85", " 85", ""}, ValueCase{"N", "###", 0, " 85 ", " 85", ""},
        ValueCase{"N", "###", 0, "150", "150", ""}, ValueCase{"N", "###", 0, "-5", " -5", ""},
        ValueCase{"N", "###", 0, "", "  0", ""},  // an empty number is 0
        ValueCase{"N", "###", 0, "1000", "", too_long},
        ValueCase{"N", "###", 0, "5-", "", numeric_only},
        ValueCase{"N", "###", 0, "8a", "", numeric_only},
        ValueCase{"N", "###", 0, "1 2", "", numeric_only},
        ValueCase{"N", "###", 0, "8.5", "", too_long},  // no room for decimals
        ValueCase{"N", "##.#", 0, "12.5", "12.5", ""}, ValueCase{"N", "##.#", 0, "7", " 7.0", ""},
        ValueCase{"N", "##.#", 0, "1.25", "", too_long},
        ValueCase{"N", "##.#", 0, "123", "", too_long},
        ValueCase{"N", "##.#", 0, "1..", "", numeric_only}));

// One-letter answer fields upper-case what they accept. A wrong letter gets the message of that
// field type, and a second letter is too long even when both letters are valid answers.
INSTANTIATE_TEST_SUITE_P(
    Answers, FieldTextFromValue,
    ::testing::Values(ValueCase{"Y", "U", 0, "y", "Y", ""}, ValueCase{"Y", "U", 0, "N", "N", ""},
                      ValueCase{"Y", "U", 0, "x", "", std::string(admission_message::yes_or_no)},
                      ValueCase{"Y", "U", 0, "YN", "", too_long},
                      ValueCase{"M", "U", 0, "f", "F", ""},
                      ValueCase{"M", "U", 0, "n", "",
                                std::string(admission_message::male_or_female)}));

// No key types a control character or a letter outside ASCII.
INSTANTIATE_TEST_SUITE_P(Untypable, FieldTextFromValue,
                         ::testing::Values(ValueCase{"C", "XXXXX", 0, "a\tb", "",
                                                     std::string(value_message::untypable)},
                                           ValueCase{"C", "XXXXXXXX", 0, "Se\xc3\xb1or", "",
                                                     std::string(value_message::untypable)},
                                           ValueCase{"N", "###", 0, std::string("1\0", 2), "",
                                                     std::string(value_message::untypable)}));

// Typing into a string that held another field's text leaves nothing of that text.
TEST(TypeValueInto, GivesTheSameTextInAStringInUse) {
  const struct {
    const char* type;
    const char* picture;
    int literal_count;
    const char* value;
  } cases[] = {
      {"N", "###", 0, "85"},   {"N", "##.#", 0, "7"}, {"C", "88:8", 1, "471"},
      {"C", "UUUUU", 0, "ab"}, {"Y", "U", 0, "y"},
  };
  // This starts longer than any result, so a leftover character from it would show in the
  // comparison.
  std::string text = "a much longer text from before";
  // The same string carries each case's text into the next case.
  for (const auto& c : cases) {
    const FieldDefinition field = field_of(c.type, c.picture, c.literal_count);
    // A nullopt verdict means the value was accepted; the text is then compared with what
    // field_text_from_value gives for the same value.
    ASSERT_EQ(type_value_into(field, field_number, c.value, text), std::nullopt) << c.value;
    EXPECT_EQ(text, std::get<std::string>(field_text_from_value(field, field_number, c.value)))
        << c.picture << " '" << c.value << "'";
  }
  // On refusal only the verdict is checked, not what the string holds afterwards.
  const FieldVerdict refusal = type_value_into(field_of("N", "###", 0), field_number, "1000", text);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->message, too_long);
}

}  // namespace
}  // namespace brantwood
