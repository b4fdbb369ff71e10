// Seedable random numbers (xoshiro256** seeded through splitmix64).
#include "engine/core/Random.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {
namespace {

// Advances x in place, so repeated calls on one variable walk a sequence.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must be 1 to 63: at 0 the right shift would be by 64, which is undefined.
uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(uint64_t seed) {
  // The by-value seed moves on with each call, giving four different words, so the state is never
  // all zero.
  for (uint64_t& word : m_state) word = SplitMix(seed);
}

bool Random::SetState(const State& state) {
  if (state == State{}) return false;
  for (size_t i = 0; i < state.size(); ++i) m_state[i] = state[i];
  return true;
}

uint64_t Random::Next() {
  const uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
  // Saved before m_state[1] changes below; the order of these steps fixes the sequence.
  const uint64_t t = m_state[1] << 17;
  m_state[2] ^= m_state[0];
  m_state[3] ^= m_state[1];
  m_state[1] ^= m_state[2];
  m_state[0] ^= m_state[3];
  m_state[2] ^= t;
  m_state[3] = RotateLeft(m_state[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  if (min > max) std::swap(min, max);
  // Widened first because the full int range gives 4294967296, too large for int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  // For Range(1, 6) the span is 6, so a draw of 16 gives 1 + 4 = 5.
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::Value01() {
  // Keeps the top 24 bits, which a float holds exactly; the largest result is 16777215/16777216,
  // below 1.
  return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

Vector3 Random::OnUnitSphere() {
  // Uniform height and angle give a uniform point on the sphere.
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2.0f * kPi);
  // Radius of the circle at height z: 0.6 gives 0.8.
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace engine
