#pragma once

#include <optional>

#include "forms/field_texts.h"

namespace brantwood {

struct FormContext;  // forms/form_context.h: what an after-field hook may read and write

// What a form adds to the engine: its value routines and its after-field hooks. Both screen
// variants of a form share one behaviour.
class FormBehaviour {
 public:
  virtual ~FormBehaviour() = default;
  // Puts the form's defaults into its typed values (a new horse, a new order).
  virtual void set_defaults() = 0;
  // Turns the typed values into field texts, field i from value i.
  virtual void load_values(FieldTexts& field_text) const = 0;
  // Turns the accepted field texts back into the typed values.
  virtual void store_values(const FieldTexts& field_text) = 0;
  // Runs the after-field hooks once the editor has returned. Returns the field on which
  // editing resumes when a check rejects (its message already shown), or nothing.
  virtual std::optional<int> after_field(const FormContext& form) = 0;
};

}  // namespace brantwood
