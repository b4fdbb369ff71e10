// The desktop game's start and frame on the board fixture level: from nothing to the first frame
// shown (SDL, window and GPU context, types, level, dressing, drawing, swap), and the CPU cost of
// one frame (the world's step and the drawing's submission), with the GPU and without. Runs with
// no display too: SDL then opens its offscreen EGL driver; with no GPU context at all the window
// cases are skipped with a message.
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>

#include "apps/sidestep/GameWindow.h"
#include "engine/core/Log.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/desktop/DesktopHost.h"
#include "engine/platform/screen/ScreenHost.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"
#include "game/session/screen/ScreenSession.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;
// Frames run before timing the frame: the level has started and its board is revealed.
constexpr int kSettleFrames = 120;

void QuietLog() {
  engine::Log::SetCapture(false);
  engine::Log::SetSink([](const engine::LogLine& line) {
    if (line.level == engine::LogLevel::Warning) std::cerr << "warning: " << line.text << '\n';
  });
}

// The game as the program opens it: the session, then the window driving it.
struct WindowedGame {
  game::ScreenSession session{{SIDESTEP_FIXTURES, {}}};
  std::unique_ptr<sidestep::GameWindow> window;

  // False when there is no window or GPU context, or the level does not load.
  bool Open() {
    engine::DesktopHostDesc desc;
    desc.width = kWidth;
    desc.height = kHeight;
    desc.resizable = false;
    desc.fixedFrameDuration = kFrame;
    window = sidestep::GameWindow::Open(session, desc);
    return window != nullptr && session.LoadLevel("BoardFixture");
  }
  engine::DesktopHost& Host() { return window->Host(); }
};

void BM_ColdStartToFirstFrame(benchmark::State& state) {
  QuietLog();
  for (auto _ : state) {
    WindowedGame game;
    if (!game.Open()) {
      state.SkipWithError("no window or GPU context (SDL could not open one), or no level");
      break;
    }
    game.Host().RunFrame();
    state.PauseTiming();
    game.window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ColdStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// One frame in the window on the quality level of the argument, timed on this thread's CPU clock:
// the step and the GL calls, not the rasteriser's own threads nor the wait at the swap. With Mesa's
// llvmpipe the driver's vertex work runs on this thread too.
void BM_FrameInWindow(benchmark::State& state) {
  QuietLog();
  const int before = engine::QualitySettings::GetQualityLevel();
  engine::QualitySettings::SetQualityLevel(static_cast<int>(state.range(0)));
  WindowedGame game;
  if (!game.Open()) {
    state.SkipWithError("no window or GPU context (SDL could not open one), or no level");
    engine::QualitySettings::SetQualityLevel(before);
    return;
  }
  game.Host().RunFrames(kSettleFrames);
  for (auto _ : state) game.Host().RunFrame();
  const engine::FrameStats& stats = game.Host().GetRenderer().LastFrameStats();
  state.counters["draws"] = stats.draws;
  state.counters["calls"] = stats.batches;
  state.counters["shadowCalls"] = stats.shadowBatches;
  state.counters["triangles"] = stats.triangles;
  state.SetLabel(engine::QualitySettings::Names()[static_cast<std::size_t>(state.range(0))]);
  engine::QualitySettings::SetQualityLevel(before);
}
BENCHMARK(BM_FrameInWindow)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One frame with a renderer that draws nothing: the game's own CPU cost of a frame.
void BM_FrameHeadless(benchmark::State& state) {
  QuietLog();
  game::ScreenSession session({SIDESTEP_FIXTURES, {}});
  engine::Renderer renderer(std::make_unique<engine::NullRenderBackend>());
  engine::WorldRenderer worldRenderer(session.GetWorld(), renderer);
  session.SetPictureSize(kWidth, kHeight);
  if (!session.LoadLevel("BoardFixture")) {
    state.SkipWithError("the fixture level did not load");
    return;
  }
  // One frame as a host runs it: the step, then the drawing.
  const auto frame = [&] {
    session.Step(kFrame);
    engine::ScreenHost::DrawWorld(worldRenderer, kWidth, kHeight);
  };
  for (int i = 0; i < kSettleFrames; ++i) frame();
  for (auto _ : state) frame();
  state.counters["draws"] = renderer.LastFrameStats().draws;
}
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
