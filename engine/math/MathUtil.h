// Scalar helpers: the engine's tolerance, rounding, interpolation and number-printing rules.
#pragma once

#include <limits>
#include <string>

namespace engine {

// Two positions closer than this are the same position; vectors shorter than this count as zero.
constexpr float kEpsilon = 1e-5f;
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Limits v to [lo, hi].
float Clamp(float v, float lo, float hi);
// Limits v to [0, 1].
float Clamp01(float v);
// Interpolates from a to b with t limited to [0, 1].
float Lerp(float a, float b, float t);
// Interpolates from a to b, extrapolating when t is outside [0, 1].
float LerpUnclamped(float a, float b, float t);
// The t in [0, 1] at which Lerp(a, b, t) gives v; 0 when a equals b.
float InverseLerp(float a, float b, float v);
// Steps current towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
// Wraps t into [0, length), continuing the sawtooth below zero too.
float Repeat(float t, float length);
// Bounces t back and forth between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference from angle a to angle b, in degrees within (-180, 180].
float DeltaAngle(float a, float b);
// Equality within kEpsilon for numbers near 1 or smaller, relative to the magnitude beyond that.
bool Approximately(float a, float b);
// Rounds to the nearest whole number, an exact half going to the even neighbour (2.5 -> 2).
float RoundHalfEven(float v);
// RoundHalfEven as an int, limited to the int range (NaN gives 0).
int RoundHalfEvenToInt(float v);
// Critically damped spring step towards target; velocity carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

// Shortest decimal text that reads back as the same double ("2", "0.5", "-3.25"); plain digits
// from 1e-5 up to 1e15, the exponent form ("1e-07") beyond.
std::string FormatNumber(double value);
// Shortest decimal text that reads back as the same float, so 0.1f prints "0.1".
std::string FormatNumber(float value);
// Whole numbers print plainly; this overload keeps FormatNumber(2) unambiguous.
std::string FormatNumber(int value);

}  // namespace engine
