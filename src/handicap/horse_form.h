#pragma once

#include <optional>
#include <string_view>

#include "forms/field_table.h"
#include "forms/form_behaviour.h"
#include "handicap/horse_entry.h"

namespace brantwood {

// The horse entry form's seventeen field records, one per line, in field order.
extern const std::string_view horse_form_records;

// The horse entry form's field table as both screen variants load it, read from
// horse_form_records on the first call.
const FieldTable& horse_field_table();

// The horse entry form: its value routines over the horse entry, and its after-field
// hooks (the help of the field reached, the check of the field left).
class HorseForm : public FormBehaviour {
 public:
  explicit HorseForm(HorseEntry& entry) : entry_(entry) {}

  void set_defaults() override;
  void load_values(FieldTexts& field_text) const override;
  void store_values(const FieldTexts& field_text) override;
  std::optional<int> after_field(const FormContext& form) override;

 private:
  HorseEntry& entry_;
};

}  // namespace brantwood
