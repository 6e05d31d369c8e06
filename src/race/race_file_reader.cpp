#include "race/race_file_reader.h"

#include <csv.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace brantwood {
namespace {

constexpr std::size_t block_size = std::size_t{64} * 1024;
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr int line_feed = '\n';
constexpr int end_of_file = -1;  // what libcsv hands over as the end of the last row

// What a column of the file holds.
struct ColumnTarget {
  enum class Kind { value, race, ignored };
  Kind kind = Kind::ignored;
  std::size_t value = 0;  // for Kind::value: the entry value's index
};

bool is_separator(char character) {
  return character == ',' || character == '\n' || character == '\r';
}

// The bytes of the word that equal the character: their top bits set, every other bit
// clear. Exact for every byte (the sum cannot carry from one byte into the next).
std::uint64_t bytes_equal_to(std::uint64_t word, char character) {
  constexpr std::uint64_t each_byte = 0x0101010101010101ULL;
  constexpr std::uint64_t low_seven_bits = 0x7F7F7F7F7F7F7F7FULL;
  const std::uint64_t differences = word ^ (each_byte * static_cast<unsigned char>(character));
  return ~(((differences & low_seven_bits) + low_seven_bits) | differences | low_seven_bits);
}

// The commas and line ends among the eight bytes of the word, as bytes_equal_to marks them.
std::uint64_t separators_in(std::uint64_t word) {
  return bytes_equal_to(word, ',') | bytes_equal_to(word, '\n') | bytes_equal_to(word, '\r');
}

// The fields of a race file are kept exactly, blanks included.
int no_blanks_trimmed(unsigned char /*character*/) { return 0; }

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// A row taken from the file and not yet handed out.
struct ParsedRow {
  std::string race;
  RaceRow row;
};

}  // namespace

RaceFileError::RaceFileError(const std::string& file, std::size_t line, const std::string& message)
    : std::runtime_error(file + ":" + (line > 0 ? std::to_string(line) + ":" : "") + " " +
                         message) {}

