#include "race/race_file_reader.h"

#include <csv.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace brantwood {
namespace {

constexpr std::size_t block_size = std::size_t{64} * 1024;
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr int line_feed = '\n';

// What a column of the file holds.
struct ColumnTarget {
  enum class Kind { value, race, ignored };
  Kind kind = Kind::ignored;
  std::size_t value = 0;  // for Kind::value: the entry value's index
};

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
    input_.read(block_.data(), static_cast<std::streamsize>(block_.size()));
    if (input_.bad()) {
      throw RaceFileError(file_name_, 0, "cannot be read");
    }
    std::string_view text(block_.data(), static_cast<std::size_t>(input_.gcount()));
    if (at_start_) {
      at_start_ = false;
      if (text.starts_with(byte_order_mark)) {
        text.remove_prefix(byte_order_mark.size());
      }
    }
    quote_seen_ = quote_seen_ || text.find('"') != std::string_view::npos;
    if (csv_parse(&csv_, text.data(), text.size(), on_field, on_row_end, this) != text.size() &&
        !fault_) {
      note_fault(current_line_, "quotes that do not pair up");
    }
    if (input_.eof()) {
      finished_ = true;
      if (csv_fini(&csv_, on_field, on_row_end, this) != 0 && !fault_) {
        note_fault(current_line_, "the file ends inside a quoted field");
      }
    }
    throw_fault();
    return true;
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
  bool at_start_ = true;
  bool finished_ = false;

  std::size_t current_line_ = 1;
  std::size_t newlines_in_row_ = 0;
  bool quote_seen_ = false;  // a quote anywhere in the file so far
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
