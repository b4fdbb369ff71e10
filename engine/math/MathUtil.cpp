// Scalar helpers: the engine's tolerance, rounding, interpolation and number-printing rules.
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

float Clamp(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
  const float difference = target - current;
  if (std::fabs(difference) <= maxDelta) return target;
  return current + std::copysign(maxDelta, difference);
}

float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  const float wrapped = Repeat(t, length * 2.0f);
  return length - std::fabs(wrapped - length);
}

float DeltaAngle(float a, float b) {
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

bool Approximately(float a, float b) {
  const float scale = std::max({1.0f, std::fabs(a), std::fabs(b)});
  return std::fabs(a - b) < kEpsilon * scale;
}

float RoundHalfEven(float v) {
  // Decided by hand rather than through the floating-point environment's rounding mode, which
  // a library could leave changed.
  const float below = std::floor(v);
  const float fraction = v - below;
  if (fraction < 0.5f) return below;
  if (fraction > 0.5f) return below + 1.0f;
  return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int RoundHalfEvenToInt(float v) {
  if (std::isnan(v)) return 0;
  // Compared as doubles: the int limits are not all representable as floats.
  const double rounded = RoundHalfEven(v);
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  return static_cast<int>(rounded);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float k = omega * deltaTime;
  const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
  const float originalTarget = target;
  float change = current - target;
  if (std::isfinite(maxSpeed)) {
    const float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
  }
  // A speed limit moves the target the spring pulls towards, never the one it stops at.
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
    result = originalTarget;
    velocity = 0.0f;
  }
  return result;
}

namespace {

template <typename Number>
std::string FormatShortest(Number value) {
  // Negative zero prints as "0": a player never needs to see the sign of nothing.
  if (value == 0) return "0";
  // Plain digits for every magnitude a game value has (a score of 1000000 is not "1e+06");
  // exponents only for the extremes, where plain digits would run on.
  const double magnitude = std::fabs(static_cast<double>(value));
  const bool plain = magnitude >= 1e-5 && magnitude < 1e15;
  char buffer[64] = {};
  const std::to_chars_result written =
      plain ? std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, written.ptr);
}

}  // namespace

std::string FormatNumber(double value) { return FormatShortest(value); }

std::string FormatNumber(float value) { return FormatShortest(value); }

std::string FormatNumber(int value) { return std::to_string(value); }

}  // namespace engine
