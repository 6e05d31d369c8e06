#pragma once

#include "forms/activity_context.h"
#include "orderform/order_form.h"
#include "system/printer.h"

namespace brantwood {

// Menu entry 4: the registration and order form, then the order sheet on the printer if
// asked for. The order's values are the caller's and stay for the next correction.
Next run_order_form(const FormSession& session, Printer& printer, const OrderValues& order);

}  // namespace brantwood
