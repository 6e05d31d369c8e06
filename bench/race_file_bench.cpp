// Rating a whole race file end to end: 1,000,000 horses in 100,000 races are read (CSV),
// converted to entries, rated, ranked and written, one race at a time. Targets: at least
// 1,000,000 horses a second on one core (processor time, the benchmark's items_per_second),
// and a peak resident set under 16 MB whatever the size of the file. Further benchmarks
// take the steps away one by one, to show where the time goes.
//
// BRANTWOOD_BENCH_RACES=1000000 makes a file ten times as large, to show that the memory
// does not grow with it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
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
        out << race << ",HORSE " << race << '-' << horse << ',' << 1 + varied.next(12) << ','
            << 1 + varied.next(12) << ',' << 20 + varied.next(130) << ',' << varied.next(40) << ','
            << 44 + varied.next(8) << ':' << varied.next(5) << ",1:" << 10 + varied.next(40) << ':'
            << varied.next(5) << ',' << sexes[varied.next(3)] << ',' << yes_no[varied.next(2)]
            << ',' << varied.next(20) << ',' << 110 + varied.next(20) << ','
            << 110 + varied.next(20) << ',' << yes_no[varied.next(2)] << ','
            << yes_no[varied.next(2)] << ',' << horse << ',' << yes_no[varied.next(2)] << ','
            << moves[varied.next(3)] << "\r\n";
      }
    }
    size_ = static_cast<double>(out.tellp());
  }
  ~GeneratedFile() { std::filesystem::remove(path_); }
  GeneratedFile(const GeneratedFile&) = delete;
  GeneratedFile& operator=(const GeneratedFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  double megabytes() const { return size_ / 1e6; }

 private:
  std::filesystem::path path_;
  double size_ = 0;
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
    while (reader.next_race(rows)) {
      race.resize(rows.rows.size());
      for (std::size_t place = 0; place < race.size(); ++place) {
        entry_from_row(rows.rows[place], race[place].entry);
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
    horses += static_cast<long>(rate_races(reader, output, RankOrder::with_speed).horses);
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

BENCHMARK(BM_EndToEndCsv)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRaceFile)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRateAndRank)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EndToEndTable)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EndToEndJson)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantwood
