#pragma once

#include <optional>
#include <string_view>

#include "forms/form_behaviour.h"
#include "handicap/horse_entry.h"

namespace brantwood {

// The horse entry form's seventeen field records, one per line, in field order.
extern const std::string_view horse_form_records;

// The horse entry form: its value routines over the horse entry, and its after-field
// hooks (the help of the field reached, the check of the field left).
class HorseForm : public FormBehaviour {
 public:
  explicit HorseForm(HorseEntry& entry) : entry_(entry) {}

  void set_defaults() override;
  void load_values(FieldTexts& field_text) const override;
  void store_values(const FieldTexts& field_text) override;
  std::optional<int> after_field(FormContext& form) override;

 private:
  HorseEntry& entry_;
};

}  // namespace brantwood
