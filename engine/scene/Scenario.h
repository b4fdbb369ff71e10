// A run of the game: which scene, for how long, with which store and seed, and the timed inputs
// and operation calls to hand it. Read from the runner's command line or from a JSON file; the
// headless runner plays it, and the developer console replays one in the running game. A play
// saved from a window or a page is one too: its raw input events by frame, each frame's duration,
// the screen, the clock and the options it started from, and the state hash it ended on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

struct TimedInput {
  enum class Kind { Direction, Key, Click };
  double at = 0;  // seconds of game time; lands in the first frame that starts at or after it
  Kind kind = Kind::Direction;
  std::string value;  // a direction text, a key name, or the path of the object to click
};

struct TimedCall {
  double at = 0;
  std::string objectPath;  // "Parent/Child", or a name found anywhere
  std::string component;   // a registered type name
  std::string operation;
  engine::Value argument;  // null, bool, number or text
};

// One raw event of a recorded play as its host queued it, and the frame of the run it lands in
// (the run's first frame is 1).
struct FrameInput {
  uint64_t frame = 1;
  Input::Event event;
};

// The screen a play was recorded on, in pixels: the runner lays the interface out the same, so a
// recorded tap lands on the same button.
struct ScenarioScreen {
  int width = 0;
  int height = 0;
  float pixelRatio = 1;
};

struct Scenario {
  std::string scene;
  std::optional<uint64_t> frames;
  std::optional<double> seconds;
  std::string store = "memory";  // "memory", or the path of a store file
  uint64_t seed = 1;
  std::string dataFolder;  // empty: the data folder the build put beside the program
  std::vector<TimedInput> inputs;
  std::vector<TimedCall> calls;
  // Seconds of game time at which to print the level's state as one log line, so a run shows how
  // the pieces moved on the way to the final state.
  std::vector<double> snapshots;

  // A recorded play's: its events by frame, each frame's duration (when given, the run is exactly
  // these frames), the screen, the world's clock and random numbers when its scene was activated,
  // the options stored before the scene loads, and the hash of the state the recording host ended on.
  std::vector<FrameInput> frameInputs;
  std::vector<float> frameSeconds;
  std::optional<ScenarioScreen> screen;
  std::optional<World::Clock> clock;
  std::optional<Random::State> random;  // the world's random numbers' state, set after the seed
  std::vector<std::pair<std::string, Value>> preferences;
  std::string stateHash;
};

// The longest run the runner takes: a day of game time, 60 frames a second. Anything longer is a
// slip ("1e300"), and an endless one has no frame count at all.
constexpr double kMaxRunSeconds = 24 * 60 * 60;
constexpr uint64_t kMaxRunFrames = static_cast<uint64_t>(kMaxRunSeconds) * 60;

// True for a time or a duration the runner takes: a finite number of seconds from 0 to a day.
bool IsRunSeconds(double seconds);
// Reads the options that follow "run SCENE"; returns an error text on a bad option.
std::optional<std::string> ParseRunOptions(const std::vector<std::string>& options, Scenario& scenario);
// Reads a scenario file; returns an error text naming the file and the entry on failure.
std::optional<std::string> ParseScenarioFile(const std::string& path, Scenario& scenario);
// The scenario file's text, which ParseScenarioFile reads back to the same scenario.
std::string WriteScenario(const Scenario& scenario);
// "Board/Board.UpdatePlayerNode" -> object path, component, operation.
bool ParseCallTarget(const std::string& text, TimedCall& call);

}  // namespace engine
