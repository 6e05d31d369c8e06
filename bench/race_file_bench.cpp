// Rating a whole race file end to end: 1,000,000 horses in 100,000 races are read (CSV),
// checked as typed entries, rated, ranked and written, one race at a time. Targets: at
// least 1,000,000 horses a second on one core (processor time, the benchmark's
// items_per_second), and a peak resident set under 16 MB whatever the size of the file.
//
// BM_RateCommand* run the real program, `brantwood rate`, on the file as a user would,
// its output and warnings going to /dev/null; their time and peak resident set are the
// child's own (its rusage). The program is taken from BRANTWOOD_BINARY, or else from the
// build directory beside this benchmark. The other benchmarks run the engine inside this
// process and take the steps away one by one, to show where the time goes.
//
// BRANTWOOD_BENCH_RACES=1000000 makes a file ten times as large, to show that the memory
// does not grow with it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "handicap/rating.h"
#include "race/entry_from_row.h"
#include "race/race_columns.h"
#include "race/race_csv_writer.h"
#include "race/race_file_reader.h"
#include "race/race_json_writer.h"
#include "race/race_rating.h"
#include "race/race_table.h"

namespace brantwood {
namespace {

constexpr long default_races = 100'000;
constexpr long horses_per_race = 10;
constexpr double target_horses_per_second = 1'000'000;
constexpr double target_peak_megabytes = 16;
constexpr std::size_t stream_buffer_size = std::size_t{256} * 1024;

// A value that changes from horse to horse without a pattern that helps the machine.
class Varied {
 public:
  unsigned next(unsigned range) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<unsigned>(state_ >> 33) % range;
  }

 private:
  unsigned long long state_ = 20240307;
};

// The race file, written once for all the benchmarks and removed at the end.
class GeneratedFile {
 public:
  GeneratedFile()
      : path_(std::filesystem::temp_directory_path() /
              ("brantwood-race-bench-" + std::to_string(::getpid()) + ".csv")) {
    std::ofstream out(path_, std::ios::binary);
    out << race_column;
    for (const std::string_view column : value_columns) {
      out << ',' << column;
    }
    out << "\r\n";
    Varied varied;
    const char* asked = std::getenv("BRANTWOOD_BENCH_RACES");
    const long races_in_file = asked != nullptr ? std::atol(asked) : default_races;
    constexpr std::array<const char*, 3> sexes = {"M", "F", "N"};
    constexpr std::array<const char*, 3> moves = {"U", "D", "S"};
    constexpr std::array<const char*, 2> yes_no = {"Y", "N"};
    for (long race = 1; race <= races_in_file; ++race) {
      for (long horse = 1; horse <= horses_per_race; ++horse) {
        // Rows the checks accept: a winner of the last race finished no lengths behind and
        // was no beaten favourite. One horse in a hundred has a half-mile time the review
        // would question, so its warning is written too.
        const bool won = varied.next(4) == 0;
        const bool doubtful = varied.next(100) == 0;
        out << race << ",HORSE " << race << '-' << horse << ',' << 1 + varied.next(12) << ','
            << 1 + varied.next(12) << ',' << 20 + varied.next(130) << ',' << varied.next(40) << ','
            << (doubtful ? 39 : 44 + varied.next(8)) << ':' << varied.next(5)
            << ",1:" << 10 + varied.next(40) << ':' << varied.next(5) << ','
            << sexes[varied.next(3)] << ',' << (won ? "Y" : "N") << ','
            << (won ? 0 : 1 + varied.next(19)) << ',' << 110 + varied.next(20) << ','
            << 110 + varied.next(20) << ',' << yes_no[varied.next(2)] << ','
            << yes_no[varied.next(2)] << ',' << horse << ',' << (won ? "N" : yes_no[varied.next(2)])
            << ',' << moves[varied.next(3)] << "\r\n";
      }
    }
    size_ = static_cast<double>(out.tellp());
    horses_ = races_in_file * horses_per_race;
  }
  ~GeneratedFile() { std::filesystem::remove(path_); }
  GeneratedFile(const GeneratedFile&) = delete;
  GeneratedFile& operator=(const GeneratedFile&) = delete;
  GeneratedFile(GeneratedFile&&) = delete;
  GeneratedFile& operator=(GeneratedFile&&) = delete;

  const std::filesystem::path& path() const { return path_; }
  double megabytes() const { return size_ / 1e6; }
  long horses() const { return horses_; }

 private:
  std::filesystem::path path_;
  double size_ = 0;
  long horses_ = 0;
};

const GeneratedFile& race_file() {
  static const GeneratedFile file;
  return file;
}

double peak_resident_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // the kernel counts kilobytes
}

