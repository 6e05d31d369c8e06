/*
 * Parses the text of a picture file into named pictures, stopping at the first fault.
 * PictureFileParser splits the text into numbered lines and walks the header lines: name, legend,
 * one-character colour keys, drawing and colors. A drawing or colors line takes the next
 * screen_rows lines as its grid. After the last line, the parser checks that the parts fit
 * together. It then builds one Picture per name from the drawing characters and the colour pairs
 * that name's legend gives the colour grid's keys. Every fault throws FormatFault, which
 * parse_picture_file turns into an error string.
 */
#include "driver/picture_file.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>

#include "screen/colors.h"
#include "text/cp437.h"
#include "text/plain_text.h"
#include "text/utf8.h"

namespace brantwood {
namespace {

constexpr char comment_mark = '#';
// Characters below the space are control characters; together with delete they bound the printable
// ASCII range that keys and drawing characters are checked against.
constexpr char32_t first_printable = 0x20;
constexpr char32_t delete_character = 0x7F;

// One line of the file with its number as an editor shows it (from 1).
struct Line {
  int number;
  std::string_view text;
};

// A colour key of a legend: the colour pair its cells get.
struct ColorPair {
  std::uint8_t foreground;
  std::uint8_t background;
};
using Legend = std::map<char, ColorPair>;

// The 25 rows of the drawing or of the colors, and the line that heads them.
struct Grid {
  // Kept so that a fault in a grid cell can name its file line as heading_line + row.
  int heading_line;
  std::vector<std::u32string> rows;
};

// Thrown inside the parser only, to stop at the first fault; parse_picture_file turns it
// into the returned error.
struct FormatFault {
  int line;
  std::string why;
};

// A final line feed ends the last line without adding an empty one: "a\nb\n" gives two lines.
// Empty lines in between are kept, so the numbers match an editor's.
std::vector<Line> split_lines(std::string_view text) {
  std::vector<Line> lines;
  int number = 1;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A checkout with Windows line ends must read the same.
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    lines.push_back({number++, line});
    // Without a further line feed, the remaining text was the last line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

// The words of a header line, up to a comment.
std::vector<std::string> words_of(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  std::string word;
  // A word beginning with # ends the header, so "name title main # note" gives three words. A #
  // inside a word, as in "a#b", stays part of it.
  while (stream >> word && word.front() != comment_mark) {
    words.push_back(word);
  }
  return words;
}

bool is_name(const std::string& word) {
  return std::all_of(word.begin(), word.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

// Admits printable ASCII from '!' to '~' other than '#'; the space is excluded by the strict
// comparison.
bool is_key(char32_t character) {
  return character > first_printable && character < delete_character &&
         character != static_cast<char32_t>(comment_mark);
}

class PictureFileParser {
 public:
  explicit PictureFileParser(std::string_view text) : lines_(split_lines(text)) {}

  // Blank and comment-only lines are skipped. read_grid advances next_ itself, so grid lines never
  // reach take_header_line.
  std::vector<NamedPicture> parse() {
    while (next_ < lines_.size()) {
      const Line& line = lines_[next_++];
      const std::vector<std::string> words = words_of(line.text);
      if (!words.empty()) {
        take_header_line(line, words);
      }
    }
    check_complete();
    return build_pictures();
  }

 private:
  void take_header_line(const Line& line, const std::vector<std::string>& words) {
    const std::string& keyword = words.front();
    // A one-character first word is a colour key. It leaves the open legend open, so consecutive
    // key lines all fill the same legend.
    if (keyword.size() == 1) {
      take_legend_entry(line, words);
      return;
    }
    // Any other header closes the legend, so a key line after a name, drawing or colors line is
    // refused as outside a legend.
    open_legend_ = nullptr;
    if (keyword == "name") {
      take_name(line, words);
    } else if (keyword == "legend") {
      take_legend(line, words);
    } else if (keyword == "drawing") {
      expect_word_count(line, words, 1);
      drawing_ = read_grid(line, "drawing");
    } else if (keyword == "colors") {
      expect_word_count(line, words, 1);
      colors_ = read_grid(line, "colors");
    } else {
      throw FormatFault{line.number, "unknown line \"" + keyword + "\""};
    }
  }

  void take_name(const Line& line, const std::vector<std::string>& words) {
    expect_word_count(line, words, 3);
    // The name is lowered before the duplicate check, so "Title" and "TITLE" clash. The legend
    // word keeps its case and must match the legend line exactly.
    const std::string name = lower_case(words[1]);
    if (!is_name(name)) {
      throw FormatFault{line.number, "a name holds only letters, digits and \"_\""};
    }
    // names_ is a vector that keeps the file's order for build_pictures, so duplicates are found
    // by scanning it.
    const bool known = std::any_of(names_.begin(), names_.end(),
                                   [&](const auto& entry) { return entry.first == name; });
    if (known) {
      throw FormatFault{line.number, "the name " + name + " is given twice"};
    }
    names_.emplace_back(name, words[2]);
    name_lines_[name] = line.number;
  }

  void take_legend(const Line& line, const std::vector<std::string>& words) {
    expect_word_count(line, words, 2);
    if (legends_.contains(words[1])) {
      throw FormatFault{line.number, "the legend " + words[1] + " is given twice"};
    }
    // Indexing creates the empty legend. Pointers into a std::map stay valid while later legends
    // are inserted.
    open_legend_ = &legends_[words[1]];
  }

  void take_legend_entry(const Line& line, const std::vector<std::string>& words) {
    if (open_legend_ == nullptr) {
      throw FormatFault{line.number, "a colour key stands outside a legend"};
    }
    expect_word_count(line, words, 3);
    // take_header_line sent only one-character words here, so front() is the whole key.
    const char key = words[0].front();
    // The cast to unsigned char makes a byte of a UTF-8 sequence compare above 0x7F and fail,
    // instead of turning negative.
    if (!is_key(static_cast<unsigned char>(key))) {
      throw FormatFault{line.number, "a colour key is a printable character other than #"};
    }
    if (open_legend_->contains(key)) {
      throw FormatFault{line.number, std::string("the key ") + key + " is given twice"};
    }
    (*open_legend_)[key] = {color_number(line, words[1]), color_number(line, words[2])};
  }

  // Reads the 25 lines after a "drawing" or "colors" line, each exactly 80 characters.
  Grid read_grid(const Line& heading, const std::string& what) {
    if (already_read(what)) {
      throw FormatFault{heading.number, "the " + what + " section is given twice"};
    }
    std::vector<std::u32string> rows;
    // A section cut short by the end of the file has no later line to name, so the fault points at
    // its heading.
    for (int row = 1; row <= screen_rows; ++row) {
      if (next_ >= lines_.size()) {
        throw FormatFault{heading.number, "the " + what + " section has fewer than " +
                                              std::to_string(screen_rows) + " lines"};
      }
      const Line& line = lines_[next_++];
      // Decoding comes before counting, so the width is measured in characters: a row with one "é"
      // is 80 characters but 81 bytes.
      std::optional<std::u32string> characters = decode_utf8(line.text);
      if (!characters) {
        throw FormatFault{line.number, "the line is not UTF-8 text"};
      }
      if (characters->size() != static_cast<std::size_t>(screen_columns)) {
        throw FormatFault{line.number, "the line holds " + std::to_string(characters->size()) +
                                           " characters instead of " +
                                           std::to_string(screen_columns)};
      }
      rows.push_back(std::move(*characters));
    }
    return {heading.number, std::move(rows)};
  }

  bool already_read(const std::string& what) const {
    // Any word other than "drawing" means colors; read_grid is called with only these two.
    return what == "drawing" ? drawing_.has_value() : colors_.has_value();
  }

  void check_complete() const {
    const int last_line = lines_.empty() ? 1 : lines_.back().number;
    if (names_.empty()) {
      throw FormatFault{last_line, "the file names no picture"};
    }
    if (!drawing_ || !colors_) {
      throw FormatFault{last_line, "the file needs a drawing and its colors"};
    }
    // Every name must point at a legend that exists, and every legend must be used by some name.
    for (const auto& [name, variant] : names_) {
      if (!legends_.contains(variant)) {
        throw FormatFault{name_lines_.at(name), "there is no legend " + variant};
      }
    }
    for (const auto& legend_entry : legends_) {
      const std::string& variant = legend_entry.first;
      const bool used = std::any_of(names_.begin(), names_.end(),
                                    [&](const auto& entry) { return entry.second == variant; });
      if (!used) {
        throw FormatFault{last_line, "no name uses the legend " + variant};
      }
    }
  }

  std::vector<NamedPicture> build_pictures() const {
    std::vector<NamedPicture> pictures;
    for (const auto& [name, variant] : names_) {
      // at() finds every legend here, since check_complete has already matched each name to one.
      pictures.push_back({name, build_picture(legends_.at(variant), variant)});
    }
    return pictures;
  }

  Picture build_picture(const Legend& legend, const std::string& variant) const {
    Picture picture;
    for (int row = 1; row <= screen_rows; ++row) {
      for (int column = 1; column <= screen_columns; ++column) {
        // Grid rows are 0-based vectors, while picture positions count from 1.
        const auto r = static_cast<std::size_t>(row - 1);
        const auto c = static_cast<std::size_t>(column - 1);
        // The colour is read before the character, so a cell faulty in both grids reports its
        // colour key.
        const ColorPair colors = color_of(colors_->rows[r][c], legend, variant, row, column);
        picture.set_cell(row, column,
                         {pc_character(drawing_->rows[r][c], row, column), colors.foreground,
                          colors.background});
      }
    }
    return picture;
  }

  unsigned char pc_character(char32_t character, int row, int column) const {
    const std::optional<unsigned char> pc = cp437_from_unicode(character);
    // Control characters and delete are refused even where cp437_from_unicode would map them.
    if (character < first_printable || character == delete_character || !pc) {
      throw FormatFault{
          drawing_->heading_line + row,
          "column " + std::to_string(column) + " holds a character the PC character set lacks"};
    }
    return *pc;
  }

  ColorPair color_of(char32_t key, const Legend& legend, const std::string& variant, int row,
                     int column) const {
    // is_key guards the narrowing cast. Without it, a non-ASCII character cut down to a char could
    // match an unrelated key.
    const auto entry = is_key(key) ? legend.find(static_cast<char>(key)) : legend.end();
    if (entry == legend.end()) {
      throw FormatFault{
          colors_->heading_line + row,
          "column " + std::to_string(column) + " holds a key the legend " + variant + " lacks"};
    }
    return entry->second;
  }

  static void expect_word_count(const Line& line, const std::vector<std::string>& words,
                                std::size_t count) {
    if (words.size() != count) {
      // The keyword itself is one of the words, so a line needing three words takes two after the
      // keyword.
      throw FormatFault{
          line.number, "\"" + words.front() + "\" takes " + std::to_string(count - 1) + " word(s)"};
    }
  }

  static std::uint8_t color_number(const Line& line, const std::string& word) {
    const bool digits =
        std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    // Short-circuiting means stoi only sees one or two digits and cannot overflow; "07" reads as
    // 7.
    if (!digits || word.size() > 2 || std::stoi(word) >= pc_color::palette_size) {
      throw FormatFault{line.number, "a colour is a number from 0 to 15, not " + word};
    }
    return static_cast<std::uint8_t>(std::stoi(word));
  }

  std::vector<Line> lines_;
  // Index of the next unread line, shared by parse and read_grid.
  std::size_t next_ = 0;
  std::vector<std::pair<std::string, std::string>> names_;  // name and its legend
  // The line of each name, so that a missing legend is reported where the name was given.
  std::map<std::string, int> name_lines_;
  std::map<std::string, Legend> legends_;
  // The legend that key lines go into; null before the first legend and after any other header.
  Legend* open_legend_ = nullptr;
  std::optional<Grid> drawing_;
  std::optional<Grid> colors_;
};

}  // namespace

PictureFileContent parse_picture_file(std::string_view text) {
  try {
    // Each call uses a fresh parser. A fault discards everything read so far and gives an empty
    // list with the message.
    return {PictureFileParser(text).parse(), {}};
  } catch (const FormatFault& fault) {
    return {{}, "line " + std::to_string(fault.line) + ": " + fault.why};
  }
}

}  // namespace brantwood
