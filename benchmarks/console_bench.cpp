// The console's pure pieces, one call at a time: the two number formats, the
// items of line input, the key decoder and the renderer's frames.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "numbers/format.h"
#include "screen/keys.h"
#include "numbers/items.h"
#include "numbers/text.h"
#include "terminal/terminal_render.h"

namespace {

using namespace numbers::literals;

void FormatFree(benchmark::State& state) {
  double value = 45.77740680000975;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(numbers::formatFree(value));
  }
}
BENCHMARK(FormatFree);

void FormatMaskedThreeValues(benchmark::State& state) {
  const numbers::Text mask = " ###.#########°"_cp;
  double value = 45.388703400;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(numbers::formatMasked(mask, {45, value, -145.5}));
  }
}
BENCHMARK(FormatMaskedThreeValues);

void NumberItem(benchmark::State& state) {
  const std::string entry = "  -2.5E-3";
  for (auto _ : state) benchmark::DoNotOptimize(numbers::numberItem(entry));
}
BENCHMARK(NumberItem);

void TextItem(benchmark::State& state) {
  const std::string entry = " IUGG67, 1967";
  for (auto _ : state) benchmark::DoNotOptimize(numbers::textItem(entry));
}
BENCHMARK(TextItem);

// Letters, Enter, an arrow and a function key, as a terminal sends them.
void DecodeKeys(benchmark::State& state) {
  const std::string bytes = "a45\r\x1b[D\x1bOP";
  for (auto _ : state) {
    console::KeyDecoder decoder;
    std::vector<numbers::Text> keys;
    decoder.feed(bytes, keys);
    benchmark::DoNotOptimize(keys.data());
  }
}
BENCHMARK(DecodeKeys);

console::Screen titled() {
  console::Screen s;
  s.setColors({15, 1, false});
  s.clear();
  s.locate(2, 23);
  s.write("╔══════════════════════════════════╗"_cp);
  s.locate(3, 23);
  s.write("║ TRASPORTO COORDINATE GEOGRAFICHE ║"_cp);
  return s;
}

// The whole first screen onto a terminal that shows nothing known.
void RenderFirstFrame(benchmark::State& state) {
  const console::Screen screen = titled();
  for (auto _ : state) {
    terminal::TerminalView view;
    benchmark::DoNotOptimize(terminal::renderFrame(screen, false, view));
  }
}
BENCHMARK(RenderFirstFrame);

// A frame with nothing new: what a program waiting for a key pays per poll.
void RenderUnchangedFrame(benchmark::State& state) {
  const console::Screen screen = titled();
  terminal::TerminalView view;
  terminal::renderFrame(screen, false, view);
  for (auto _ : state) benchmark::DoNotOptimize(terminal::renderFrame(screen, false, view));
}
BENCHMARK(RenderUnchangedFrame);

}  // namespace
