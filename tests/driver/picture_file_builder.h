#pragma once

#include <string>
#include <vector>

namespace brantwood::testing_pictures {

// The parts of a small, valid picture file, for tests that spoil one part at a time. The
// drawing is a double frame with "Brantwood" on row 12; the colors make row 1 bright.
struct PictureFileParts {
  std::string header =
      "# a small test picture\n"
      "name tiny mono\n"
      "name TinyC color\n"
      "legend mono\n"
      ". 7 0\n"
      "W 15 0   # the frame's top\n"
      "legend color\n"
      ". 15 1\n"
      "W 14 1\n";
  std::vector<std::string> drawing = default_drawing();
  std::vector<std::string> colors = default_colors();
  std::string line_end = "\n";

  // The whole file text.
  std::string text() const {
    std::string file = with_line_ends(header);
    file += "drawing" + line_end;
    for (const std::string& row : drawing) {
      file += row + line_end;
    }
    file += "colors" + line_end;
    for (const std::string& row : colors) {
      file += row + line_end;
    }
    return file;
  }

  // File line numbers (from 1) of drawing row 1 and colors row 1, for the default header.
  static constexpr int first_drawing_line = 11;
  static constexpr int first_colors_line = 37;

  static std::string repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      text += piece;
    }
    return text;
  }

 private:
  std::string with_line_ends(const std::string& text) const {
    std::string converted;
    for (const char c : text) {
      if (c == '\n') {
        converted += line_end;
      } else {
        converted.push_back(c);
      }
    }
    return converted;
  }

  static std::vector<std::string> default_drawing() {
    std::vector<std::string> rows;
    rows.push_back("\u2554" + repeat("\u2550", 78) + "\u2557");
    for (int row = 2; row <= 24; ++row) {
      const std::string inside =
          row == 12 ? repeat(" ", 34) + "Brantwood" + repeat(" ", 35) : repeat(" ", 78);
      rows.push_back("\u2551" + inside + "\u2551");
    }
    rows.push_back("\u255a" + repeat("\u2550", 78) + "\u255d");
    return rows;
  }

  static std::vector<std::string> default_colors() {
    std::vector<std::string> rows(25, std::string(80, '.'));
    rows[0] = std::string(80, 'W');
    return rows;
  }
};

}  // namespace brantwood::testing_pictures
