// The easing curves that shape a tween's progress, and their names as level and scene data spell them.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class EaseType {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The curve's value at progress t, with t limited to [0, 1]; exactly 0 at 0 and 1 at 1. Back and
// Elastic curves leave [0, 1] in between.
float Evaluate(EaseType type, float t);
// The enumerator's own spelling ("InOutExpo").
const char* EaseTypeName(EaseType type);
// The curve with that exact name, or nothing for an unknown name.
std::optional<EaseType> EaseTypeFromName(std::string_view name);

}  // namespace engine
