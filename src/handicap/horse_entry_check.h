#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "forms/field_texts.h"
#include "forms/field_value_memory.h"
#include "handicap/horse_entry.h"

namespace brantwood {

// Why a horse entry was refused without a screen: the field whose check refused it (1 to
// 17), that field's name (horse_field_name) and the message the form shows for it, blanks
// included.
struct EntryRejection {
  int field = 0;
  std::string_view field_name;
  std::string message;
  bool operator==(const EntryRejection&) const = default;
};

// The entry a check accepted, or why it refused it.
using HorseEntryVerdict = std::variant<HorseEntry, EntryRejection>;

// The field's text, or why the field refuses the value.
using HorseFieldText = std::variant<std::string, EntryRejection>;

// Runs on the seventeen field texts every check a typed entry meets on its way to the
// review, with no console: each text not as long as its field normalised as the form
// shows it (a text of the right length is taken as the form holds it, as the editor takes
// it), then field by field in form order the check of the field's type and limits and the
// form's own check of that field, which sees every other field's text as the form would.
// Returns the first refusal,
// or the entry the form stores from these texts. A check that sends the user back to
// another field (the winner and lengths check resumes at the won-last-race answer) still
// names the field whose check refused.
HorseEntryVerdict check_horse_entry(const FieldTexts& field_text);

// The text of horse form field 1 to 17 once the value, written as the form shows it
// ("47:1", "1:12:3", "M", "Y", "85", "BOLD RULER"), is typed in (field_text_from_value
// with the form's own field definition), or why the field refuses it. Any other field
// number throws ProgramError (internal error).
HorseFieldText horse_field_text(int field, std::string_view value);

// The values of the horse form's seventeen fields, in field order, written as the form
// shows them.
inline constexpr std::size_t horse_value_count = 17;
using HorseValues = std::array<std::string_view, horse_value_count>;

// A horse whose values come from elsewhere (a file) met as if typed: field by field in form
// order, each value typed into its field (horse_field_text) and the field checked as the
// form checks it when it is left (its type and limits, then the form's own check). The
// first refusal is returned, naming the field whose check refused; when every field
// passes, entry holds what the form stores and nothing is returned. texts receives the
// field texts; the storage of both texts and entry is reused from one horse to the next.
std::optional<EntryRejection> check_horse_values(const HorseValues& values, FieldTexts& texts,
                                                 HorseEntry& entry);

// The same for horse after horse: what typing each value and checking its field by its type
// and limits gave is remembered in memory (kept for the horse form alone), so that a value
// met again is not typed and checked again; the form's own checks, which look at other
// fields too, run for every horse.
std::optional<EntryRejection> check_horse_values(const HorseValues& values, FieldTexts& texts,
                                                 HorseEntry& entry, FieldValueMemory& memory);

// The texts of a new horse's fields, as the form shows them before anything is typed.
FieldTexts default_horse_field_texts();

}  // namespace brantwood
