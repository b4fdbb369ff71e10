// The engine's data value: scene files, reflection and the runner's state all speak JSON.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
using Value = nlohmann::json;
}  // namespace engine
