// Seedable random numbers with the same sequence on every platform (no standard distributions,
// whose results differ between standard libraries).
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5EED) { Seed(seed); }

  void Seed(uint64_t seed);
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
