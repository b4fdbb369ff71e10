// Seedable random numbers with the same sequence on every platform (no standard distributions,
// whose results differ between standard libraries).
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5EED) { Seed(seed); }

  void Seed(uint64_t seed);
  // The generator's whole state, so a replay draws what its recording drew from the same moment.
  using State = std::array<uint64_t, 4>;
  State GetState() const { return {m_state[0], m_state[1], m_state[2], m_state[3]}; }
  // An all-zero state would draw zeros for ever: it is refused, and the state stays as it was.
  bool SetState(const State& state);
  // A uniform integer from min to max, both ends included (the ends may come in either order).
  int Range(int min, int max);
  // A uniform float in [0, 1).
  float Value01();
  // A uniform float in [min, max).
  float Range(float min, float max) { return min + (max - min) * Value01(); }
  // A uniformly distributed direction of length 1.
  Vector3 OnUnitSphere();

 private:
  uint64_t Next();

  uint64_t m_state[4] = {};
};

}  // namespace engine
