/*
 * Checks the order form's fourteen field records and how values move between an OrderValues and
 * the field texts. The first test loads order_form_records into a FieldTable and compares each
 * field's place, length, type, picture, literal count and colours with a table. The second runs
 * set_defaults and then load_values, and passes each text through normalise_field_text to see what
 * a new order shows. The third stores texts with store_values, reads the members directly, then
 * loads them back, expecting the same text both ways.
 */
#include "orderform/order_form.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/field_format.h"
#include "forms/field_table.h"
#include "forms/field_type.h"

namespace brantwood {
namespace {

// Fields are numbered from 1, so table and text entries 1 to 14 are used, and expected rows 0 to
// 13 match them.
constexpr int order_field_count = 14;

TEST(OrderFormRecords, DescribeTheFourteenFields) {
  FieldTable table;
  load_field_table(table, order_form_records, order_field_count);
  const struct {
    int column, row, length;
    FieldType type;
    std::string picture;
    int literal_count;
  } expected[order_field_count] = {
      {15, 11, 35, FieldType::text, std::string(35, 'U'), 0},  // buyer_name
      {15, 12, 35, FieldType::text, std::string(35, 'U'), 0},  // address_line_1
      {15, 13, 35, FieldType::text, std::string(35, 'U'), 0},  // address_line_2
      {15, 14, 28, FieldType::text, std::string(28, 'U'), 0},  // city
      {58, 14, 3, FieldType::text, "UUU", 0},                  // state_code
      {68, 14, 7, FieldType::text, "UUUUUUU", 0},              // zip_code
      {45, 16, 1, FieldType::yes_no, "U", 0},                  // pay_by_check
      {70, 16, 1, FieldType::yes_no, "U", 0},                  // pay_by_card
      {30, 18, 1, FieldType::text, "U", 0},                    // card_type
      {37, 18, 19, FieldType::text, std::string(19, '#'), 0},  // card_number
      {70, 18, 5, FieldType::text, "99/88", 1},                // card_expiry
      {20, 21, 1, FieldType::yes_no, "U", 0},                  // order_product_1
      {20, 22, 1, FieldType::yes_no, "U", 0},                  // order_product_2
      {20, 23, 1, FieldType::yes_no, "U", 0},                  // order_product_3
  };
  for (int field = 1; field <= order_field_count; ++field) {
    const FieldDefinition& actual = table[field];
    const auto& want = expected[field - 1];
    SCOPED_TRACE("field " + std::to_string(field));
    EXPECT_EQ(actual.column, want.column);
    EXPECT_EQ(actual.row, want.row);
    EXPECT_EQ(actual.length, want.length);
    EXPECT_EQ(actual.field_type, want.type);
    EXPECT_EQ(actual.picture, want.picture);
    // All fourteen fields share these values, so the table leaves them out: no minimum or maximum,
    // foreground 0 on background 7.
    EXPECT_EQ(actual.minimum, 0);
    EXPECT_EQ(actual.maximum, 0);
    EXPECT_EQ(actual.field_fg, 0);
    EXPECT_EQ(actual.field_bg, 7);
    // Only card_expiry expects one literal in its picture; every other field expects none.
    EXPECT_EQ(actual.literal_count, want.literal_count);
  }
}

TEST(OrderFormValues, DefaultsLoadIntoTheFieldsAndNormaliseAsANewOrder) {
  OrderValues values;
  // A leftover name must not survive set_defaults, because field 1 is expected to normalise to 35
  // blanks.
  values.buyer_name = "LEFT OVER";
  OrderForm form(values);
  form.set_defaults();
  FieldTexts text;
  form.load_values(text);

  FieldTable table;
  load_field_table(table, order_form_records, order_field_count);
  const char* shown[order_field_count] = {"",  "", "", "",      "",  "",  "Y",
                                          "N", "", "", "  /  ", "Y", "N", "N"};
  for (int field = 1; field <= order_field_count; ++field) {
    // Each expected text is padded with blanks to the field's length before comparing. For
    // example, field 1 "" becomes 35 blanks, and field 11 "  /  " already has length 5.
    const std::string normalised = normalise_field_text(table[field], text[field]);
    std::string want = shown[field - 1];
    want.resize(static_cast<std::size_t>(table[field].length), ' ');
    EXPECT_EQ(normalised, want) << "field " << field;
  }
}

TEST(OrderFormValues, StoreTakesEachFieldTextBackUnchanged) {
  OrderValues values;
  OrderForm form(values);
  FieldTexts text;
  for (int field = 1; field <= order_field_count; ++field) {
    // Each text ends in two blanks, for example "text 3  ". This proves store_values and
    // load_values keep trailing blanks rather than trimming them.
    text[field] = "text " + std::to_string(field) + "  ";
  }
  form.store_values(text);
  // The members are listed in field order, so stored[field - 1] is where field's text must land.
  const std::string* stored[order_field_count] = {&values.buyer_name,      &values.address_line_1,
                                                  &values.address_line_2,  &values.city,
                                                  &values.state_code,      &values.zip_code,
                                                  &values.pay_by_check,    &values.pay_by_card,
                                                  &values.card_type,       &values.card_number,
                                                  &values.card_expiry,     &values.order_product_1,
                                                  &values.order_product_2, &values.order_product_3};
  for (int field = 1; field <= order_field_count; ++field) {
    EXPECT_EQ(*stored[field - 1], text[field]) << "field " << field;
  }
  // A fresh FieldTexts is used so that the reloaded texts can only come from the stored values.
  FieldTexts reloaded;
  form.load_values(reloaded);
  for (int field = 1; field <= order_field_count; ++field) {
    EXPECT_EQ(reloaded[field], text[field]) << "field " << field;
  }
}

}  // namespace
}  // namespace brantwood
