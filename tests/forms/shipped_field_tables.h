#pragma once

// The field tables the program ships with, as data for the engine's tests: the tests read
// the very records the forms use.

#include <string_view>

#include "handicap/horse_form.h"
#include "orderform/order_form.h"

namespace brantwood::testing {

inline const std::string_view horse_form_block = horse_form_records;
inline const std::string_view order_form_block = order_form_records;

}  // namespace brantwood::testing
