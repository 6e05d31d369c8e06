// Horses handicapped per second: the whole cycle on the virtual console with the screen
// driver drawing the form, each horse typed field by field, reviewed and rated.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "driver/screen_driver.h"
#include "handicap/handicap_cycle.h"
#include "handicap/horse_keys.h"
#include "screen/console_routines.h"
#include "screen/virtual_console.h"
#include "shell/program.h"
#include "system/printer.h"

namespace brantwood {
namespace {

using namespace testing;

constexpr int horses_per_batch = 20;
constexpr float example_a_with_speed = 289;

// Horses one after another: each typed, finished, confirmed and followed by another; the
// last answer leaves the cycle.
std::vector<Key> batch_of_horses() {
  std::vector<Key> keys;
  for (int horse = 1; horse <= horses_per_batch; ++horse) {
    append(keys, fill_form(example_a));
    append(keys, {escape, key_of('y'), key_of('y'), key_of(horse < horses_per_batch ? 'y' : 'n')});
  }
  return keys;
}

void BM_HorsesThroughTheCycle(benchmark::State& state) {
  VirtualConsole console;
  ScreenDriver driver;
  console.attach_video_device(&driver);
  CapturePrinter printer;
  Program program(console, printer, std::filesystem::temp_directory_path());
  program.display = DisplaySettings{true, 15, 1, 1};
  send_screen_command(console, "~x:l=vske4sw/");
  const std::vector<Key> batch = batch_of_horses();
  for (auto _ : state) {
    console.script_keys(batch);
    run_handicap_cycle(form_session(program), program.horse, program.ratings);
    if (program.ratings.rating_with_speed != example_a_with_speed || console.keys_left() != 0) {
      state.SkipWithError("the horses were not handicapped as planned");
      break;
    }
    console.clear_logs();  // the logs of tones and pictures would grow without end
  }
  state.SetItemsProcessed(state.iterations() * horses_per_batch);
  state.SetLabel("horses");
}
BENCHMARK(BM_HorsesThroughTheCycle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantwood
