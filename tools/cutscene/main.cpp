// sidestep-cutscene: makes one cut-scene's video at build time. The scripted scene is drawn by the
// game's own renderer, offscreen, picture by picture on a fixed clock, and encoded with its
// soundtrack by ffmpeg into a WebM. The video lasts as long as its longest subtitle file, plus
// a short tail, since the subtitles set a cut-scene's length.
//   sidestep-cutscene --script FILE --subtitles FILE... --out FILE.webm [--size WxH] [--fps N]
//                     [--report FILE.json]
// The report gives the video's length, each subtitle file's entry count and the mean change of
// its pictures one second apart (0-255 per colour channel). Exit status: 0 made, 1 failed,
// 2 bad options.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/desktop/DesktopHost.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/RenderTypes.h"
#include "engine/subtitles/SRTParser.h"
#include "engine/ui/UiSystem.h"
#include "game/look/BoardModels.h"
#include "tools/cutscene/CutsceneStage.h"
#include "tools/cutscene/Encoder.h"
#include "tools/cutscene/Soundtrack.h"

namespace {

constexpr double kTail = 1.0;  // seconds of picture after the last subtitle, while the menu loads

bool ParseInt(const std::string& text, int& out) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value <= 0 || value > 4096) return false;
  out = static_cast<int>(value);
  return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  return x != std::string::npos && ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height);
}

struct Options {
  std::string script;
  std::vector<std::string> subtitles;
  std::string out;
  std::string report;
  int width = 480;
  int height = 270;
  int fps = 12;
};

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--script")
      options.script = value;
    else if (option == "--subtitles")
      options.subtitles.push_back(value);
    else if (option == "--out")
      options.out = value;
    else if (option == "--report")
      options.report = value;
    else if (option == "--size" && ParseSize(value, options.width, options.height))
      continue;
    else if (option == "--fps" && ParseInt(value, options.fps))
      continue;
    else
      return std::nullopt;
  }
  if (argc % 2 == 0 || options.script.empty() || options.out.empty() || options.subtitles.empty())
    return std::nullopt;
  return options;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The entries of each subtitle file and the end of the last of them.
struct SubtitleFigures {
  std::vector<int> counts;
  double lastEnd = 0;
};

std::optional<SubtitleFigures> ReadSubtitles(const std::vector<std::string>& files) {
  SubtitleFigures figures;
  for (const std::string& path : files) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
      std::cerr << "sidestep-cutscene: cannot read " << path << "\n";
      return std::nullopt;
    }
    bool warned = false;
    engine::SRTParser parser([&](std::string_view line) {
      std::cerr << path << ": " << line << "\n";
      warned = true;
    });
    parser.Load(*text);
    // A shipped subtitle file reads cleanly: a skipped block would be a line the player never sees.
    if (warned || parser.Remaining().empty()) return std::nullopt;
    figures.counts.push_back(static_cast<int>(parser.Remaining().size()));
    for (const engine::SubtitleBlock& block : parser.Remaining())
      figures.lastEnd = std::max(figures.lastEnd, block.To);
  }
  return figures;
}

double MeanChange(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  double sum = 0;
  std::size_t channels = 0;
  for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
    for (std::size_t c = 0; c < 3; ++c)
      sum += std::abs(static_cast<int>(a[i + c]) - static_cast<int>(b[i + c]));
    channels += 3;
  }
  return channels > 0 ? sum / static_cast<double>(channels) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> parsed = Parse(argc, argv);
  if (!parsed) {
    std::cerr << "usage: sidestep-cutscene --script FILE --subtitles FILE... --out FILE.webm [--size WxH] "
                 "[--fps N] [--report FILE.json]\n";
    return 2;
  }
  const Options& options = *parsed;
  engine::Log::SetCapture(false);
  engine::Log::SetSink([](const engine::LogLine& line) {
    if (line.level == engine::LogLevel::Warning) std::cerr << "warning: " << line.text << '\n';
  });
  std::string error;
  const std::optional<std::string> scriptText = ReadFile(options.script);
  std::optional<cutscene::Script> script =
      scriptText ? cutscene::Script::Parse(*scriptText, error) : std::nullopt;
  if (!script) {
    std::cerr << options.script << ": " << (scriptText ? error : "cannot be read") << "\n";
    return 1;
  }
  const std::optional<SubtitleFigures> subtitles = ReadSubtitles(options.subtitles);
  if (!subtitles) return 1;
  const double seconds = subtitles->lastEnd + kTail;
  const int frames = static_cast<int>(seconds * options.fps);

  // Drawn offscreen, whatever display the build runs under: no window comes up.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // llvmpipe drawing on the calling thread costs the least CPU for pictures this small.
  setenv("LP_NUM_THREADS", "0", 0);
  engine::World world;
  engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
  game::AddBoardModels(engine::MeshLibrary::Instance());
  engine::InstallUi(world);
  cutscene::Stage stage(world, std::move(*script));
  engine::QualitySettings::SetQualityLevel(0);
  engine::DesktopHostDesc desc;
  desc.title = "Sidestep cut-scene";
  desc.width = options.width;
  desc.height = options.height;
  desc.resizable = false;
  desc.fixedFrameDuration = 1.0f / static_cast<float>(options.fps);
  std::unique_ptr<engine::DesktopHost> host = engine::DesktopHost::Create(world, desc);
  if (host == nullptr) return 1;

  std::filesystem::create_directories(std::filesystem::path(options.out).parent_path());
  const std::string soundFile = options.out + ".wav";
  // The stage's own script drives the soundtrack: read it back from the parsed file.
  std::optional<cutscene::Script> soundScript = cutscene::Script::Parse(*scriptText, error);
  if (!cutscene::Soundtrack::Write(*soundScript, seconds, soundFile)) {
    std::cerr << "sidestep-cutscene: cannot write " << soundFile << "\n";
    return 1;
  }
  std::optional<cutscene::Encoder> encoder = cutscene::Encoder::Start(
      {host->DrawableWidth(), host->DrawableHeight(), options.fps, soundFile, options.out});
  if (!encoder) return 1;

  std::vector<std::vector<std::uint8_t>> lastSecond(static_cast<std::size_t>(options.fps));
  double changeSum = 0;
  int changeCount = 0;
  for (int frame = 0; frame < frames; ++frame) {
    stage.Pose(static_cast<double>(frame) / options.fps);
    host->RunFrame();
    std::optional<engine::Picture> picture = host->GetRenderer().ReadPixels();
    if (!picture || !encoder->Write(picture->pixels)) {
      std::cerr << "sidestep-cutscene: picture " << frame << " could not be read or encoded\n";
      return 1;
    }
    std::vector<std::uint8_t>& aSecondAgo = lastSecond[static_cast<std::size_t>(frame % options.fps)];
    if (!aSecondAgo.empty()) {
      changeSum += MeanChange(aSecondAgo, picture->pixels);
      ++changeCount;
    }
    aSecondAgo = std::move(picture->pixels);
  }
  const bool made = encoder->Finish();
  std::filesystem::remove(soundFile);
  if (!made) {
    std::cerr << "sidestep-cutscene: ffmpeg failed on " << options.out << "\n";
    return 1;
  }
  const nlohmann::json report = {{"video", std::filesystem::path(options.out).filename().string()},
                                 {"seconds", seconds},
                                 {"frames", frames},
                                 {"subtitles", subtitles->counts},
                                 {"meanChangePerSecond", changeCount > 0 ? changeSum / changeCount : 0.0}};
  if (!options.report.empty()) std::ofstream(options.report) << report.dump(1) << "\n";
  std::cout << report.dump() << "\n";
  return 0;
}
