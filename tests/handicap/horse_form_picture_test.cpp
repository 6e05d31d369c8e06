// The form's own field records against the pictures it is drawn over: every field cell
// must be free of picture characters on both variants.
#include <gtest/gtest.h>

#include "driver/picture_library.h"
#include "forms/field_table.h"
#include "handicap/horse_form.h"

namespace brantwood {
namespace {

constexpr int horse_field_count = 17;

TEST(HorseFormPicture, NoPictureCharacterLiesUnderAFieldCell) {
  FieldTable table;
  load_field_table(table, horse_form_records, horse_field_count);
  const PictureLibrary library = PictureLibrary::load(embedded_pictures());
  for (const char* name : {"SPXSWC", "SPXSWM"}) {
    const Picture* picture = library.find(name);
    ASSERT_NE(picture, nullptr) << name;
    for (int field = 1; field <= horse_field_count; ++field) {
      const FieldDefinition& definition = table[field];
      for (int column = definition.column; column < definition.column + definition.length;
           ++column) {
        EXPECT_EQ(picture->cell(definition.row, column).character, ' ')
            << name << ", field " << field << " at row " << definition.row << ", column " << column;
      }
    }
  }
}

}  // namespace
}  // namespace brantwood
