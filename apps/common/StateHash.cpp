// The state hash of a recorded play.
#include "apps/common/StateHash.h"

#include <cstdint>
#include <cstdio>

#include "apps/common/GameState.h"

namespace sim {

std::string StateHash(engine::World& world) {
  const std::string text = GameStateAsValue(ReadGameState(world)).dump();
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // The cast keeps a byte such as 0xE9 at 233; a signed char would sign-extend and change the
    // upper bits too.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  // Sixteen digits and the terminator.
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return digits;
}

}  // namespace sim
