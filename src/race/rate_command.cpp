#include "race/rate_command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <streambuf>
#include <vector>

#include "race/race_csv_writer.h"
#include "race/race_file_reader.h"
#include "race/race_json_writer.h"
#include "race/race_rating.h"

namespace brantwood {
namespace {

constexpr std::string_view standard_input_argument = "-";
// Smaller than the blocks the race file reader asks for, so that the stream reads each block
// straight into the reader's memory instead of into its own buffer and copying it on.
constexpr std::size_t file_buffer_size = std::size_t{16} * 1024;
constexpr std::size_t output_block_size = std::size_t{64} * 1024;

void complain(std::ostream& err, std::string_view file, std::string_view reason) {
  std::string line("brantwood: ");
  if (!file.empty()) {
    line.append(file).append(": ");
  }
  line.append(reason).push_back('\n');
  err.write(line.data(), static_cast<std::streamsize>(line.size()));
}

std::unique_ptr<RaceOutput> output_for(const RateRequest& request, std::ostream& out, BarStyle bars,
                                       bool with_race_column) {
  switch (request.format) {
    case RateFormat::csv:
      return std::make_unique<RaceCsvWriter>(out, with_race_column);
    case RateFormat::json:
      return std::make_unique<RaceJsonWriter>(out);
    case RateFormat::table:
      break;
  }
  return std::make_unique<RaceTableWriter>(out, bars);
}

// Gathers output into blocks of 64 KB, each handed to the stream in one write. Races are a
// few hundred bytes each, and the C library's small buffer behind standard output would
// otherwise make a system call every few kilobytes. A flush hands over what is gathered
// and flushes the stream.
class BlockBuffer : public std::streambuf {
 public:
  explicit BlockBuffer(std::ostream& target) : target_(target), block_(output_block_size) {
    start_block();
  }

 protected:
  int_type overflow(int_type character) override {
    if (!hand_over()) {
      return traits_type::eof();
    }
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(character);
      pbump(1);
    }
    return traits_type::not_eof(character);
  }

  int sync() override { return hand_over() && target_.flush() ? 0 : -1; }

 private:
  void start_block() { setp(block_.data(), block_.data() + block_.size()); }

  bool hand_over() {
    target_.write(pbase(), pptr() - pbase());
    start_block();
    return static_cast<bool>(target_);
  }

  std::ostream& target_;
  std::vector<char> block_;
};

// Rates the files one after another; the output is made once the first file's header
// says whether the race column is wanted.
class RateRun {
 public:
  RateRun(const RateRequest& request, const RateStreams& streams)
      : request_(request),
        streams_(streams),
        buffer_(file_buffer_size),
        blocks_(streams.out),
        blocked_out_(&blocks_),
        report_(streams.err.rdbuf()) {
    // Whatever is said on standard error comes after the output written before it, as
    // when the two streams go to one terminal.
    report_.tie(&out());
  }

  int run() {
    for (const std::string& file : request_.files) {
      rate_file(file);
      if (!streams_.out) {
        break;
      }
    }
    if (!output_) {
      output_ = output_for(request_, out(), streams_.table_bars, several_files());
    }
    output_->finish();
    out().flush();
    streams_.out.flush();
    if (!streams_.out) {
      complain(report_, {}, "standard output cannot be written");
      unreadable_ = true;
    }
    report_.flush();
    streams_.err.flush();
    if (unreadable_) {
      return file_unreadable_status;
    }
    return refused_ ? rows_refused_status : every_row_rated_status;
  }

 private:
  [[nodiscard]] bool several_files() const { return request_.files.size() > 1; }

  // Where the races go: to a terminal as each race is written, so that the user sees them
  // come (standard output is a terminal when the table has bars), else in blocks.
  std::ostream& out() {
    return streams_.table_bars == BarStyle::none ? blocked_out_ : streams_.out;
  }

  void rate_file(const std::string& file) {
    if (file == standard_input_argument) {
      rate_stream(streams_.standard_input, std::string(standard_input_name));
      return;
    }
    std::ifstream input;
    input.rdbuf()->pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    input.open(file, std::ios::binary);
    if (!input) {
      complain(report_, file, std::strerror(errno));
      unreadable_ = true;
      return;
    }
    rate_stream(input, file);
  }

  void rate_stream(std::istream& input, const std::string& name) {
    try {
      RaceFileReader reader(input, name);
      if (!output_) {
        output_ = output_for(request_, out(), streams_.table_bars,
                             several_files() || reader.has_race_column());
      }
      const RatedCount count = rate_races(reader, *output_, request_.order, report_);
      refused_ = refused_ || count.refused > 0;
    } catch (const RaceFileError& error) {
      complain(report_, {}, error.what());
      unreadable_ = true;
    }
  }

  const RateRequest& request_;
  const RateStreams& streams_;
  std::vector<char> buffer_;
  BlockBuffer blocks_;
  std::ostream blocked_out_;
  std::ostream report_;  // standard error, tied to the output
  std::unique_ptr<RaceOutput> output_;
  bool refused_ = false;
  bool unreadable_ = false;
};

}  // namespace

int rate_files(const RateRequest& request, const RateStreams& streams) {
  return RateRun(request, streams).run();
}

}  // namespace brantwood
