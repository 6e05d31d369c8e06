/*
 * Runs one whole program and turns a ProgramError into a ProgramEnd.
 */
#include "screen/program_error.h"
#include "shell/error_handler.h"
#include "shell/main_loop.h"
#include "shell/program.h"
#include "shell/startup.h"

namespace brantwood {

ProgramEnd run_program(Program& program) {
  try {
    run_startup(program);
    run_main_loop(program);
    return {};
  } catch (const ProgramError& error) {
    // Only ProgramError is caught here; its message becomes the detail.
    return handle_error(program.console, error.code(), error.what());
  }
}

}  // namespace brantwood
