// The shipped levels' winning scripts (data/levels/<key>.win.json, the runner's scenario form),
// read for tests that play them through a session frame by frame.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/core/World.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/input/SwipeGesture.h"
#include "tests/support/LevelSample.h"

namespace looktest {

constexpr float kFrame = 1.0f / 60.0f;

struct Input {
  float at = 0;  // seconds from the level's load
  std::string direction;
};

struct Script {
  std::string level;
  float seconds = 0;
  std::vector<Input> inputs;
};

// Every script in the folder whose file name ends so, by scene.
inline std::vector<Script> ScriptsIn(const std::string& folder, const std::string& ending) {
  std::vector<Script> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.size() < ending.size() || name.substr(name.size() - ending.size()) != ending) continue;
    std::ifstream file(entry.path());
    const engine::Value json = engine::Value::parse(file, nullptr, false);
    if (json.is_discarded()) continue;
    Script script{json.value("scene", ""), json.value("seconds", 0.0f), {}};
    for (const engine::Value& input : json.value("inputs", engine::Value::array()))
      script.inputs.push_back({input.value("at", 0.0f), input.value("direction", "")});
    scripts.push_back(std::move(script));
  }
  std::sort(scripts.begin(), scripts.end(),
            [](const Script& a, const Script& b) { return a.level < b.level; });
  return scripts;
}

// Every winning script that ships, by level key (a spread of them under the sanitizers).
inline std::vector<Script> WinningScripts() {
  return testsupport::LevelSample(ScriptsIn(SIDESTEP_LEVEL_SOURCES, ".win.json"));
}

// A direction as the runner raises it: a swipe where the swipe layer is on (the gesture scheme),
// else the keyboard's (a fresh store plays with the direction pad, its swipes off).
inline void Swipe(engine::World& world, const std::string& direction) {
  bool swiped = false;
  for (auto* gesture : world.FindComponents<engine::SwipeGesture>()) {
    if (!gesture->Enabled()) continue;
    gesture->swiped.Invoke(direction);
    swiped = true;
  }
  if (swiped) return;
  for (auto* keys : world.FindComponents<engine::KeyboardDirections>()) keys->pressed.Invoke(direction);
}

}  // namespace looktest
