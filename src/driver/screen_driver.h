#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "driver/embedded_pictures.h"
#include "driver/picture_library.h"
#include "driver/screen_command.h"
#include "screen/console.h"

namespace brantwood {

// The name of the picture library that the load command asks for.
inline constexpr std::string_view picture_library_name = "vske4sw";

// The screen driver stand-in: watches the video channel, loads the picture library on
// "~x:l=vske4sw/" and draws the named picture over the whole screen on "~x:s=NAME/".
// A picture file that cannot be read makes the load command throw ProgramError (internal
// error), which ends the program through the error handler.
// Everything that is not a command lands in the cell under the cursor, light grey on
// black, as the video BIOS would put it there.
class ScreenDriver : public VideoDevice {
 public:
  // A driver whose library is the given picture files (the program's own by default);
  // the files' texts must outlive the driver.
  explicit ScreenDriver(std::vector<EmbeddedPicture> files = embedded_pictures());

  // Takes one character of the video channel; a show command's picture is complete on
  // the grid when its closing "/" has been taken.
  void receive(char character, ScreenGrid& grid) override;

  // The library, once a load command has loaded it.
  const std::optional<PictureLibrary>& library() const { return library_; }

 private:
  void carry_out(const ScreenCommand& command, ScreenGrid& grid);

  std::vector<EmbeddedPicture> files_;
  ScreenCommandReader reader_;
  std::optional<PictureLibrary> library_;
};

}  // namespace brantwood
