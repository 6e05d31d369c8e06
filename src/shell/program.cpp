#include "shell/program.h"

namespace brantwood {

Program::Program(Console& screen, Printer& page_printer, std::filesystem::path cap_directory)
    : console(screen), printer(page_printer), directory(std::move(cap_directory)) {
  forms.catalogue =
      make_screen_catalogue(horse_form_records, horse_form, order_form_records, order_form);
}

FormSession form_session(Program& program) {
  return {program.console, program.display, program.forms};
}

}  // namespace brantwood
