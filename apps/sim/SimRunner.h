// Runs a scenario through the real headless game: loads its scene, hands it the timed inputs and
// calls in the frames they fall in, prints every log line with its frame and time, and ends with
// the scene's state as JSON.
#pragma once

#include <ostream>
#include <string>

#include "engine/scene/Scenario.h"

namespace engine {
class World;
}  // namespace engine

namespace sim {

// The runner reads the engine's scenario format: the one form of a replayed play.
using engine::IsRunSeconds;
using engine::kMaxRunFrames;
using engine::kMaxRunSeconds;
using engine::ParseCallTarget;
using engine::ParseRunOptions;
using engine::ParseScenarioFile;
using engine::Scenario;
using engine::TimedCall;
using engine::TimedInput;

// The data folder a run reads scenes, templates and animator controllers from: the folder given,
// or when empty the one beside the program.
std::string DataFolderOf(const std::string& folder);
// Hands a direction text to the level the way a swipe or a keyboard arrow does: through the active
// gesture layer, or through the keyboard directions when no gesture layer is active.
void RaiseDirection(engine::World& world, const std::string& text);

// Returns the process exit code: 0 when the scenario ran, 1 when its scene did not load.
int RunScenario(const Scenario& scenario, std::ostream& out, std::ostream& err);

}  // namespace sim
