// Scalar helpers: the engine's tolerance, rounding, interpolation and number-printing rules.
#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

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

// Both compilers' printf round correctly, while the web's libc++ has no floating-point
// std::to_chars: so the shortest form is the fewest significant digits that read back exactly.
template <typename Number>
Number ReadBack(const char* text) {
  if constexpr (std::is_same_v<Number, float>) {
    return std::strtof(text, nullptr);
  } else {
    return std::strtod(text, nullptr);
  }
}

template <typename Number>
int ShortestDigits(Number value) {
  constexpr int kMaxDigits = std::numeric_limits<Number>::max_digits10;
  char buffer[64] = {};
  for (int digits = 1; digits < kMaxDigits; ++digits) {
    std::snprintf(buffer, sizeof(buffer), "%.*e", digits - 1, static_cast<double>(value));
    if (ReadBack<Number>(buffer) == value) return digits;
  }
  return kMaxDigits;
}

// Scientific digits "d.ddde+XX" rewritten with the point in place ("1234.5", "0.00012").
std::string PlainFromScientific(const std::string& digits, int exponent, bool negative) {
  std::string text = negative ? "-" : "";
  if (exponent < 0) {
    text += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    return text;
  }
  const size_t wholeCount = static_cast<size_t>(exponent) + 1;
  if (digits.size() <= wholeCount) {
    return text + digits + std::string(wholeCount - digits.size(), '0');
  }
  return text + digits.substr(0, wholeCount) + "." + digits.substr(wholeCount);
}

template <typename Number>
std::string FormatShortest(Number value) {
  // Negative zero prints as "0": a player never needs to see the sign of nothing.
  if (value == 0) return "0";
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  char buffer[64] = {};
  std::snprintf(buffer, sizeof(buffer), "%.*e", ShortestDigits(value) - 1,
                static_cast<double>(value));
  const std::string scientific(buffer);
  // Plain digits for every magnitude a game value has (a score of 1000000 is not "1e+06");
  // the exponent form only for the extremes, where plain digits would run on.
  const double magnitude = std::fabs(static_cast<double>(value));
  if (magnitude < 1e-5 || magnitude >= 1e15) return scientific;
  const size_t exponentAt = scientific.find('e');
  const bool negative = scientific[0] == '-';
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < exponentAt; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + exponentAt + 1);
  return PlainFromScientific(digits, exponent, negative);
}

}  // namespace

std::string FormatNumber(double value) { return FormatShortest(value); }

std::string FormatNumber(float value) { return FormatShortest(value); }

std::string FormatNumber(int value) { return std::to_string(value); }

}  // namespace engine
