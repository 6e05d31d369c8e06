#include "race/rate_command.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "race/race_csv_writer.h"
#include "race/race_file_reader.h"
#include "race/race_json_writer.h"
#include "race/race_rating.h"

namespace brantwood {
namespace {

constexpr std::string_view standard_input_argument = "-";
constexpr std::size_t file_buffer_size = std::size_t{256} * 1024;

void complain(std::ostream& err, std::string_view file, std::string_view reason) {
  std::string line("brantwood: ");
  if (!file.empty()) {
    line.append(file).append(": ");
  }
  line.append(reason).push_back('\n');
  err.write(line.data(), static_cast<std::streamsize>(line.size()));
}

std::unique_ptr<RaceOutput> output_for(const RateRequest& request, const RateStreams& streams,
                                       bool with_race_column) {
  switch (request.format) {
    case RateFormat::csv:
      return std::make_unique<RaceCsvWriter>(streams.out, with_race_column);
    case RateFormat::json:
      return std::make_unique<RaceJsonWriter>(streams.out);
    case RateFormat::table:
      break;
  }
  return std::make_unique<RaceTableWriter>(streams.out, streams.table_bars);
}

// Rates the files one after another; the output is made once the first file's header
// says whether the race column is wanted.
class RateRun {
 public:
  RateRun(const RateRequest& request, const RateStreams& streams)
      : request_(request), streams_(streams), buffer_(file_buffer_size) {}

  int run() {
    for (const std::string& file : request_.files) {
      rate_file(file);
      if (!streams_.out) {
        break;
      }
    }
    if (!output_) {
      output_ = output_for(request_, streams_, several_files());
    }
    output_->finish();
    streams_.out.flush();
    if (!streams_.out) {
      complain(streams_.err, {}, "standard output cannot be written");
      unreadable_ = true;
    }
    streams_.err.flush();
    if (unreadable_) {
      return file_unreadable_status;
    }
    return refused_ ? rows_refused_status : every_row_rated_status;
  }

 private:
  [[nodiscard]] bool several_files() const { return request_.files.size() > 1; }

  void rate_file(const std::string& file) {
    if (file == standard_input_argument) {
      rate_stream(streams_.standard_input, std::string(standard_input_name));
      return;
    }
    std::ifstream input;
    input.rdbuf()->pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    input.open(file, std::ios::binary);
    if (!input) {
      complain(streams_.err, file, std::strerror(errno));
      unreadable_ = true;
      return;
    }
    rate_stream(input, file);
  }

  void rate_stream(std::istream& input, const std::string& name) {
    try {
      RaceFileReader reader(input, name);
      if (!output_) {
        output_ = output_for(request_, streams_, several_files() || reader.has_race_column());
      }
      const RatedCount count = rate_races(reader, *output_, request_.order, streams_.err);
      refused_ = refused_ || count.refused > 0;
    } catch (const RaceFileError& error) {
      complain(streams_.err, {}, error.what());
      unreadable_ = true;
    }
  }

  const RateRequest& request_;
  const RateStreams& streams_;
  std::vector<char> buffer_;
  std::unique_ptr<RaceOutput> output_;
  bool refused_ = false;
  bool unreadable_ = false;
};

}  // namespace

int rate_files(const RateRequest& request, const RateStreams& streams) {
  return RateRun(request, streams).run();
}

}  // namespace brantwood
