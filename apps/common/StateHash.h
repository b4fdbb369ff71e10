// The hash of a level's state as the runner writes it (its "game" JSON), which a recorded play's
// host prints when it saves the play and the runner prints when it replays it: equal hashes, the
// same end state.
#pragma once

#include <string>

namespace engine {
class World;
}  // namespace engine

namespace sim {

// Sixteen hex digits: the 64-bit FNV-1a hash of the state's compact JSON text.
std::string StateHash(engine::World& world);

}  // namespace sim
