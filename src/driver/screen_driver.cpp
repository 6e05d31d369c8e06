#include "driver/screen_driver.h"

#include <algorithm>
#include <string>
#include <utility>

#include "screen/colors.h"
#include "screen/program_error.h"
#include "text/plain_text.h"

namespace brantwood {
namespace {

constexpr char load_verb = 'l';
constexpr char show_verb = 's';

// The library of every file, or a ProgramError (internal error) naming each fault: the
// pictures are part of the program, so a broken one is a fault of the program and must
// not go unnoticed until its screen is needed.
PictureLibrary load_whole_library(const std::vector<EmbeddedPicture>& files) {
  PictureLibrary library = PictureLibrary::load(files);
  if (library.errors().empty()) {
    return library;
  }
  std::string detail = "The picture library is broken:";
  for (const std::string& error : library.errors()) {
    detail += " " + error + ";";
  }
  detail.pop_back();
  throw ProgramError(error_code::internal_error, detail);
}

}  // namespace

ScreenDriver::ScreenDriver(std::vector<EmbeddedPicture> files) : files_(std::move(files)) {}

void ScreenDriver::receive(char character, ScreenGrid& grid) {
  std::string shown;
  const std::optional<ScreenCommand> command = reader_.take(character, shown);
  // Text goes where the video BIOS's write-character service puts it: each character into
  // the cell under the cursor, which does not move.
  for (const char text_character : shown) {
    grid.put_at_cursor(static_cast<unsigned char>(text_character), pc_color::light_grey,
                       pc_color::black);
  }
  if (command) {
    carry_out(*command, grid);
  }
}

void ScreenDriver::carry_out(const ScreenCommand& command, ScreenGrid& grid) {
  if (command.verb == load_verb) {
    // Another library name leaves the library as it was: the driver has only this one.
    if (equal_ignoring_case(command.name, picture_library_name) && !library_) {
      library_ = load_whole_library(files_);
    }
    return;
  }
  if (command.verb == show_verb && library_) {
    if (const Picture* picture = library_->find(command.name)) {
      picture->draw_on(grid);
    }
  }
  // Other verbs are commands the program never sends; the driver ignores them quietly.
}

}  // namespace brantwood
