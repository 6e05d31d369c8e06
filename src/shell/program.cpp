#include "shell/program.h"

namespace brantwood {

Program::Program(Console& console, Printer& printer, std::filesystem::path directory)
    : console(console), printer(printer), directory(std::move(directory)) {
  forms.catalogue =
      make_screen_catalogue(horse_form_records, horse_form, order_form_records, order_form);
}

}  // namespace brantwood
