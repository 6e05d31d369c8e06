#include "support/program_session.h"

namespace brantwood::testing {

// program_ is declared after dir_, console_ and printer_, so they already exist when it is built
// from them.
ProgramSession::ProgramSession() : program_(console_, printer_, dir_.path()) {
  console_.attach_video_device(&driver_);
}

std::optional<ProgramEnd> ProgramSession::run(const std::vector<Key>& keys) {
  console_.script_keys(keys);
  try {
    return run_program(program_);
  } catch (const ScriptExhausted&) {
    return std::nullopt;
  }
}

std::string ProgramSession::text_at(int row, int column, std::size_t length) const {
  // column counts from 1; a column past the end of the row makes substr throw.
  return console_.grid().row_text(row).substr(static_cast<std::size_t>(column - 1), length);
}

}  // namespace brantwood::testing
