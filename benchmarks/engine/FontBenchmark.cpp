// Speed of the text work the UI does per label: measuring, laying out, and filling the glyph atlas.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "engine/font/Font.h"
#include "engine/font/GlyphAtlas.h"

namespace engine {
namespace {

// A label of 30 characters, and a paragraph like a briefing page.
constexpr const char* kLabel = "Настройки управления: открыта!";
constexpr const char* kParagraph =
    "The guard turns every second step, so wait beside the crate until his back is to you. "
    "Охранник поворачивается через шаг: подождите у ящика, пока он не отвернётся, и идите к двери. "
    "A closed door blocks exactly the step between its two nodes; open it with the switch first. "
    "Закрытая дверь перекрывает ровно один шаг между двумя узлами — сначала откройте её рычагом.";

const Font& BenchFont() {
  static const Font font = [] {
    std::optional<Font> loaded = Font::Load(DefaultFontPath());
    if (!loaded) {
      std::cerr << "DejaVu Sans is missing: install fonts-dejavu-core\n";
      std::exit(1);
    }
    return std::move(*loaded);
  }();
  return font;
}

void MeasureLabel(benchmark::State& state) {
  const Font& font = BenchFont();
  for (auto _ : state) benchmark::DoNotOptimize(font.MeasureWidth(kLabel, 24));
}
BENCHMARK(MeasureLabel);

void LayOutParagraphHeadless(benchmark::State& state) {
  const Font& font = BenchFont();
  for (auto _ : state) {
    benchmark::DoNotOptimize(font.Layout(kParagraph, 18, 360, HorizontalAlign::Left, true));
  }
}
BENCHMARK(LayOutParagraphHeadless);

void LayOutParagraphWithAtlas(benchmark::State& state) {
  const Font& font = BenchFont();
  GlyphAtlas atlas(font);
  for (auto _ : state) {
    benchmark::DoNotOptimize(font.Layout(kParagraph, 18, 360, HorizontalAlign::Left, true, &atlas));
  }
}
BENCHMARK(LayOutParagraphWithAtlas);

// What a cold start pays: rasterising the seeded characters' distance fields.
void SeedAtlas(benchmark::State& state) {
  const Font& font = BenchFont();
  for (auto _ : state) {
    GlyphAtlas atlas(font);
    benchmark::DoNotOptimize(atlas.Version());
  }
}
BENCHMARK(SeedAtlas)->Unit(benchmark::kMillisecond);

void LoadFont(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Font::Load(DefaultFontPath()));
}
BENCHMARK(LoadFont)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
