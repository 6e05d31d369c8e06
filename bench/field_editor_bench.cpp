// Keys handled per second by the field editor, on the virtual console.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "forms/field_editor.h"
#include "forms/form_session.h"
#include "forms/shipped_field_tables.h"
#include "screen/virtual_console.h"

namespace brantwood {
namespace {

using namespace testing;

// Each pass of the timing loop replays this many horses back to back, so the key count of one
// iteration is twenty times that of one_horse().
constexpr int sessions_per_batch = 20;

// The starting text of each of the 17 horse-form fields, in form order, for the session below to
// begin from.
const std::vector<std::string> horse_texts = {"",       " 1", " 1", " 0", " 0",   "00:0",
                                              "0:00:0", "",   "N",  " 1", " 100", " 100",
                                              "N",      "N",  " 1", "N",  ""};

// One horse typed into the horse form, from field 1 round to field 1 again, with a few
// corrections on the way.
std::vector<Key> one_horse() {
  // The keys must leave the editor back on field 1, because BM_EditorTypingHorses checks
  // current_field after every batch.
  return keys({typed("seabiscuit"),
               {home, right, del, insert, end, left, enter},
               typed("6"),
               {enter},
               typed("7"),
               {enter},
               typed("95"),
               {enter},
               typed("18"),
               {enter},
               typed("4721"),
               typed("1122"),
               typed("m"),
               typed("y"),
               typed("3"),
               {left, right, enter},
               typed("120"),
               typed("118"),
               typed("yn"),
               typed("4"),
               {enter},
               typed("n"),
               typed("u")});
}

// Runs the editor field after field until the keys run out.
void edit_until_exhausted(VirtualConsole& console, const DisplaySettings& settings,
                          FormEngine& engine) {
  // edit_field is called field after field with no other exit; the loop ends only when
  // ScriptExhausted is thrown, and any other exception passes on to the caller.
  try {
    for (;;) {
      edit_field(console, settings, engine);
    }
  } catch (const ScriptExhausted&) {
  }
}

// The session is built once and kept across iterations, so every batch starts from the field texts
// the previous batch left behind.
void BM_EditorTypingHorses(benchmark::State& state) {
  FormSession session(horse_form_block, horse_texts);
  std::vector<Key> batch;
  for (int i = 0; i < sessions_per_batch; ++i) {
    const std::vector<Key> horse = one_horse();
    batch.insert(batch.end(), horse.begin(), horse.end());
  }
  for (auto _ : state) {
    session.console.script_keys(batch);
    edit_until_exhausted(session.console, session.settings, session.engine);
    // A batch that ends off field 1, or without a name beginning with 'S' in field 1, stops the
    // benchmark rather than timing a path that was not meant.
    if (session.engine.editor.current_field != 1 || session.engine.field_text[1][0] != 'S') {
      state.SkipWithError("the horses were not typed as planned");
      break;
    }
  }
  // Items are keys: iterations times the key count of one batch.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(batch.size()));
  state.SetLabel("keys");
}
BENCHMARK(BM_EditorTypingHorses);

void BM_EditorRandomKeys(benchmark::State& state) {
  FormSession session(horse_form_block, horse_texts);
  // A fixed seed draws the same 2000 keys on every run, so runs can be compared.
  std::mt19937 random(7);
  // The digits appear several times in the typed string, so they are drawn more often than the
  // letters or the editing keys.
  const std::vector<Key> pool =
      keys({{up, down, left, right, home, end, insert, del, enter, backspace},
            typed("0123456789012345678901234567890 -.yYnNmMuUx")});
  std::vector<Key> batch;
  constexpr int batch_size = 2000;
  for (int i = 0; i < batch_size; ++i) {
    // Indices are drawn uniformly from 0 to pool.size() - 1 inclusive.
    batch.push_back(pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)]);
  }
  for (auto _ : state) {
    session.console.script_keys(batch);
    edit_until_exhausted(session.console, session.settings, session.engine);
    session.console.clear_logs();  // the tone log would grow without end
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(batch.size()));
  state.SetLabel("keys");
}
BENCHMARK(BM_EditorRandomKeys);

}  // namespace
}  // namespace brantwood
