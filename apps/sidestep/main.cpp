// sidestep: the game in a window. Opens the main menu (or a level, when told) and lets a person
// play it with the arrow keys; a won level goes on to the next, and an edited level source
// reloads its level.
//   sidestep [--level NAME] [--data DIR] [--size WxH] [--quality Low|Medium|High] [--frames N]
//            [--screenshot FILE] [--script "SECONDS:KEY,..."] [--console "LINE;..."] [--check-gl]
//            [--real-time]
// With --frames (or --screenshot) it runs that many frames of 1/60 s each, unpaced, and exits, so
// a run is the same on every machine (with --real-time the frames keep the clock's own durations,
// paced as a person's play is); --script presses keys at those times (the arrows, the view
// keys 1 to 6, or any key by its name), and --console enters developer console lines before the
// first frame (the console stays open). Exit status:
// 0 fine, 1 could not start, load or save, 2 bad options, 3 GPU errors with --check-gl.
// A developer build records every play from its scene's first frame; F9 (or the console's "record
// save") saves it as replay.json beside the store, for `sidestep-sim script`.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "apps/common/HostOptions.h"
#include "apps/common/StateHash.h"
#include "apps/sidestep/GameWindow.h"
#include "apps/sidestep/KeyScript.h"
#include "engine/audio/openal/OpenAlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/desktop/DesktopHost.h"
#include "engine/prefs/FolderDataFiles.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalGameServices.h"
#include "engine/video/ffmpeg/FfmpegVideoBackend.h"
#include "game/console/DeveloperConsole.h"
#include "game/console/PlayRecorder.h"
#include "game/session/LevelCatalog.h"
#include "game/session/LevelFlow.h"
#include "game/session/LevelReload.h"
#include "game/session/screen/ScreenSession.h"

namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

struct Options {
  apps::HostOptions host{kDefaultWidth, kDefaultHeight};
  std::string level = "MainMenuGameFull";  // the main menu; --level opens a level directly
  std::string data = SIDESTEP_DATA_FOLDER;
  sidestep::KeyScript script;
  std::string consoleLines;  // developer console lines entered before the first frame, ';' between
  bool realTime = false;     // --frames keeps the measured frame durations
};

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  const auto game = [&options](std::string_view option, std::optional<std::string_view> value) {
    if (option == "--real-time") {
      options.realTime = true;
      return apps::OptionUse::Flag;
    }
    if (option != "--level" && option != "--data" && option != "--script" && option != "--console")
      return apps::OptionUse::Unknown;
    if (!value) return apps::OptionUse::BadValue;  // every option takes a value
    if (option == "--level") {
      options.level = *value;
    } else if (option == "--data") {
      options.data = *value;
    } else if (option == "--console") {
      options.consoleLines = *value;
    } else {
      std::optional<sidestep::KeyScript> script = sidestep::KeyScript::Parse(*value);
      if (!script) return apps::OptionUse::BadValue;
      options.script = std::move(*script);
    }
    return apps::OptionUse::WithValue;
  };
  if (!options.host.Parse(argc, argv, game)) return std::nullopt;
  return options;
}

// The player's options and progress live in the user's data folder ($XDG_DATA_HOME/sidestep/,
// else ~/.local/share/sidestep/): an empty path asks the store for that place. Without a home
// folder, or with a file there that is not a store, the store keeps them in memory and says so.
void UseStore() {
  engine::Preferences::Use(engine::SqlitePreferenceStore::Open(
      engine::SqlitePreferenceStoreDesc{{}, [](std::string_view line) { engine::Log::Warning(line); }}));
  // The settings' small files ("QualitySettings.ini") live beside the store; with no home folder
  // they are kept in memory, as the store is.
  const std::filesystem::path store = engine::DefaultPreferencePath();
  if (!store.empty()) engine::DataFiles::Use(std::make_unique<engine::FolderDataFiles>(store.parent_path()));
  // Unlocks and best scores in their own file beside the preferences, so erasing the saved game
  // leaves them, as a platform's account would. Without a home folder they last for the run.
  engine::LocalGameServicesDesc services;
  if (!store.empty()) {
    services.store = engine::SqlitePreferenceStore::Open(
        {store.parent_path() / "services.sqlite",
         [](std::string_view line) { engine::Log::Warning("GameServices: ", line); }});
  }
  engine::GameServices::Use(std::make_unique<engine::LocalGameServices>(std::move(services)));
}

