// The easing curves that shape a tween's progress, and their names as level and scene data spell them.
#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>

namespace engine {

namespace {

// Maps a tween's progress from 0 to 1 onto a chosen curve. Evaluate settles the two ends itself
// and passes what lies between to Interior, which computes in double and picks the formula by
// type. The name functions use the position in kNames as the enum value, so that table and
// EaseType have to keep the same order.
constexpr double kPiD = 3.14159265358979323846;
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;
// The Elastic curves multiply this by 10 t, so one wave takes 0.3 of the tween; with 20 t, the
// InOut version's takes 0.225.
constexpr double kElastic = 2.0 * kPiD / 3.0;
constexpr double kElasticInOut = 2.0 * kPiD / 4.5;
// This is kBounceSpan squared, so the first arc reaches 1 at t = 1 / kBounceSpan. Changing one
// without the other breaks the joins between the arcs.
constexpr double kBounceScale = 7.5625;
constexpr double kBounceSpan = 2.75;

// Indexed by EaseType, one family to a line.
constexpr const char* kNames[] = {
    "Linear",
    "InSine",    "OutSine",    "InOutSine",
    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",
    "InQuart",   "OutQuart",   "InOutQuart",
    "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",
    "InCirc",    "OutCirc",    "InOutCirc",
    "InBack",    "OutBack",    "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
// Checks the count only, and relies on InOutBounce being the last enumerator; a swapped pair of
// names would still compile.
static_assert(std::size(kNames) == static_cast<size_t>(EaseType::InOutBounce) + 1,
              "every curve needs its name");

double InPower(double t, int power) { return std::pow(t, power); }

// The In curve turned round: 1 - In(1 - t).
double OutPower(double t, int power) { return 1.0 - std::pow(1.0 - t, power); }

// The halves meet at 0.5: for power 3, 4 * 0.125 on the left and 1 - 1 / 2 on the right.
double InOutPower(double t, int power) {
  if (t < 0.5) return std::pow(2.0, power - 1) * std::pow(t, power);
  return 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

double OutBounce(double t) {
  if (t < 1.0 / kBounceSpan) return kBounceScale * t * t;
  if (t < 2.0 / kBounceSpan) {
    const double u = t - 1.5 / kBounceSpan;
    return kBounceScale * u * u + 0.75;
  }
  if (t < 2.5 / kBounceSpan) {
    const double u = t - 2.25 / kBounceSpan;
    return kBounceScale * u * u + 0.9375;
  }
  const double u = t - 2.625 / kBounceSpan;
  return kBounceScale * u * u + 0.984375;
}

double InOutExpo(double t) {
  if (t < 0.5) return std::pow(2.0, 20.0 * t - 10.0) / 2.0;
  return (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
}

double InOutCirc(double t) {
  if (t < 0.5) return (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0;
  const double u = -2.0 * t + 2.0;
  return (std::sqrt(1.0 - u * u) + 1.0) / 2.0;
}

// Here u runs from 0 to 1 and then from -1 to 0, and both halves give 0.5 in the middle.
double InOutBack(double t) {
  if (t < 0.5) {
    const double u = 2.0 * t;
    return u * u * ((kBackInOut + 1.0) * u - kBackInOut) / 2.0;
  }
  const double u = 2.0 * t - 2.0;
  return (u * u * ((kBackInOut + 1.0) * u + kBackInOut) + 2.0) / 2.0;
}

double InOutElastic(double t) {
  // At t = 0.5 the angle is -1.125 * 2 pi / 4.5 = -pi / 2, so the wave is -1 and both halves give
  // 0.5.
  const double wave = std::sin((20.0 * t - 11.125) * kElasticInOut);
  if (t < 0.5) return -(std::pow(2.0, 20.0 * t - 10.0) * wave) / 2.0;
  return std::pow(2.0, -20.0 * t + 10.0) * wave / 2.0 + 1.0;
}

// The curves away from the end points, which Evaluate pins exactly.
double Interior(EaseType type, double t) {
  // Evaluate lets only t between 0 and 1 through, which keeps the square roots of the Circ curves
  // real.
  switch (type) {
    case EaseType::Linear: return t;
    case EaseType::InSine: return 1.0 - std::cos(t * kPiD / 2.0);
    case EaseType::OutSine: return std::sin(t * kPiD / 2.0);
    case EaseType::InOutSine: return -(std::cos(kPiD * t) - 1.0) / 2.0;
    case EaseType::InQuad: return InPower(t, 2);
    case EaseType::OutQuad: return OutPower(t, 2);
    case EaseType::InOutQuad: return InOutPower(t, 2);
    case EaseType::InCubic: return InPower(t, 3);
    case EaseType::OutCubic: return OutPower(t, 3);
    case EaseType::InOutCubic: return InOutPower(t, 3);
    case EaseType::InQuart: return InPower(t, 4);
    case EaseType::OutQuart: return OutPower(t, 4);
    case EaseType::InOutQuart: return InOutPower(t, 4);
    case EaseType::InQuint: return InPower(t, 5);
    case EaseType::OutQuint: return OutPower(t, 5);
    case EaseType::InOutQuint: return InOutPower(t, 5);
    case EaseType::InExpo: return std::pow(2.0, 10.0 * t - 10.0);
    case EaseType::OutExpo: return 1.0 - std::pow(2.0, -10.0 * t);
    case EaseType::InOutExpo: return InOutExpo(t);
    case EaseType::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
    case EaseType::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case EaseType::InOutCirc: return InOutCirc(t);
    // Falls below 0 before it rises: at t = 0.42 it is about 0.200 - 0.300 = -0.100, so a tween
    // first moves back past its start.
    case EaseType::InBack: return (kBack + 1.0) * t * t * t - kBack * t * t;
    case EaseType::OutBack: {
      const double u = t - 1.0;
      return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
    }
    case EaseType::InOutBack: return InOutBack(t);
    case EaseType::InElastic:
      return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * kElastic);
    case EaseType::OutElastic:
      return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * kElastic) + 1.0;
    case EaseType::InOutElastic: return InOutElastic(t);
    case EaseType::InBounce: return 1.0 - OutBounce(1.0 - t);
    case EaseType::OutBounce: return OutBounce(t);
    case EaseType::InOutBounce:
      // Each half is a whole bounce at half size: t = 0.25 gives (1 - OutBounce(0.5)) / 2 = (1 -
      // 0.765625) / 2, about 0.117.
      if (t < 0.5) return (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0;
      return (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
  }
  // Reached only by a value outside the enum, which then acts as Linear.
  return t;
}

}  // namespace

// The first test is worded as not greater than 0 so that NaN also gives 0.
float Evaluate(EaseType type, float t) {
  // Pinned so a finished tween lands exactly on its end value whatever the curve's rounding (the
  // textbook Expo and Elastic curves are only nearly 0 at 0).
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return static_cast<float>(Interior(type, t));
}

const char* EaseTypeName(EaseType type) {
  const auto index = static_cast<size_t>(type);
  if (index >= std::size(kNames)) return "Linear";
  return kNames[index];
}

// Spelling and case have to match exactly, so "linear" gives nullopt.
std::optional<EaseType> EaseTypeFromName(std::string_view name) {
  for (size_t index = 0; index < std::size(kNames); ++index) {
    if (name == kNames[index]) return static_cast<EaseType>(index);
  }
  return std::nullopt;
}

}  // namespace engine
