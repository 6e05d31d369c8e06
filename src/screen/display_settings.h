#pragma once

#include "screen/colors.h"

namespace brantwood {

// The monitor type read from cap.cfg and the colours that follow from it. Program-written
// text uses text_color on back_color; highlights and warnings use the two exchanged.
struct DisplaySettings {
  bool color_display = false;
  int text_color = pc_color::bright_white;
  int back_color = pc_color::black;
  int border_color = pc_color::black;
};

}  // namespace brantwood