// Feeds the file to libcsv block by block and turns its fields into rows. libcsv reports
// through C callbacks, which must not throw: a fault is noted and thrown once the block
// has been parsed.
class RaceFileReader::Parser {
 public:
  Parser(std::istream& input, std::string file_name)
      : input_(input), file_name_(std::move(file_name)), block_(block_size) {
    // Every line end outside a field is reported, so that each row knows its line.
    csv_init(&csv_, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    csv_set_space_func(&csv_, no_blanks_trimmed);
  }
  ~Parser() { csv_free(&csv_); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  Parser(Parser&&) = delete;
  Parser& operator=(Parser&&) = delete;

  bool next_race(RaceRows& race) {
    std::size_t taken = 0;
    for (;;) {
      if (next_ == complete_) {
        if (!parse_next_block()) {
          break;
        }
        continue;
      }
      ParsedRow& parsed = parsed_[next_];
      if (taken == 0) {
        race.race = parsed.race;
      } else if (parsed.race != race.race) {
        break;
      }
      // Rows change places with the caller's, so that their strings' storage is reused.
      if (taken == race.rows.size()) {
        race.rows.emplace_back();
      }
      std::swap(race.rows[taken++], parsed.row);
      ++next_;
    }
    if (!header_read_) {
      throw RaceFileError(file_name_, 0, "no header row naming the columns");
    }
    race.rows.resize(taken);
    return taken > 0;
  }

  bool has_race_column() {
    // Before the header is read no row is complete, so no row is lost to a new block.
    while (!header_read_ && parse_next_block()) {
    }
    return race_column_ >= 0;
  }
  [[nodiscard]] const std::string& file_name() const { return file_name_; }

 private:
  // Parses the next block of the file into parsed_; false when the file is done.
  bool parse_next_block() {
    if (finished_) {
      return false;
    }
    // Every complete row has been handed out; a row the last block ended inside stays.
    if (filled_ > complete_) {
      std::swap(parsed_[0], parsed_[complete_]);
    }
    filled_ -= complete_;
    complete_ = 0;
    next_ = 0;
    const std::string_view text = read_block();
    const bool at_end = input_.eof();
    quote_seen_ = quote_seen_ || text.find('"') != std::string_view::npos;
    if (!libcsv_reads_ && !quote_seen_ && split_plain_block(text, at_end)) {
      finished_ = at_end;
    } else {
      libcsv_reads_ = true;
      parse_with_libcsv(text, at_end);
    }
    throw_fault();
    return true;
  }

  // The bytes carried over from the last block, then the next block of the file, without
  // the byte order mark that may open it.
  std::string_view read_block() {
    input_.read(block_.data() + carried_, static_cast<std::streamsize>(block_.size() - carried_));
    if (input_.bad()) {
      throw RaceFileError(file_name_, 0, "cannot be read");
    }
    std::string_view text(block_.data(), carried_ + static_cast<std::size_t>(input_.gcount()));
    carried_ = 0;
    if (at_start_) {
      at_start_ = false;
      if (text.starts_with(byte_order_mark)) {
        text.remove_prefix(byte_order_mark.size());
      }
    }
    return text;
  }

  // Most race files hold no quote at all, and there a comma always ends a field and a
  // line end a row: such text is split here, with no call per byte, which takes a
  // fraction of libcsv's time. The fields and line ends go to take_field and
  // end_row just as libcsv hands them over, so the rows, their lines and the faults are
  // the same either way. Only whole lines are split; the start of a line the block ends
  // inside is carried over to the next block. False, with nothing split, for a block
  // that holds no line end at all (a line longer than a block): libcsv reads such a line.
  bool split_plain_block(std::string_view text, bool at_end) {
    std::size_t whole = text.find_last_of("\r\n") + 1;  // 0 when there is no line end
    if (at_end) {
      whole = text.size();
    } else if (whole == 0 && text.size() == block_.size()) {
      return false;
    }
    split_plain_lines(text.substr(0, whole), at_end);
    const std::string_view rest = text.substr(whole);
    std::copy(rest.begin(), rest.end(), block_.begin());
    carried_ = rest.size();
    return true;
  }

  // Splits quote-free text into lines, noting where each line's commas stand; text ends
  // at a line end unless it ends the file.
  void split_plain_lines(std::string_view text, bool at_end) {
    line_start_ = 0;
    commas_.clear();
    std::size_t at = 0;
    if constexpr (std::endian::native == std::endian::little) {
      // Eight bytes at a time: most bytes are neither a comma nor a line end, and a test of
      // a byte at a time would cost three comparisons each.
      for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        for (std::uint64_t found = separators_in(word); found != 0; found &= found - 1) {
          const std::size_t place = at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
          take_separator(text, place);
        }
      }
    }
    for (; at < text.size(); ++at) {
      if (is_separator(text[at])) {
        take_separator(text, at);
      }
    }
    if (at_end && line_start_ != text.size()) {
      take_plain_line(text.substr(line_start_));
      end_row(end_of_file);
    }
  }

  // A comma or a line end at the place in the text being split.
  void take_separator(std::string_view text, std::size_t place) {
    const char character = text[place];
    if (character == ',') {
      commas_.push_back(place - line_start_);
      return;
    }
    take_plain_line(text.substr(line_start_, place - line_start_));
    end_row(character);
    line_start_ = place + 1;
    commas_.clear();
  }

  // The fields of a quote-free line whose commas are in commas_. An empty line has none
  // (as in libcsv), but a line that is one empty field after a comma has two.
  void take_plain_line(std::string_view line) {
    if (line.empty()) {
      return;
    }
    if (header_read_ && !fault_ && commas_.size() + 1 == targets_.size()) {
      take_whole_row(line);
      return;
    }
    // The header, a row with too many or too few fields, or a row after a fault: field by
    // field, as libcsv would hand them over.
    std::size_t start = 0;
    for (const std::size_t comma : commas_) {
      take_field(line.substr(start, comma - start));
      start = comma + 1;
    }
    take_field(line.substr(start));
  }

  // A row with one field per column: the line is kept whole in the row, and each value
  // points into it, which costs less than copying the values one by one. What the row
  // receives is what take_field would give it.
  void take_whole_row(std::string_view line) {
    start_row();
    ParsedRow& parsed = parsed_[filled_ - 1];
    const std::size_t kept = parsed.row.keep_line(line);
    std::size_t start = 0;
    for (std::size_t column = 0; column < targets_.size(); ++column) {
      const std::size_t end = column < commas_.size() ? commas_[column] : line.size();
      const ColumnTarget& target = targets_[column];
      if (target.kind == ColumnTarget::Kind::value) {
        parsed.row.set_value_in_line(target.value, kept + start, end - start);
      } else if (target.kind == ColumnTarget::Kind::race) {
        parsed.race.assign(line.substr(start, end - start));
      }
      start = end + 1;
    }
    field_index_ = targets_.size();
  }

  // Once the file has shown a quote (or a line longer than a block), libcsv reads the rest
  // of it. It starts at the start of a line: whatever was split before ended at a line end.
  void parse_with_libcsv(std::string_view text, bool at_end) {
    if (csv_parse(&csv_, text.data(), text.size(), on_field, on_row_end, this) != text.size() &&
        !fault_) {
      note_fault(current_line_, "quotes that do not pair up");
    }
    if (at_end) {
      finished_ = true;
      if (csv_fini(&csv_, on_field, on_row_end, this) != 0 && !fault_) {
        note_fault(current_line_, "the file ends inside a quoted field");
      }
    }
  }

  static void on_field(void* data, std::size_t length, void* self) {
    static_cast<Parser*>(self)->take_field(
        std::string_view(data == nullptr ? "" : static_cast<const char*>(data), length));
  }

  static void on_row_end(int terminator, void* self) {
    static_cast<Parser*>(self)->end_row(terminator);
  }

  void take_field(std::string_view field) {
    if (fault_) {
      return;
    }
    // Only a quoted field holds line ends, so none is looked for before the file's first
    // quote. Counted in a plain loop: fields are short, too short to gain from memchr.
    if (quote_seen_) {
      newlines_in_row_ += static_cast<std::size_t>(std::count(field.begin(), field.end(), '\n'));
    }
    if (!header_read_) {
      header_.emplace_back(field);
      return;
    }
    if (field_index_ == 0) {
      start_row();
    }
    if (field_index_ < targets_.size()) {
      const ColumnTarget& target = targets_[field_index_];
      ParsedRow& parsed = parsed_[filled_ - 1];
      if (target.kind == ColumnTarget::Kind::value) {
        parsed.row.set_value(target.value, field);
      } else if (target.kind == ColumnTarget::Kind::race) {
        parsed.race.assign(field);
      }
    }
    ++field_index_;
  }

  void start_row() {
    if (filled_ == parsed_.size()) {
      parsed_.emplace_back();
    }
    RaceRow& row = parsed_[filled_++].row;
    row.clear();
    if (every_value_has_column_) {
      return;
    }
    for (std::size_t value = 0; value < entry_value_count; ++value) {
      if (!value_present_[value]) {
        row.set_value(value, new_horse_value_texts()[value]);
      }
    }
  }

  // The end of a row, or a line end outside any row (a blank line, the LF of CR LF).
  void end_row(int terminator) {
    const bool row_ended = header_read_ ? field_index_ > 0 : !header_.empty();
    if (row_ended && !fault_) {
      // The line ends inside the row's quoted fields are counted once the row is read.
      const std::size_t first_line = current_line_;
      if (!header_read_) {
        read_header(first_line);
      } else if (field_index_ != targets_.size()) {
        note_fault(first_line, std::to_string(field_index_) + " fields where the header names " +
                                   std::to_string(targets_.size()));
      } else {
        parsed_[filled_ - 1].row.line = first_line;
        ++complete_;
      }
    }
    if (row_ended) {
      current_line_ += newlines_in_row_;
      newlines_in_row_ = 0;
      field_index_ = 0;
    }
    if (terminator == line_feed) {
      ++current_line_;
    }
  }

  void read_header(std::size_t line) {
    header_read_ = true;
    for (std::size_t column = 0; column < header_.size(); ++column) {
      const std::string& name = header_[column];
      if (std::find(header_.begin(), header_.begin() + static_cast<std::ptrdiff_t>(column), name) !=
          header_.begin() + static_cast<std::ptrdiff_t>(column)) {
        note_fault(line, "column " + quoted(name) + " appears twice");
        return;
      }
      targets_.push_back(target_of(name, line));
      if (targets_.back().kind == ColumnTarget::Kind::race) {
        race_column_ = static_cast<int>(column);
      }
    }
    every_value_has_column_ = std::all_of(value_present_.begin(), value_present_.end(),
                                          [](bool present) { return present; });
  }

  ColumnTarget target_of(const std::string& name, std::size_t line) {
    if (const std::optional<std::size_t> value = value_index(name)) {
      value_present_[*value] = true;
      return {ColumnTarget::Kind::value, *value};
    }
    if (name == race_column) {
      return {ColumnTarget::Kind::race, 0};
    }
    if (!is_rating_column(name)) {
      note_fault(line, "unknown column " + quoted(name));
    }
    return {};
  }

  void note_fault(std::size_t line, std::string message) {
    if (!fault_) {
      fault_line_ = line;
      fault_ = std::move(message);
    }
  }

  void throw_fault() const {
    if (fault_) {
      throw RaceFileError(file_name_, fault_line_, *fault_);
    }
  }

  std::istream& input_;
  std::string file_name_;
  std::vector<char> block_;
  csv_parser csv_{};
  std::size_t line_start_ = 0;       // where the line being split starts in its text
  std::vector<std::size_t> commas_;  // where its commas stand, from its start
  std::size_t carried_ = 0;          // the bytes at the start of block_ that the last block left
  bool at_start_ = true;
  bool finished_ = false;

  std::size_t current_line_ = 1;
  std::size_t newlines_in_row_ = 0;
  bool quote_seen_ = false;    // a quote anywhere in the file so far
  bool libcsv_reads_ = false;  // libcsv reads from here on
  std::size_t field_index_ = 0;

  bool header_read_ = false;
  std::vector<std::string> header_;
  std::vector<ColumnTarget> targets_;
  std::array<bool, entry_value_count> value_present_{};
  bool every_value_has_column_ = false;  // then a row needs no new horse's texts
  int race_column_ = -1;

  // Rows read from the file: complete_ complete ones, then perhaps the one being read.
  std::vector<ParsedRow> parsed_;  // its first filled_ rows are in use
  std::size_t filled_ = 0;
  std::size_t complete_ = 0;
  std::size_t next_ = 0;  // the first complete row not handed out

  std::optional<std::string> fault_;
  std::size_t fault_line_ = 0;
};

RaceFileReader::RaceFileReader(std::istream& input, std::string file_name)
    : parser_(std::make_unique<Parser>(input, std::move(file_name))) {}

RaceFileReader::~RaceFileReader() = default;

bool RaceFileReader::next_race(RaceRows& race) { return parser_->next_race(race); }

bool RaceFileReader::has_race_column() { return parser_->has_race_column(); }

const std::string& RaceFileReader::file_name() const { return parser_->file_name(); }

}  // namespace brantwood
