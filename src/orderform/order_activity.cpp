#include "orderform/order_activity.h"

namespace brantwood {

Next run_order_form(Program&) { return Next::main_loop_top; }

}  // namespace brantwood
