// sidestep-viewer: shows every board piece on a small board, so a person sees the game's look.
//   sidestep-viewer [--size WxH] [--quality Low|Medium|High] [--frames N] [--screenshot FILE]
//                   [--check-gl] [--label TEXT]
// With --frames (or --screenshot) it runs that many frames of 1/60 s each, unpaced, and exits;
// the picture is then the same on every run. Exit status: 0 fine, 1 could not start or save,
// 2 bad options, 3 GPU errors with --check-gl.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "apps/common/HostOptions.h"
#include "apps/viewer/BoardShowcase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/desktop/DesktopHost.h"

namespace {

constexpr int kDefaultWidth = 360;
constexpr int kDefaultHeight = 640;

struct Options {
  apps::HostOptions host{kDefaultWidth, kDefaultHeight};
  std::string label = viewer::BoardShowcase::kDefaultLabel;
};

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  const auto viewerOption = [&options](std::string_view option, std::optional<std::string_view> value) {
    if (option != "--label" || !value) return apps::OptionUse::Unknown;
    options.label = *value;
    return apps::OptionUse::WithValue;
  };
  if (!options.host.Parse(argc, argv, viewerOption)) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> parsed = Parse(argc, argv);
  if (!parsed) {
    std::cerr << "usage: sidestep-viewer [--size WxH] [--quality Low|Medium|High] [--frames N] "
                 "[--screenshot FILE] [--check-gl] [--label TEXT]\n";
    return 2;
  }
  const Options& options = *parsed;
  const std::optional<int>& frames = options.host.Frames();
  const std::string& screenshot = options.host.Screenshot();
  engine::Log::SetCapture(false);
  engine::Log::SetSink([](const engine::LogLine& line) {
    std::cerr << (line.level == engine::LogLevel::Warning ? "warning: " : "") << line.text << '\n';
  });

  engine::World world;
  viewer::BoardShowcase::Build(world, options.label);
  engine::DesktopHostDesc desc;
  desc.title = "Sidestep viewer";
  desc.width = options.host.Width();
  desc.height = options.host.Height();
  desc.resizable = !frames;
  desc.fixedFrameDuration = frames ? 1.0f / 60.0f : 0;
  desc.renderer.debugChecks = options.host.CheckGl();
  if (options.host.Quality() >= 0) engine::QualitySettings::SetQualityLevel(options.host.Quality());
  std::unique_ptr<engine::DesktopHost> host = engine::DesktopHost::Create(world, desc);
  if (host == nullptr) return 1;
  engine::Log::Info(
      "Viewer: quality ",
      engine::QualitySettings::Names()[static_cast<std::size_t>(engine::QualitySettings::GetQualityLevel())],
      ", drawable ", host->DrawableWidth(), " x ", host->DrawableHeight());

  if (!frames) {
    host->Run();
  } else {
    host->RunFrames(static_cast<std::uint64_t>(*frames - 1));
    if (!screenshot.empty()) host->RequestScreenshot(screenshot);
    host->RunFrames(1);
  }
  const int missingGlyphs = host->GetRenderer().LastFrameStats().missingGlyphs;
  std::cout << "frames: " << host->FrameCount() << "\n"
            << "gpu errors: " << host->GpuErrorCount() << "\n"
            << "missing glyphs: " << missingGlyphs << "\n";
  if (!screenshot.empty() && !std::filesystem::exists(screenshot)) return 1;
  if (options.host.CheckGl() && host->GpuErrorCount() > 0) return 3;
  return 0;
}
