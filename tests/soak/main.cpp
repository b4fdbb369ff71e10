// sidestep-soak: random play over every shipped level, in-process, checking that memory stays flat
// after a warm-up round and that nothing but the expected lines is logged.
//   sidestep-soak [--frames N] [--frames-per-level N] [--seed N] [--data DIR]
// By default three rounds of every level (the first the warm-up), a few seconds: the suite's run.
// A long soak: --frames 1000000 (about 4.6 hours of game time). Exit status: 0 fine, 1 a fault
// (memory rose, an unexpected warning, a level that did not load or was never played), 2 bad options.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "tests/soak/LogWatch.h"
#include "tests/soak/RandomPlay.h"
#include "tests/soak/SoakGame.h"

namespace {

constexpr uint64_t kWarmUpRounds = 1;
constexpr uint64_t kDefaultRounds = 3;
// Twenty seconds of game time: the board revealed and a dozen turns or more.
constexpr uint64_t kDefaultFramesPerLevel = 1200;
constexpr size_t kCurveLines = 8;

struct Options {
  std::optional<uint64_t> frames;
  uint64_t framesPerLevel = kDefaultFramesPerLevel;
  uint32_t seed = 1;
  std::string data = SIDESTEP_DATA_FOLDER;
};

template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) return std::nullopt;  // every option takes a value
    const std::string_view value = argv[++i];
    uint64_t number = 0;
    if (option == "--data") {
      options.data = value;
    } else if (option == "--frames" && ParseNumber(value, number) && number > 0) {
      options.frames = number;
    } else if (option == "--frames-per-level" && ParseNumber(value, number) && number > 0) {
      options.framesPerLevel = number;
    } else if (option != "--seed" || !ParseNumber(value, options.seed)) {
      return std::nullopt;
    }
  }
  return options;
}

// The memory is judged only where the allocator is the program's own: AddressSanitizer holds freed
// blocks back in its quarantine, and finds leaks itself.
constexpr bool kJudgesMemory =
#if defined(__SANITIZE_ADDRESS__)
    false;
#else
    true;
#endif

int Report(const soak::RandomPlay& play, const soak::LogWatch& log, uint64_t frames) {
  int faults = 0;
  std::printf("memory at the end of each round (the first after the warm-up round):\n");
  for (const std::string& line : play.Memory().Lines(kCurveLines)) std::printf("  %s\n", line.c_str());
  const double growth = static_cast<double>(play.Memory().Growth()) / 1e6;
  if (frames < (kWarmUpRounds + 1) * play.RoundFrames()) {
    std::printf("memory: not judged, the run is shorter than a warm-up round and one more\n");
  } else if (!kJudgesMemory) {
    std::printf("memory: not judged under AddressSanitizer (rose %.2f MB)\n", growth);
  } else if (play.Memory().IsFlat()) {
    std::printf("memory: flat, rose at most %.2f MB after warm-up\n", growth);
  } else {
    std::printf("FAULT: memory rose %.2f MB after warm-up, more than %.2f MB\n", growth,
                static_cast<double>(soak::MemoryCurve::kFlatBytes) / 1e6);
    ++faults;
  }
  for (const soak::LevelPlay& level : play.Levels()) {
    std::printf("level %s: %d turns, %d wins, %d losses\n", level.key.c_str(), level.turns, level.wins,
                level.losses);
    if (level.turns == 0) {
      std::printf("FAULT: the level %s took no step in the whole run\n", level.key.c_str());
      ++faults;
    }
  }
  std::printf("refused steps: %d (their lines expected)\n", log.RefusedSteps());
  for (const std::string& line : log.FirstUnexpected()) std::printf("FAULT: warning at %s\n", line.c_str());
  if (log.UnexpectedWarnings() > 0) {
    std::printf("FAULT: %d unexpected warnings\n", log.UnexpectedWarnings());
    ++faults;
  }
  std::printf(faults == 0 ? "soak: fine\n" : "soak: FAILED\n");
  return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> parsed = Parse(argc, argv);
  if (!parsed) {
    std::fputs("usage: sidestep-soak [--frames N] [--frames-per-level N] [--seed N] [--data DIR]\n", stderr);
    return 2;
  }
  const Options& options = *parsed;
  std::vector<std::string> levels = soak::SoakGame::LevelKeys(options.data);
  if (levels.empty()) {
    std::printf("soak: no level sources in %s/levels\n", options.data.c_str());
    return 1;
  }
  soak::LogWatch log;
  soak::SoakGame game(options.data);
  const size_t levelCount = levels.size();
  soak::RandomPlay play(game, std::move(levels), options.framesPerLevel, options.seed);
  const uint64_t frames = options.frames.value_or(kDefaultRounds * play.RoundFrames());
  std::printf("soak: %zu levels, %llu frames, %llu a level, seed %u\n", levelCount,
              static_cast<unsigned long long>(frames),
              static_cast<unsigned long long>(options.framesPerLevel), options.seed);
  if (!play.Run(frames)) {
    std::printf("FAULT: %s\nsoak: FAILED\n", play.Failure().c_str());
    return 1;
  }
  return Report(play, log, frames);
}
