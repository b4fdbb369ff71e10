// Fuzz target: any bytes as a level source. The compiler must answer with a scene or with one
// line "fuzz.level:LINE:COLUMN: message" of printable text; a scene it writes must load with the
// game's types and the shared templates, then (up to a few hundred nodes) play its start and one
// move of the agent without a single warning: whatever the compiler lets through is a level the
// game takes as it is.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/scene/SceneReader.h"
#include "game/board/Node.h"
#include "game/session/GameSession.h"
#include "tools/levelc/LevelCompiler.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStartFrames = 65;  // the level's start plays for a second before the agent may move
constexpr int kMoveFrames = 90;
constexpr const char* kDirections[] = {"Up", "Right", "Down", "Left"};
// Bigger boards are loaded, which checks their ids and references, but not played: each node's
// start costs time in proportion to the whole board, which would keep the fuzzer on one input
// for seconds.
constexpr size_t kPlayedNodes = 400;

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Skips a whole number of at least 1 followed by a colon; false when there is none.
bool SkipPositionPart(std::string_view& text) {
  size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  if (digits == 0 || digits >= text.size() || text[digits] != ':' || text[0] == '0') return false;
  text.remove_prefix(digits + 1);
  return true;
}

void CheckErrorLine(std::string_view error) {
  constexpr std::string_view kFile = "fuzz.level:";
  Check(error.substr(0, kFile.size()) == kFile);
  error.remove_prefix(kFile.size());
  Check(SkipPositionPart(error) && SkipPositionPart(error));
  Check(error.size() > 1 && error[0] == ' ');
  for (const char c : error) {
    const unsigned char byte = static_cast<unsigned char>(c);
    Check(byte >= 0x20 && byte != 0x7F);
  }
}

// A game session on the shipped templates and animators, as every front-end plays a level, for
// the whole run.
engine::World& FuzzWorld() {
  static game::GameSession* session = new game::GameSession(game::GameSessionDesc{SIDESTEP_DATA, {}});
  return session->GetWorld();
}

void Play(engine::World& world, int frames) {
  for (int frame = 0; frame < frames; ++frame) world.Step(kFrame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  const levelc::CompileResult result = levelc::LevelCompiler::Compile(source, "fuzz.level");
  Check(result.scene.empty() != result.error.empty());
  if (!result.error.empty()) {
    CheckErrorLine(result.error);
    return 0;
  }

  engine::World& world = FuzzWorld();
  engine::Log::Clear();
  std::unique_ptr<engine::Scene> scene =
      engine::SceneReader::LoadText(world, "Fuzz", result.scene, "fuzz.json");
  Check(scene != nullptr);
  world.ActivateScene(std::move(scene));
  if (world.FindComponents<game::Node>().size() > kPlayedNodes) return 0;
  Play(world, kStartFrames);
  for (auto* keyboard : world.FindComponents<engine::KeyboardDirections>()) {
    keyboard->pressed.Invoke(kDirections[size % 4]);
  }
  Play(world, kMoveFrames);
  for (const engine::LogLine& line : engine::Log::Lines()) {
    if (line.level == engine::LogLevel::Warning)
      std::fprintf(stderr, "the level warned: %s\n", line.text.c_str());
    Check(line.level != engine::LogLevel::Warning);
  }
  return 0;
}
