/*
 * Builds the Program state. Both public constructors pass through a private one that takes a
 * summary printer pointer and falls back to the member summary_on_printer when that pointer is
 * null.
 */
#include "shell/program.h"

namespace brantwood {

Program::Program(Console& screen, Printer& page_printer, std::filesystem::path cap_directory)
    : Program(screen, page_printer, nullptr, std::move(cap_directory)) {}

Program::Program(Console& screen, Printer& page_printer, SummaryPrinter& summary_page_printer,
                 std::filesystem::path cap_directory)
    : Program(screen, page_printer, &summary_page_printer, std::move(cap_directory)) {}

// Binding summary_printer to summary_on_printer is sound because that member is declared earlier
// and is already built from printer.
Program::Program(Console& screen, Printer& page_printer, SummaryPrinter* summary_page_printer,
                 std::filesystem::path cap_directory)
    : console(screen),
      printer(page_printer),
      summary_printer(summary_page_printer != nullptr ? *summary_page_printer : summary_on_printer),
      directory(std::move(cap_directory)) {
  // The catalogue is built in the body, after horse_form and order_form are bound to horse and
  // order.
  forms.catalogue =
      make_screen_catalogue(horse_form_records, horse_form, order_form_records, order_form);
}

FormSession form_session(Program& program) {
  return {program.console, program.display, program.forms};
}

}  // namespace brantwood