// The developer console's lines from --console, as if typed after F1; a build without the
// developer features has no console, and says so.
void EnterConsoleLines(engine::World& world, const std::string& lines) {
  if (lines.empty()) return;
  auto* console = world.FindModule<game::DeveloperConsole>();
  if (console == nullptr) {
    engine::Log::Warning("Sidestep: --console needs a build with the developer features");
    return;
  }
  console->Open();
  std::size_t start = 0;
  while (start <= lines.size()) {
    const std::size_t end = std::min(lines.find(';', start), lines.size());
    console->Enter(lines.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> parsed = Parse(argc, argv);
  if (!parsed) {
    std::fputs(
        "usage: sidestep [--level NAME] [--data DIR] [--size WxH] [--quality Low|Medium|High] "
        "[--frames N] [--screenshot FILE] [--script \"SECONDS:KEY,...\"] [--console \"LINE;...\"] "
        "[--check-gl] [--real-time]\n",
        stderr);
    return 2;
  }
  Options& options = *parsed;
  const std::optional<int>& fixedFrames = options.host.Frames();
  const std::string& screenshot = options.host.Screenshot();
  engine::Log::SetCapture(false);
  engine::Log::SetSink([](const engine::LogLine& line) {
    const char* level = line.level == engine::LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", level, line.text.c_str());
  });
  UseStore();

  game::ScreenSession session({options.data, game::LevelCatalog::SceneFolders(options.data).sceneFolders});
  // Sound through OpenAL; without an audio device the game plays on in silence after one log line.
  engine::OpenAlAudioBackend::Install(session.GetWorld());
  // The cut-scenes' videos decoded here, their sound on the same OpenAL context.
  engine::FfmpegVideoBackend::Install(session.GetWorld());
  // A developer build records the play: F9 saves it for the headless runner, with the runner's hash
  // of the level's state.
  if (auto* recorder = session.GetWorld().FindModule<game::PlayRecorder>())
    recorder->SetStateHash(sim::StateHash);
  game::LevelFlow flow(session, options.level);
  game::LevelReload reload(session, flow);
  engine::DesktopHostDesc desc;
  desc.title = "Sidestep";
  desc.width = options.host.Width();
  desc.height = options.host.Height();
  desc.resizable = !fixedFrames;
  desc.fixedFrameDuration = fixedFrames && !options.realTime ? kFixedFrame : 0;
  desc.renderer.debugChecks = options.host.CheckGl();
  // The quality first: the host makes its offscreen pictures for it at once.
  if (options.host.Quality() >= 0) engine::QualitySettings::SetQualityLevel(options.host.Quality());
  std::unique_ptr<sidestep::GameWindow> window = sidestep::GameWindow::Open(session, desc);
  if (window == nullptr) return 1;
  window->SetBeforeStep([&reload](float) { reload.Update(); });
  engine::DesktopHost& host = window->Host();
  if (!flow.Start()) return 1;
  engine::Log::Info("Sidestep: level ", options.level, ", drawable ", host.DrawableWidth(), " x ",
                    host.DrawableHeight());
  EnterConsoleLines(session.GetWorld(), options.consoleLines);

  const std::uint64_t frames = fixedFrames ? static_cast<std::uint64_t>(*fixedFrames) : 0;
  while (!host.IsQuitting() && (frames == 0 || host.FrameCount() < frames)) {
    // Scripted keys follow the frames' own clock, so a test run sees them at the same frame.
    options.script.Pump(static_cast<double>(host.FrameCount()) * kFixedFrame, host);
    if (frames != 0 && host.FrameCount() + 1 == frames && !screenshot.empty())
      host.RequestScreenshot(screenshot);
    if (!host.RunFrame()) break;
  }
  std::printf("frames: %llu\ngpu errors: %d\n", static_cast<unsigned long long>(host.FrameCount()),
              host.GpuErrorCount());
  if (!screenshot.empty() && !std::filesystem::exists(screenshot)) return 1;
  if (options.host.CheckGl() && host.GpuErrorCount() > 0) return 3;
  return 0;
}
