#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/form_behaviour.h"

namespace brantwood {

// The fourteen texts of the order form, each as the form loop leaves it (filled with
// blanks to its field's length). A fresh OrderValues holds the defaults of a new order.
struct OrderValues {
  std::string buyer_name;
  std::string address_line_1;
  std::string address_line_2;
  std::string city;
  std::string state_code;
  std::string zip_code;
  std::string pay_by_check = "Y";
  std::string pay_by_card = "N";
  std::string card_type;
  std::string card_number;
  std::string card_expiry = "  /";
  std::string order_product_1 = "Y";
  std::string order_product_2 = "N";
  std::string order_product_3 = "N";
};

// The order form's fourteen field records, one per line, in field order.
extern const std::string_view order_form_records;

// The order form: its value routines over the order values and its after-field hooks.
class OrderForm : public FormBehaviour {
 public:
  explicit OrderForm(OrderValues& values) : values_(values) {}

  void set_defaults() override;
  void load_values(FieldTexts& field_text) const override;
  void store_values(const FieldTexts& field_text) override;
  std::optional<int> after_field(const FormContext& form) override;

 private:
  OrderValues& values_;
};

}  // namespace brantwood
