#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "forms/field_table.h"
#include "forms/field_verdict.h"

namespace brantwood {

// The messages of a value that cannot be typed into its field at all.
namespace value_message {
inline constexpr std::string_view too_long = " The value does not fit into this field ";
inline constexpr std::string_view untypable =
    " The value holds a character that cannot be typed here ";
}  // namespace value_message

// A field's text, or why the field refuses the value it was made from.
using FieldTextOrRejection = std::variant<std::string, FieldRejection>;

// The text field number `field` (defined by `definition`) holds once the value, written as
// the form shows it ("47:1", "1:12:3", "85", "M", "BOLD RULER"), is typed into it: a
// number right-aligned on its units position, a text placed position by position with the
// picture's literals in place (a value may give or leave out each literal), blanks after
// it. Every character goes through the same admission as a typed one, so letters change
// case as typing changes them and a character the field refuses is refused with the
// field's own message and the field beep. A value longer than the field, a number with
// more digits or decimals than its picture, and a character no key types (a control
// character, anything outside ASCII) are refused with the messages above. A number's
// surrounding blanks and a text's trailing blanks are ignored; an empty number is 0.
FieldTextOrRejection field_text_from_value(const FieldDefinition& definition, int field,
                                           std::string_view value);

// The same, for a caller that types many values: the field's text goes into text, whose
// storage is reused, and the refusal, if any, is returned (text is then unspecified).
FieldVerdict type_value_into(const FieldDefinition& definition, int field, std::string_view value,
                             std::string& text);

}  // namespace brantwood
