// How long the screen driver takes to load its library and to put a picture up: the
// program blanks the display while a picture is drawn, so drawing must stay quick.
#include <benchmark/benchmark.h>

#include <string>

#include "driver/embedded_pictures.h"
#include "driver/picture_library.h"
#include "driver/screen_driver.h"

namespace brantwood {
namespace {

void send(ScreenDriver& driver, ScreenGrid& grid, const std::string& characters) {
  for (const char character : characters) {
    driver.receive(character, grid);
  }
}

void BM_LoadPictureLibrary(benchmark::State& state) {
  for (auto _ : state) {
    PictureLibrary library = PictureLibrary::load(embedded_pictures());
    benchmark::DoNotOptimize(library);
  }
}
BENCHMARK(BM_LoadPictureLibrary);

void BM_ShowCommand(benchmark::State& state) {
  ScreenDriver driver;
  ScreenGrid grid;
  send(driver, grid, "~x:l=vske4sw/");
  for (auto _ : state) {
    send(driver, grid, "~X:S=SPXSWC/");
    benchmark::DoNotOptimize(grid.cell(1, 1));
  }
}
BENCHMARK(BM_ShowCommand);

void BM_TextThroughTheVideoChannel(benchmark::State& state) {
  ScreenDriver driver;
  ScreenGrid grid;
  const std::string text = "~x:s=klvmono plain text that is no command";
  for (auto _ : state) {
    send(driver, grid, text);
    benchmark::DoNotOptimize(grid.cell(1, 1));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TextThroughTheVideoChannel);

}  // namespace
}  // namespace brantwood
