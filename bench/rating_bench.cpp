/*
 * Measures how fast compute_rating rates horse entries: 240 varied entries are built once, then
 * each pass rates all of them, and items per second counts single ratings.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "handicap/rating.h"

namespace brantwood {
namespace {

// A field of horses over every distance, with fast, slow, default and unmatched times, so
// that each lookup takes its different paths.
std::vector<HorseEntry> varied_entries() {
  const std::array<const char*, 6> half_mile_times = {"47:1", "49:3", "44:0",
                                                      "00:0", "46:4", "51:2"};
  // The final time moves on every third entry, (i / 3) % 8, so it drifts against the six half-mile
  // times that change with every entry.
  const std::array<const char*, 8> final_times = {"1:12:3", "1:48:4", "0:55:0", "0:65:2",
                                                  "2:00:1", "1:75:0", "0:00:0", "2:31:4"};
  const std::array<const char*, 4> class_moves = {"U", "D", "S", " "};
  std::vector<HorseEntry> entries;
  // Over the first 144 entries, i % 12 and (i / 12) % 12 pair every last distance with every
  // distance; for example i = 13 gives codes 2 and 2.
  constexpr int entry_count = 240;
  for (int i = 0; i < entry_count; ++i) {
    HorseEntry entry;
    entry.last_distance_code = static_cast<float>(i % 12 + 1);
    entry.distance_code = static_cast<float>((i / 12) % 12 + 1);
    entry.speed_rating = static_cast<float>(i % 120);
    entry.track_variant = static_cast<float>(i % 30);
    entry.half_mile_time = half_mile_times[static_cast<std::size_t>(i) % half_mile_times.size()];
    entry.final_time = final_times[static_cast<std::size_t>(i / 3) % final_times.size()];
    entry.sex = i % 3 == 0 ? "M" : "F";
    entry.lengths_behind = static_cast<float>(i % 15);
    entry.weight_last_race = static_cast<float>(110 + i % 13);
    entry.weight_this_race = static_cast<float>(112 + i % 9);
    entry.jockey_last_race = i % 2 == 0 ? "Y" : "N";
    entry.jockey_this_race = i % 5 < 2 ? "Y" : "N";
    entry.post_position = static_cast<float>(i % 14 + 1);
    entry.beaten_favorite = i % 7 == 0 ? "Y" : "N";
    // The blank move sits beside "U", "D" and "S", so a move outside those three is rated too.
    entry.class_move = class_moves[static_cast<std::size_t>(i) % class_moves.size()];
    entries.push_back(entry);
  }
  return entries;
}

// The entries are made outside the timing loop, so only the rating is timed.
void BM_RateVariedEntries(benchmark::State& state) {
  const std::vector<HorseEntry> entries = varied_entries();
  for (auto _ : state) {
    for (const HorseEntry& entry : entries) {
      RatingValues values = compute_rating(entry);
      benchmark::DoNotOptimize(values);
    }
  }
  // Each iteration rates all 240 entries, so items are iterations times 240.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(entries.size()));
  state.SetLabel("items = ratings");
}
BENCHMARK(BM_RateVariedEntries);

}  // namespace
}  // namespace brantwood
