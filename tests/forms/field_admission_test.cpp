/*
 * Tests admit_character, which decides whether a typed character may go into a field at a cursor
 * position, and in what form. The field type decides first: number, date, sex and yes/no fields
 * have their own rules. Only text fields go by the picture character under the cursor. A rejected
 * character carries one of the admission_message texts. A picture character with no editing
 * meaning under the cursor throws an internal ProgramError.
 */
#include "forms/field_admission.h"

#include <gtest/gtest.h>

#include "forms/form_session.h"
#include "screen/program_error.h"

namespace brantwood {
namespace {

namespace message = admission_message;

using testing::field_of;

// A stored value of '\0' marks a rejection. So the character is checked only for admitted cases
// and the message only for rejected ones.
struct AdmissionCase {
  const char* type;
  const char* picture;
  const char* text;
  int cursor_pos;
  char typed;
  char stored;  // '\0' when rejected
  std::string_view message;
};

TEST(AdmitCharacter, JudgesByTypeAndPicture) {
  // Positions are 1-based: "  5" at 3 has two blanks to the left, so a sign is admitted. "1 5" at
  // 3 has a digit to the left, so it is refused.
  const AdmissionCase cases[] = {
      // Number fields: digits anywhere; sign and blank only with blanks to the left.
      {"N", "###", "100", 3, '7', '7', {}},
      {"N", "###", "100", 3, '-', '\0', message::numeric_only},
      {"N", "###", "  5", 3, '-', '-', {}},
      {"N", "###", "  5", 3, '+', '+', {}},
      {"N", "###", "  5", 3, ' ', ' ', {}},
      {"N", "###", "1 5", 3, ' ', '\0', message::numeric_only},
      {"N", "###", "999", 1, '-', '-', {}},  // nothing stands left of position 1
      {"N", "###", "  5", 3, 'a', '\0', message::numeric_only},
      {"N", "UUU", "  5", 3, 'a', '\0', message::numeric_only},  // the type decides
      // Date fields.
      {"D", "99/99/99", "  /  /  ", 1, '1', '1', {}},
      {"D", "99/99/99", "  /  /  ", 1, ' ', ' ', {}},
      {"D", "99/99/99", "  /  /  ", 1, '-', '\0', message::numeric_or_blank},
      // Sex and yes/no fields raise the letter.
      {"M", "U", " ", 1, 'm', 'M', {}},
      {"M", "U", " ", 1, 'f', 'F', {}},
      {"M", "U", " ", 1, 'F', 'F', {}},
      {"M", "U", " ", 1, 'x', '\0', message::male_or_female},
      {"Y", "U", " ", 1, 'y', 'Y', {}},
      {"Y", "U", " ", 1, 'n', 'N', {}},
      {"Y", "U", " ", 1, 'x', '\0', message::yes_or_no},
      // Text fields go by the picture character at the cursor.
      {"C", "U", " ", 1, 'a', 'A', {}},
      {"C", "U", " ", 1, '%', '%', {}},
      {"C", "L", " ", 1, 'Q', 'q', {}},
      {"C", "L", " ", 1, 'q', 'q', {}},
      {"C", "X", " ", 1, 'q', 'q', {}},
      {"C", "X", " ", 1, 'Q', 'Q', {}},
      {"C", "##", "12", 2, '-', '-', {}},  // signs anywhere in a text field
      {"C", "##", "12", 2, '5', '5', {}},
      {"C", "##", "12", 2, '.', '\0', message::numeric_only},
      {"C", "88:8", "00:0", 2, '4', '4', {}},
      {"C", "88:8", "00:0", 2, ' ', '\0', message::numeric_only},
      {"C", "99/88", "  /  ", 1, ' ', ' ', {}},
      {"C", "99/88", "  /  ", 1, 'x', '\0', message::numeric_or_blank},
  };
  for (const AdmissionCase& c : cases) {
    const Admission admission =
        admit_character(field_of(c.type, c.picture), c.text, c.cursor_pos, c.typed);
    // Describes the case in every failure report, since one loop runs all cases.
    const std::string where = std::string(c.type) + " " + c.picture + " '" + c.text + "' at " +
                              std::to_string(c.cursor_pos) + " typing " + c.typed;
    EXPECT_EQ(admission.admitted, c.stored != '\0') << where;
    if (admission.admitted) {
      EXPECT_EQ(admission.character, c.stored) << where;
    } else {
      EXPECT_EQ(admission.message, c.message) << where;
    }
  }
}

TEST(AdmitCharacter, EveryLetterIsLoweredAtAnLPosition) {
  // Checks all 26 capitals, each lowered by its offset from 'A'.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    EXPECT_EQ(admit_character(field_of("C", "L"), " ", 1, letter).character,
              static_cast<char>(letter - 'A' + 'a'));
  }
}

TEST(AdmitCharacter, ABrokenPictureUnderTheCursorIsAnInternalError) {
  try {
    // Position 2 of "8:88:8" is the literal ':', which has no editing meaning, so the call throws
    // with a fixed message.
    admit_character(field_of("C", "8:88:8"), "0:00:0", 2, '1');
    FAIL() << "a literal under the cursor was accepted";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.code(), error_code::internal_error);
    EXPECT_STREQ(error.what(), "EDIT PICTURE TYPE : NOT FOUND");
  }
}

}  // namespace
}  // namespace brantwood
