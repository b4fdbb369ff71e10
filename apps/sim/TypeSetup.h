// Registers every component type the runner may meet in a scene file.
#pragma once

namespace sim {

void RegisterAllTypes();

}  // namespace sim