// An input stream over the race file with a buffer of its own size.
class RaceFileStream {
 public:
  RaceFileStream() : buffer_(stream_buffer_size) {
    stream_.rdbuf()->pubsetbuf(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    stream_.open(race_file().path(), std::ios::binary);
  }
  std::istream& stream() { return stream_; }

 private:
  std::vector<char> buffer_;
  std::ifstream stream_;
};

// An output stream that throws everything away, as fast as a stream can take it.
class Discard : public std::streambuf {
 protected:
  std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
  int_type overflow(int_type character) override { return character; }
};

void report(benchmark::State& state, long horses) {
  state.SetItemsProcessed(horses);
  const double megabytes = peak_resident_megabytes();
  state.counters["peak_RSS_MB"] = megabytes;
  std::array<char, 160> label{};
  std::snprintf(label.data(), label.size(),
                "horses/s target >= %.0f; peak RSS %.1f MB, target < %.0f MB; file %.0f MB",
                target_horses_per_second, megabytes, target_peak_megabytes,
                race_file().megabytes());
  state.SetLabel(label.data());
}

// Reading only: libcsv and the rows of each race.
void BM_ReadRaceFile(benchmark::State& state) {
  race_file();
  long horses = 0;
  for (auto _ : state) {
    RaceFileStream input;
    RaceFileReader reader(input.stream(), "bench.csv");
    RaceRows race;
    while (reader.next_race(race)) {
      horses += static_cast<long>(race.rows.size());
    }
  }
  report(state, horses);
}

// Reading, turning each row into an entry, rating and ranking; nothing written.
void BM_ReadRateAndRank(benchmark::State& state) {
  race_file();
  long horses = 0;
  for (auto _ : state) {
    RaceFileStream input;
    RaceFileReader reader(input.stream(), "bench.csv");
    RaceRows rows;
    RaceList race;
    FieldTexts texts;
    FieldValueMemory memory;
    while (reader.next_race(rows)) {
      race.resize(rows.rows.size());
      for (std::size_t place = 0; place < race.size(); ++place) {
        entry_from_row(rows.rows[place], texts, race[place].entry, memory);
        const RatingValues ratings = compute_rating(race[place].entry);
        race[place].rating_with_speed = ratings.rating_with_speed;
        race[place].rating_without_speed = ratings.rating_without_speed;
      }
      benchmark::DoNotOptimize(rank_race(race, RankOrder::with_speed));
      horses += static_cast<long>(race.size());
    }
  }
  report(state, horses);
}

// The whole way, written in the format asked for to an output that discards it.
template <typename MakeOutput>
void rate_whole_file(benchmark::State& state, MakeOutput make_output) {
  race_file();
  long horses = 0;
  for (auto _ : state) {
    RaceFileStream input;
    RaceFileReader reader(input.stream(), "bench.csv");
    Discard discard;
    std::ostream out(&discard);
    auto output = make_output(out);
    horses += static_cast<long>(rate_races(reader, output, RankOrder::with_speed, out).horses);
    output.finish();
  }
  report(state, horses);
}

void BM_EndToEndCsv(benchmark::State& state) {
  rate_whole_file(state, [](std::ostream& out) { return RaceCsvWriter(out, true); });
}

void BM_EndToEndJson(benchmark::State& state) {
  rate_whole_file(state, [](std::ostream& out) { return RaceJsonWriter(out); });
}

void BM_EndToEndTable(benchmark::State& state) {
  rate_whole_file(state, [](std::ostream& out) { return RaceTableWriter(out, BarStyle::utf8); });
}

// The program that is measured: BRANTWOOD_BINARY, or brantwood in the build directory.
std::filesystem::path program_path() {
  if (const char* given = std::getenv("BRANTWOOD_BINARY")) {
    return given;
  }
  const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return here.parent_path() / "brantwood";
}

// What one run of the program cost: its processor time and peak resident set.
struct ChildCost {
  double cpu_seconds = 0;
  double wall_seconds = 0;
  double peak_megabytes = 0;
  int status = -1;
};

// Runs `brantwood rate --format FORMAT FILE` with standard output and error on /dev/null.
ChildCost run_rate_command(const char* format) {
  const std::string program = program_path().string();
  const std::string file = race_file().path().string();
  std::vector<std::string> arguments = {"brantwood", "rate", "--format", format, file};
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ChildCost cost;
  rusage usage{};
  int status = 0;
  ::wait4(child, &status, 0, &usage);
  cost.wall_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  cost.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  cost.peak_megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  cost.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return cost;
}

// items_per_second is horses per second of the child's processor time.
void rate_command(benchmark::State& state, const char* format) {
  race_file();
  ChildCost cost;
  for (auto _ : state) {
    cost = run_rate_command(format);
    state.SetIterationTime(cost.cpu_seconds);
  }
  if (cost.status != 0) {
    state.SkipWithError("brantwood rate did not rate every row (is BRANTWOOD_BINARY right?)");
    return;
  }
  state.SetItemsProcessed(race_file().horses() * state.iterations());
  state.counters["peak_RSS_MB"] = cost.peak_megabytes;
  state.counters["wall_s"] = cost.wall_seconds;
  std::array<char, 200> label{};
  std::snprintf(label.data(), label.size(),
                "%.0f horses/s (target >= %.0f); peak RSS %.1f MB (target < %.0f MB); "
                "file %.0f MB",
                static_cast<double>(race_file().horses()) / cost.cpu_seconds,
                target_horses_per_second, cost.peak_megabytes, target_peak_megabytes,
                race_file().megabytes());
  state.SetLabel(label.data());
}

void BM_RateCommandCsv(benchmark::State& state) { rate_command(state, "csv"); }
void BM_RateCommandTable(benchmark::State& state) { rate_command(state, "table"); }
void BM_RateCommandJson(benchmark::State& state) { rate_command(state, "json"); }

BENCHMARK(BM_RateCommandCsv)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RateCommandTable)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RateCommandJson)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EndToEndCsv)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRaceFile)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRateAndRank)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EndToEndTable)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EndToEndJson)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantwood
