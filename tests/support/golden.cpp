/*
 * Renders a screen grid as text and compares any text against a checked-in file. Each differing
 * line is reported on its own, and the line count is checked after that. Setting UPDATE_GOLDEN to
 * exactly 1 turns the comparison into a write that always passes, so the files come from the same
 * call that checks them.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "text/cp437.h"

namespace brantwood::testing {
namespace {

// getline drops each newline, so a final newline adds no empty line and a last line without one
// still counts; a carriage return stays part of its line.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  // A file that cannot be opened gives an empty string.
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Encodes in at most three bytes, which covers code points below 0x10000; for example U+00E9 gives
// 0xC3 0xA9.
void append_utf8(std::string& text, char32_t code_point) {
  if (code_point < 0x80) {
    text.push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    text.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    text.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    text.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    text.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    text.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

// Only the low four bits count, so 17 also prints as 1.
char hex_digit(int value) { return "0123456789abcdef"[value & 0xF]; }

}  // namespace

void expect_matches_golden(const std::string& text, const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(BRANTWOOD_GOLDEN_DIR) / name;
  if (const char* update = std::getenv("UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  // ASSERT_TRUE returns from this function, so a missing file stops the comparison here.
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing";
  const std::vector<std::string> expected = split_lines(read_file(path));
  const std::vector<std::string> actual = split_lines(text);
  for (std::size_t line = 0; line < std::min(expected.size(), actual.size()); ++line) {
    const std::string& want = expected[line];
    const std::string& got = actual[line];
    if (want != got) {
      // The reported byte is 1-based and counts UTF-8 bytes, not screen columns. When one line is
      // a prefix of the other, it points just past the end of the shorter one.
      const auto differ = std::mismatch(want.begin(), want.end(), got.begin(), got.end());
      ADD_FAILURE() << name << " line " << line + 1 << " differs from byte "
                    << (differ.first - want.begin()) + 1 << "\n  expected: \"" << want
                    << "\"\n  actual:   \"" << got << "\"";
    }
  }
  // Lines beyond the shorter of the two are not compared one by one; only this count shows them.
  EXPECT_EQ(actual.size(), expected.size()) << name << ": number of lines";
  EXPECT_EQ(text.back(), '\n') << name;
}

std::string screen_dump(const ScreenGrid& grid) {
  std::string text;
  // Rows and columns are numbered from 1.
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      const unsigned char character = grid.cell(row, column).character;
      // Control bytes show as their PC symbols on the screen; a dot keeps the file plain.
      append_utf8(text, character < ' ' || character == 0x7F ? U'.' : cp437_to_unicode(character));
    }
    text.push_back('\n');
  }
  text.push_back('\n');
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      const Cell& cell = grid.cell(row, column);
      // Two hex digits per cell make each colour row twice screen_columns wide.
      text.push_back(hex_digit(cell.foreground));
      text.push_back(hex_digit(cell.background));
    }
    text.push_back('\n');
  }
  return text;
}

}  // namespace brantwood::testing
