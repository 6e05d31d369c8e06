// The checks a race file's row goes through, without a console: each value typed into its
// field, every field's checks in form order, then the review's doubts. The race file
// command has one microsecond a horse for everything it does, so the checks alone aim
// at half of that.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "handicap/horse_entry_check.h"
#include "handicap/review_doubts.h"

namespace brantwood {
namespace {

constexpr double target_horses_per_second = 2'000'000;

using Row = std::array<std::string, 17>;

// Sound horses, a doubtful one and rows refused at an early, a middle and the last field.
std::vector<Row> varied_rows() {
  return {
      {"ALPHA", "5", "4", "82", "19", "47:1", "1:12:3", "M", "N", "3", "118", "114", "N", "Y", "6",
       "N", "D"},
      {"BRAVO", "10", "2", "40", "5", "49:3", "1:48:4", "F", "N", "12", "112", "120", "Y", "N", "9",
       "Y", "U"},
      {"CHARLIE", "4", "7", "20", "0", "50:4", "1:16:4", "F", "N", "25", "110", "122", "Y", "N",
       "12", "N", "U"},
      {"DOUBTFUL DELTA", "6", "6", "90", "12", "39:4", "0:45:0", "M", "Y", "0", "100", "98", "N",
       "N", "3", "Y", "S"},
      {"ECHO", "13", "4", "82", "19", "47:1", "1:12:3", "M", "N", "3", "118", "114", "N", "Y", "6",
       "N", "D"},
      {"FOXTROT", "5", "4", "82", "19", "47:1", "1:60:0", "M", "N", "3", "118", "114", "N", "Y",
       "6", "N", "D"},
      {"GOLF", "5", "4", "82", "19", "47:1", "1:12:3", "M", "N", "3", "118", "114", "N", "Y", "6",
       "N", "X"},
  };
}

// Types the row's values into the fields and checks the entry; the number of doubts of an
// accepted entry, or -1 for a refused row.
int check_row(const Row& row) {
  FieldTexts texts;
  for (int field = 1; field <= 17; ++field) {
    HorseFieldText text = horse_field_text(field, row[static_cast<std::size_t>(field - 1)]);
    if (std::holds_alternative<EntryRejection>(text)) {
      return -1;
    }
    texts[field] = std::get<std::string>(std::move(text));
  }
  const HorseEntryVerdict verdict = check_horse_entry(texts);
  if (const auto* entry = std::get_if<HorseEntry>(&verdict)) {
    return static_cast<int>(review_doubts(*entry).size());
  }
  return -1;
}

void BM_CheckRows(benchmark::State& state) {
  const std::vector<Row> rows = varied_rows();
  for (auto _ : state) {
    for (const Row& row : rows) {
      benchmark::DoNotOptimize(check_row(row));
    }
  }
  const auto horses = state.iterations() * static_cast<int64_t>(rows.size());
  state.SetItemsProcessed(horses);
  state.counters["target_horses_per_s"] = target_horses_per_second;
  state.SetLabel("items = horses; target: items_per_second >= 2M");
}
BENCHMARK(BM_CheckRows);

// The way `brantwood rate` checks a row: field by field in form order, each value typed into
// reused field texts and checked at once (or its outcome remembered from an earlier row);
// the review's doubts of an accepted entry.
void BM_CheckHorseValues(benchmark::State& state) {
  const std::vector<Row> rows = varied_rows();
  std::vector<HorseValues> values(rows.size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t index = 0; index < horse_value_count; ++index) {
      values[row][index] = rows[row][index];
    }
  }
  FieldTexts texts;
  HorseEntry entry;
  FieldValueMemory memory;
  const bool remembered = state.range(0) != 0;
  for (auto _ : state) {
    for (const HorseValues& row : values) {
      const auto rejection = remembered ? check_horse_values(row, texts, entry, memory)
                                        : check_horse_values(row, texts, entry);
      if (!rejection) {
        benchmark::DoNotOptimize(review_doubts(entry).size());
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
  state.counters["target_horses_per_s"] = target_horses_per_second;
  state.SetLabel("items = horses; target: items_per_second >= 2M");
}
// Argument 0: every value typed afresh; 1: what typing gave remembered from row to row, as
// `brantwood rate` does.
BENCHMARK(BM_CheckHorseValues)->Arg(0)->Arg(1);

// The two halves of BM_CheckRows, to say where its time goes; no target of their own.
void BM_ValuesIntoFieldTexts(benchmark::State& state) {
  const std::vector<Row> rows = varied_rows();
  for (auto _ : state) {
    for (const Row& row : rows) {
      for (int field = 1; field <= 17; ++field) {
        benchmark::DoNotOptimize(horse_field_text(field, row[static_cast<std::size_t>(field - 1)]));
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows.size()));
  state.SetLabel("items = horses; part of BM_CheckRows");
}
BENCHMARK(BM_ValuesIntoFieldTexts);

void BM_CheckHorseEntry(benchmark::State& state) {
  FieldTexts texts;
  const Row row = varied_rows().front();
  for (int field = 1; field <= 17; ++field) {
    texts[field] =
        std::get<std::string>(horse_field_text(field, row[static_cast<std::size_t>(field - 1)]));
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(check_horse_entry(texts));
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("items = horses; part of BM_CheckRows");
}
BENCHMARK(BM_CheckHorseEntry);

}  // namespace
}  // namespace brantwood
