#include "forms/field_value_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/field_validation.h"
#include "forms/field_value_text.h"
#include "forms/form_session.h"
#include "text/number_text.h"

namespace brantwood {
namespace {

using namespace testing;

// What typing the value into the field and leaving it gives without any memory.
TypedValue typed_afresh(const FieldDefinition& definition, int field, std::string_view value) {
  TypedValue typed;
  typed.refusal = type_value_into(definition, field, value, typed.text);
  if (!typed.refusal) {
    typed.refusal = check_field_text(definition, field, typed.text);
  }
  if (!typed.refusal && definition.is_number()) {
    typed.number = text_to_number(typed.text);
  }
  return typed;
}

void expect_same_outcome(const TypedOutcome& remembered, const TypedValue& afresh,
                         std::string_view value) {
  const FieldVerdict refusal =
      remembered.refusal != nullptr ? FieldVerdict(*remembered.refusal) : std::nullopt;
  EXPECT_EQ(refusal, afresh.refusal) << '"' << value << '"';
  if (!afresh.refusal) {
    EXPECT_EQ(remembered.text, afresh.text) << '"' << value << '"';
    EXPECT_EQ(remembered.number, afresh.number) << '"' << value << '"';
  }
}

// Types every value into each field (numbered from 1) through one memory, twice: the
// first time typed, the second from memory; both times it must give what typing afresh
// gives, whatever the other fields were given.
void expect_remembered_as_typed(const std::vector<FieldDefinition>& fields,
                                const std::vector<std::string>& values) {
  FieldValueMemory memory;
  for (int round = 1; round <= 2; ++round) {
    for (const std::string& value : values) {
      for (std::size_t index = 0; index < fields.size(); ++index) {
        const int field = static_cast<int>(index) + 1;
        SCOPED_TRACE("round " + std::to_string(round) + ", field " + std::to_string(field));
        expect_same_outcome(memory.type_value(fields[index], field, value),
                            typed_afresh(fields[index], field, value), value);
      }
    }
  }
}

// Each value meets a number field and a time field, twice: the second time from memory.
// The same text in two fields must not share an outcome ("12" is a number in one and an
// unfinished time in the other).
TEST(FieldValueMemory, GivesWhatTypingAndLeavingGiveTheFirstTimeAndAfter) {
  FieldDefinition number = field_of("N", "###");
  number.minimum = 1;
  number.maximum = 150;
  const FieldDefinition time = field_of("C", "8:88:8", 2);
  const std::vector<std::string> values = {"12", "-5",  "1:12:3", "11234", "1000", "151",    "a",
                                           "",   " 7 ", "0",      "-0",    "1.5",  "1:1x:3", "\t"};
  expect_remembered_as_typed({number, time}, values);
}

// Values short and long, met again after the field's table of values has grown several
// times: values that differ in a single character or only in length keep their own outcome.
TEST(FieldValueMemory, KeepsEachValuesOwnOutcomeAsTheFieldFillsUp) {
  FieldDefinition number = field_of("N", "####");
  number.minimum = 0;
  number.maximum = 400;
  const FieldDefinition name = field_of("C", "UUUUUUUUUUUUUUUUUUUU");
  std::vector<std::string> values = {std::string("7\0", 2), "1234567", "12345678", "aaaa", "aaaaa"};
  // Every value of up to seven letters a and b: values alike but for a character or two.
  for (std::size_t length = 1; length <= 7; ++length) {
    for (std::size_t bits = 0; bits < (std::size_t{1} << length); ++bits) {
      std::string value;
      for (std::size_t index = 0; index < length; ++index) {
        value.push_back((bits >> index & 1) != 0 ? 'b' : 'a');
      }
      values.push_back(value);
    }
  }
  // Values of every length up to eight, and each of them with one character changed.
  for (std::size_t length = 1; length <= 8; ++length) {
    const std::string value = std::string("abcdefgh").substr(0, length);
    values.push_back(value);
    for (std::size_t changed = 0; changed < length; ++changed) {
      values.push_back(value);
      values.back()[changed] = 'z';
    }
  }
  for (int value = 0; value < 200; ++value) {
    values.push_back(std::to_string(value));
    values.push_back(std::to_string(value) + " ");
    values.push_back("horse number " + std::to_string(value));
  }
  expect_remembered_as_typed({number, name}, values);
}

// Fields of seven, eight and nine characters, whose texts fall either side of the length
// a remembered outcome keeps beside its value: short values met again give their own text,
// blanks and all.
TEST(FieldValueMemory, GivesTheWholeTextOfFieldsAroundEightCharacters) {
  const std::vector<FieldDefinition> fields = {field_of("C", "UUUUUUU"), field_of("C", "UUUUUUUU"),
                                               field_of("C", "UUUUUUUUU"),
                                               field_of("C", "8:88:8888")};
  const std::vector<std::string> values = {"a", " b ", "abcdefg", "1:12:3", "9", "", "a\x7f"};
  expect_remembered_as_typed(fields, values);
}

// A field whose memory is full still types every value, new or old, as typing does.
TEST(FieldValueMemory, TypesValuesAfreshOnceAFieldIsFull) {
  const FieldDefinition name = field_of("C", "UUUUUUUUUU");
  FieldValueMemory memory;
  for (std::size_t index = 0; index < FieldValueMemory::remembered_per_field; ++index) {
    memory.type_value(name, 1, "h" + std::to_string(index));
  }
  for (const std::string value : {"new one", "h3", "far too long a name", "h\x01"}) {
    expect_same_outcome(memory.type_value(name, 1, value), typed_afresh(name, 1, value), value);
  }
}

}  // namespace
}  // namespace brantwood
