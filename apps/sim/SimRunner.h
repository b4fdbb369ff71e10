// Runs a scenario through the real headless game: loads its scene, hands it the timed inputs and
// calls in the frames they fall in, prints every log line with its frame and time, and ends with
// the scene's state as JSON.
#pragma once

#include <ostream>

#include "apps/sim/Scenario.h"

namespace sim {

// Returns the process exit code: 0 when the scenario ran, 1 when its scene did not load.
int RunScenario(const Scenario& scenario, std::ostream& out, std::ostream& err);

}  // namespace sim
