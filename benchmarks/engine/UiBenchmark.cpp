// Hit-testing a menu-sized canvas of 200 buttons (a press finds the topmost widget under it), and
// the canvas layout pass that lists them, once per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 10;

// Ten panels of twenty buttons (each panel a fading group) on a 1280 x 720 screen, over a
// full-screen background image.
struct MenuCanvas {
  MenuCanvas() {
    engine::RegisterUiTypes(engine::TypeRegistry::Instance());
    engine::Platform::Install(std::make_unique<engine::HeadlessBackend>());
    engine::InstallUi(world);
    engine::Object& root = world.CreateObject("Canvas");
    root.AddComponent<engine::RectTransform>();
    canvas = root.AddComponent<engine::Canvas>();
    Place(root, "Background", {0, 0}, {1280, 720}).AddComponent<engine::Image>();
    for (int row = 0; row < kRows; ++row) {
      engine::Object& panel = Place(root, "Panel" + std::to_string(row), {0, 60.0f * row + 20}, {1280, 50});
      panel.AddComponent<engine::CanvasGroup>()->interactable = row % 3 != 0;
      for (int column = 0; column < kColumns; ++column) {
        engine::Object& button = Place(panel, "Button", {60.0f * column + 40, 5}, {50, 40});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>();
      }
    }
    eventSystem = world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    eventSystem->ForceLayoutUpdate();
    // Points over buttons, over gaps between them, and over the background only.
    for (int i = 0; i < 64; ++i)
      points.push_back({static_cast<float>((i * 97) % 1280), static_cast<float>((i * 53) % 720)});
  }

  engine::Object& Place(engine::Object& parent, const std::string& name, engine::Vector2 lowerLeft,
                        engine::Vector2 size) {
    engine::Object& object = world.CreateObject(name, &parent);
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = lowerLeft;
    rect->sizeDelta = size;
    return object;
  }

  engine::World world;
  engine::Canvas* canvas = nullptr;
  engine::EventSystem* eventSystem = nullptr;
  std::vector<engine::Vector2> points;
};

// The topmost graphic and the widget it belongs to, as one press needs.
void BM_HitTest200Widgets(benchmark::State& state) {
  MenuCanvas menu;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(menu.eventSystem->SelectableAt(menu.points[i]));
    i = (i + 1) % menu.points.size();
  }
  state.counters["graphics"] = static_cast<double>(menu.canvas->Items().size());
}
BENCHMARK(BM_HitTest200Widgets);

// The layout pass of the same canvas, which runs at the start of every frame.
void BM_LayoutPass200Widgets(benchmark::State& state) {
  MenuCanvas menu;
  for (auto _ : state) {
    menu.canvas->Rebuild();
    benchmark::DoNotOptimize(menu.canvas->Items().data());
  }
}
BENCHMARK(BM_LayoutPass200Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
