// One position of the search: where every piece stands and what the level has used up, packed
// into a few dozen bytes that hash and compare as plain memory.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "tools/solver/SolverLevel.h"

namespace solver {

inline constexpr std::uint8_t kNone = 0xff;  // no node

struct EnemyState {
  std::uint8_t node = kNone;
  std::uint8_t facing = 0;         // kUp..kLeft, or kAskew
  std::uint8_t spin = 0;           // a new spinner's heading index (spinCondtion)
  std::uint8_t catchNode = kNone;  // the node a new spinner watches
  std::uint8_t flags = 0;          // kAlive | kAlerted | kSpinUp
  static constexpr std::uint8_t kAlive = 1;
  static constexpr std::uint8_t kAlerted = 2;  // an interceptor that has spotted the agent
  static constexpr std::uint8_t kSpinUp = 4;   // a new spinner's index runs upward (spinIncrease)
  bool Has(std::uint8_t flag) const { return (flags & flag) != 0; }
  void Set(std::uint8_t flag, bool on) { flags = on ? (flags | flag) : (flags & ~flag); }
  bool operator==(const EnemyState&) const = default;
};

struct SearchState {
  std::uint32_t closedDoors = 0;  // bit per door of SolverLevel::Doors()
  std::uint32_t stickyDoors = 0;  // doors that started open and were never shut: still restricted
  std::uint8_t agent = kNone;
  std::uint8_t flags = 0;        // kMoved | kWaitNext | kHasPick | kTerminalUsed | kCamerasBroken | kInverted
  std::uint8_t cases = 0;        // bit per briefcase taken
  std::uint8_t timers = 0;       // bit per timer still set
  std::uint8_t locks = 0;        // bit per lock panel still enabled
  std::uint8_t rifles = 0;       // bit per rifle not yet picked up
  std::uint8_t targetsUsed = 0;  // bit per sniper panel button already fired
  std::uint8_t enemyCount = 0;
  std::array<std::uint8_t, 2> cameraSteps{};  // each camera's steps so far, modulo its headings
  std::uint8_t padding[2] = {0, 0};
  std::array<EnemyState, kMaxEnemies> enemies{};

  static constexpr std::uint8_t kMoved = 1;     // the agent has made a move
  static constexpr std::uint8_t kWaitNext = 2;  // a timer spends the agent's next move waiting
  static constexpr std::uint8_t kHasPick = 4;   // the agent holds a lockpick
  static constexpr std::uint8_t kTerminalUsed = 8;    // the terminal's panel has opened, once a level
  static constexpr std::uint8_t kCamerasBroken = 16;  // the terminal was solved: no camera watches
  static constexpr std::uint8_t kInverted = 32;       // the board area has inverted the agent's controls
  bool Has(std::uint8_t flag) const { return (flags & flag) != 0; }
  void Set(std::uint8_t flag, bool on) { flags = on ? (flags | flag) : (flags & ~flag); }
  bool operator==(const SearchState& other) const { return std::memcmp(this, &other, sizeof(*this)) == 0; }
};

static_assert(std::has_unique_object_representations_v<SearchState>,
              "the search state hashes its bytes, so it must have no padding");

// A hash of the state's bytes, eight at a time, each word mixed in by a multiply and a rotation.
inline std::uint64_t HashOf(const SearchState& state) {
  static_assert(sizeof(SearchState) % 4 == 0, "the state hashes in whole four-byte words");
  const auto* bytes = reinterpret_cast<const unsigned char*>(&state);
  std::uint64_t hash = 0x9e3779b97f4a7c15ull;
  size_t i = 0;
  for (; i + 8 <= sizeof(state); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, 8);
    hash = std::rotl((hash ^ word) * 0xff51afd7ed558ccdull, 29);
  }
  std::uint32_t tail = 0;
  if (i < sizeof(state)) std::memcpy(&tail, bytes + i, 4);
  hash = (hash ^ tail) * 0xc4ceb9fe1a85ec53ull;
  return hash ^ (hash >> 32);
}

}  // namespace solver
