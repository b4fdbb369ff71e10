// sidestep-viewer: shows every board piece on a small board, so a person sees the game's look.
//   sidestep-viewer [--size WxH] [--quality Low|Medium|High] [--frames N] [--screenshot FILE]
//                   [--check-gl] [--label TEXT]
// With --frames (or --screenshot) it runs that many frames of 1/60 s each, unpaced, and exits;
// the picture is then the same on every run. Exit status: 0 fine, 1 could not start or save,
// 2 bad options, 3 GPU errors with --check-gl.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "apps/viewer/BoardShowcase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/desktop/DesktopHost.h"
#include "engine/render/RenderQuality.h"

namespace {

constexpr int kDefaultScreenshotFrames = 30;

struct Options {
  int width = 360;
  int height = 640;
  int quality = -1;  // -1: the quality settings as they stand
  std::optional<int> frames;
  std::string screenshot;
  bool checkGl = false;
  std::string label = viewer::BoardShowcase::kDefaultLabel;
};

bool ParseInt(std::string_view text, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find('x');
  return x != std::string_view::npos && ParseInt(text.substr(0, x), width) &&
         ParseInt(text.substr(x + 1), height) && width > 0 && height > 0;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    const bool hasValue = i + 1 < argc;
    if (option == "--check-gl") {
      options.checkGl = true;
    } else if (option == "--size" && hasValue) {
      if (!ParseSize(argv[++i], options.width, options.height)) return std::nullopt;
    } else if (option == "--quality" && hasValue) {
      options.quality = engine::RenderQuality::FindLevel(argv[++i]);
      if (options.quality < 0) return std::nullopt;
    } else if (option == "--frames" && hasValue) {
      int frames = 0;
      if (!ParseInt(argv[++i], frames) || frames < 1) return std::nullopt;
      options.frames = frames;
    } else if (option == "--screenshot" && hasValue) {
      options.screenshot = argv[++i];
    } else if (option == "--label" && hasValue) {
      options.label = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  if (!options.screenshot.empty() && !options.frames) options.frames = kDefaultScreenshotFrames;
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
  engine::Log::SetCapture(false);
  engine::Log::SetSink([](const engine::LogLine& line) {
    std::cerr << (line.level == engine::LogLevel::Warning ? "warning: " : "") << line.text << '\n';
  });

  engine::World world;
  viewer::BoardShowcase::Build(world, options.label);
  engine::DesktopHostDesc desc;
  desc.title = "Sidestep viewer";
  desc.width = options.width;
  desc.height = options.height;
  desc.resizable = !options.frames;
  desc.fixedFrameDuration = options.frames ? 1.0f / 60.0f : 0;
  desc.renderer.debugChecks = options.checkGl;
  std::unique_ptr<engine::DesktopHost> host = engine::DesktopHost::Create(world, desc);
  if (host == nullptr) return 1;
  if (options.quality >= 0) engine::QualitySettings::SetQualityLevel(options.quality);
  engine::Log::Info(
      "Viewer: quality ",
      engine::QualitySettings::Names()[static_cast<std::size_t>(engine::QualitySettings::GetQualityLevel())],
      ", drawable ", host->DrawableWidth(), " x ", host->DrawableHeight());

  if (!options.frames) {
    host->Run();
  } else {
    host->RunFrames(static_cast<std::uint64_t>(*options.frames - 1));
    if (!options.screenshot.empty()) host->RequestScreenshot(options.screenshot);
    host->RunFrames(1);
  }
  const int missingGlyphs = host->GetRenderer().LastFrameStats().missingGlyphs;
  std::cout << "frames: " << host->FrameCount() << "\n"
            << "gpu errors: " << host->GpuErrorCount() << "\n"
            << "missing glyphs: " << missingGlyphs << "\n";
  if (!options.screenshot.empty() && !std::filesystem::exists(options.screenshot)) return 1;
  if (options.checkGl && host->GpuErrorCount() > 0) return 3;
  return 0;
}
