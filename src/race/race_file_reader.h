#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "race/race_columns.h"

namespace brantwood {

// One horse as a race file writes it: the texts of its seventeen entry values in field
// order. A value whose column the file lacks holds the text a new horse's field shows.
class RaceRow {
 public:
  std::size_t line = 0;  // the line of the file where the row starts

  // The text of entry value 0 to 16 (horse_name first); valid until the row changes.
  // Unchecked: the row's reader and its checks read every value of every row.
  [[nodiscard]] std::string_view value(std::size_t index) const {
    const Span& span = spans_[index];
    return {text_.data() + span.start, span.length};
  }

  // Empties the row for the values of another horse, keeping its storage.
  void clear() { text_.clear(); }
  // Gives entry value 0 to 16 its text; a value set twice keeps the second text.
  void set_value(std::size_t index, std::string_view text) {
    spans_.at(index) = {text_.size(), text.size()};
    text_.append(text);
  }
  // Keeps a whole line of the file in the row, so that its values need not be copied one
  // by one; returns where the line starts in the row's text.
  std::size_t keep_line(std::string_view text) {
    const std::size_t start = text_.size();
    text_.append(text);
    return start;
  }
  // Gives entry value 0 to 16 the part of the kept line that starts at start (as
  // keep_line returned it, plus the value's place in the line) and is length long.
  void set_value_in_line(std::size_t index, std::size_t start, std::size_t length) {
    spans_.at(index) = {start, length};
  }

 private:
  struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
  };
  // The values one after another in one string, which costs less than one string each.
  // The spans live on the heap so that handing a row over (a swap) moves pointers, not
  // seventeen spans.
  std::string text_;
  std::vector<Span> spans_ = std::vector<Span>(entry_value_count);
};

// The rows of one race, in file order.
struct RaceRows {
  std::string race;  // the race column's value; empty when the file has no such column
  std::vector<RaceRow> rows;
};

// A race file that cannot be read: "FILE:LINE: what is wrong" (no line when the fault
// belongs to no line, such as a file that cannot be read at all).
class RaceFileError : public std::runtime_error {
 public:
  RaceFileError(const std::string& file, std::size_t line, const std::string& message);
};

// Reads a race file one race at a time, so that memory holds one race and one block of
// the file, never the whole file. The file is CSV (RFC 4180: fields separated by commas,
// a field in double quotes may hold commas, line ends and doubled quotes; blanks belong
// to the field) whose first row names the columns: the entry values' names, optionally
// "race", and the three columns of a rated race, which are read past. A race is a run of
// rows with the same race value; a file without the race column is one race.
class RaceFileReader {
 public:
  // Reads from the stream; the file's name goes into every error.
  RaceFileReader(std::istream& input, std::string file_name);
  ~RaceFileReader();
  RaceFileReader(const RaceFileReader&) = delete;
  RaceFileReader& operator=(const RaceFileReader&) = delete;
  RaceFileReader(RaceFileReader&&) = delete;
  RaceFileReader& operator=(RaceFileReader&&) = delete;

  // Replaces the content of race with the next race's rows; false when the file has no
  // more. Throws RaceFileError for a file without a header row, an unknown or repeated
  // column, a row with more or fewer fields than the header, quotes that do not pair up,
  // or a stream that fails.
  bool next_race(RaceRows& race);

  // True when the header names the race column. Reads the file as far as its header if
  // that has not been read yet, and so may throw RaceFileError as next_race does.
  [[nodiscard]] bool has_race_column();

  [[nodiscard]] const std::string& file_name() const;

 private:
  class Parser;
  std::unique_ptr<Parser> parser_;
};

}  // namespace brantwood
