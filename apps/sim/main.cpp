// sidestep-sim: the game without a screen, for tests, scripts and checking levels by hand.
#include <iostream>
#include <string>
#include <vector>

#include "apps/sim/SimRunner.h"
#include "engine/scene/Scenario.h"
#include "apps/sim/TerminalPlayer.h"

namespace {

// Used by play when no scene is named; run and script take theirs from the command line or the
// file.
constexpr const char* kMenuScene = "MainMenuGameFull";

constexpr const char* kUsage =
    "usage: sidestep-sim run SCENE [--frames N | --seconds S] [--direction T:TEXT] [--key T:KEY]\n"
    "                        [--click T:OBJECT] [--call T:Object/Component.Operation[=ARG]]\n"
    "                        [--snapshot T] [--store memory|FILE] [--seed N] [--data DIR]\n"
    "       sidestep-sim script FILE [--store memory|FILE] [--seed N] [--data DIR]\n"
    "       sidestep-sim play [SCENE] [--data DIR]   (in a terminal, the main menu unless a scene is\n"
    "                        named: arrows or WASD move, Enter or a number presses, Esc goes back,\n"
    "                        r restarts, p pauses, n goes on, m opens the menu, q leaves)\n";

// "play [SCENE] [--data DIR]": the main menu, or the named level, in the terminal.
int Play(const std::vector<std::string>& args) {
  std::string dataFolder;
  // args[0] is "play" itself, so a scene can only be args[1], and a leading "--" marks an option
  // instead. "play --data D" keeps the menu and reads options from index 1; "play X --data D"
  // reads them from index 2.
  const bool named = args.size() >= 2 && args[1].rfind("--", 0) != 0;
  const std::string scene = named ? args[1] : std::string(kMenuScene);
  for (size_t i = named ? 2 : 1; i < args.size(); ++i) {
    // A trailing --data with no folder after it fails this test and is reported as an unknown
    // option.
    if (args[i] == "--data" && i + 1 < args.size()) {
      dataFolder = args[++i];
      continue;
    }
    std::cerr << "sidestep-sim: unknown option " << args[i] << "\n" << kUsage;
    return 2;
  }
  return sim::TerminalPlayer::Play(scene, dataFolder, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Must come before the size check, which would reject a bare "play".
  if (!args.empty() && args[0] == "play") return Play(args);
  if (args.size() < 2 || (args[0] != "run" && args[0] != "script")) {
    std::cerr << kUsage;
    return 2;
  }
  sim::Scenario scenario;
  if (args[0] == "script") {
    if (auto error = sim::ParseScenarioFile(args[1], scenario)) {
      std::cerr << "sidestep-sim: " << *error << "\n";
      return 2;
    }
  } else {
    scenario.scene = args[1];
  }
  // The size check above guarantees two words, so this range is valid, and empty when nothing
  // follows them.
  const std::vector<std::string> options(args.begin() + 2, args.end());
  // Runs after the script is parsed, so the options act on a scenario the file has already filled.
  if (auto error = sim::ParseRunOptions(options, scenario)) {
    std::cerr << "sidestep-sim: " << *error << "\n" << kUsage;
    return 2;
  }
  return sim::RunScenario(scenario, std::cout, std::cerr);
}
