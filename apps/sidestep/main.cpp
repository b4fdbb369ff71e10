// sidestep: the game in a window. Loads a level and lets a person play it with the arrow keys.
//   sidestep [--level NAME] [--data DIR] [--size WxH] [--quality Low|Medium|High] [--frames N]
//            [--screenshot FILE] [--script "SECONDS:KEY,..."]
// With --frames (or --screenshot) it runs that many frames of 1/60 s each, unpaced, and exits, so
// a run is the same on every machine; --script presses arrow keys at those times. Exit status:
// 0 fine, 1 could not start, load or save, 2 bad options.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "apps/sidestep/BoardPresenter.h"
#include "apps/sidestep/KeyScript.h"
#include "apps/sim/TypeSetup.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/audio/Audio.h"
#include "engine/audio/openal/OpenAlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/desktop/DesktopHost.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int kDefaultScreenshotFrames = 30;
constexpr float kFixedFrame = 1.0f / 60.0f;

struct Options {
  std::string level = "BoardFixture";
  std::string data = SIDESTEP_DATA_FOLDER;
  int width = 540;
  int height = 960;
  int quality = -1;  // -1: the quality settings as they stand
  std::optional<int> frames;
  std::string screenshot;
  sidestep::KeyScript script;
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
    if (i + 1 >= argc) return std::nullopt;  // every option takes a value
    const std::string_view value = argv[++i];
    if (option == "--level") {
      options.level = value;
    } else if (option == "--data") {
      options.data = value;
    } else if (option == "--size") {
      if (!ParseSize(value, options.width, options.height)) return std::nullopt;
    } else if (option == "--quality") {
      options.quality = engine::RenderQuality::FindLevel(std::string(value));
      if (options.quality < 0) return std::nullopt;
    } else if (option == "--frames") {
      int frames = 0;
      if (!ParseInt(value, frames) || frames < 1) return std::nullopt;
      options.frames = frames;
    } else if (option == "--screenshot") {
      options.screenshot = value;
    } else if (option == "--script") {
      std::optional<sidestep::KeyScript> script = sidestep::KeyScript::Parse(value);
      if (!script) return std::nullopt;
      options.script = std::move(*script);
    } else {
      return std::nullopt;
    }
  }
  if (!options.screenshot.empty() && !options.frames) options.frames = kDefaultScreenshotFrames;
  return options;
}

void UseDataFolder(const std::string& folder) {
  engine::DataPaths::SetDataFolder(folder);
  engine::AnimatorControllerCache::Instance().SetDataFolder(folder);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> parsed = Parse(argc, argv);
  if (!parsed) {
    std::cerr << "usage: sidestep [--level NAME] [--data DIR] [--size WxH] [--quality Low|Medium|High] "
                 "[--frames N] [--screenshot FILE] [--script \"SECONDS:Up|Down|Left|Right,...\"]\n";
    return 2;
  }
  Options& options = *parsed;
  engine::Log::SetCapture(false);
  engine::Log::SetSink([](const engine::LogLine& line) {
    std::cerr << (line.level == engine::LogLevel::Warning ? "warning: " : "") << line.text << '\n';
  });
  sim::RegisterAllTypes();
  engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
  UseDataFolder(options.data);
  // Until the game keeps progress between runs, a run's preferences live in memory only.
  engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>(engine::MemoryPreferenceStoreDesc{
      [](std::string_view line) { engine::Log::Warning(line); }}));

  engine::World world;
  engine::SceneManager scenes(world);
  engine::Input::Of(world);
  engine::InstallUi(world);
  // Sound through OpenAL, clips from the data folder; without an audio device the game plays on
  // in silence after one log line.
  engine::Audio::Of(world).Clips().SetFolder(options.data);
  engine::OpenAlAudioBackend::Install(world);

  engine::DesktopHostDesc desc;
  desc.title = "Sidestep";
  desc.width = options.width;
  desc.height = options.height;
  desc.resizable = !options.frames;
  desc.fixedFrameDuration = options.frames ? kFixedFrame : 0;
  std::unique_ptr<engine::DesktopHost> host = engine::DesktopHost::Create(world, desc);
  if (host == nullptr) return 1;
  if (options.quality >= 0) engine::QualitySettings::SetQualityLevel(options.quality);
  const float aspect = static_cast<float>(host->DrawableWidth()) / static_cast<float>(host->DrawableHeight());
  sidestep::BoardPresenter::Install(world, aspect);
  if (!scenes.LoadScene(options.level)) return 1;
  engine::Log::Info("Sidestep: level ", options.level, ", drawable ", host->DrawableWidth(), " x ",
                    host->DrawableHeight());

  const std::uint64_t frames = options.frames ? static_cast<std::uint64_t>(*options.frames) : 0;
  while (!host->IsQuitting() && (frames == 0 || host->FrameCount() < frames)) {
    // Scripted keys follow the frames' own clock, so a test run sees them at the same frame.
    options.script.Pump(static_cast<double>(host->FrameCount()) * kFixedFrame);
    if (frames != 0 && host->FrameCount() + 1 == frames && !options.screenshot.empty())
      host->RequestScreenshot(options.screenshot);
    if (!host->RunFrame()) break;
  }
  std::cout << "frames: " << host->FrameCount() << "\n";
  if (!options.screenshot.empty() && !std::filesystem::exists(options.screenshot)) return 1;
  return 0;
}
