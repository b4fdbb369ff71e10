// Registers the tweening library's enums with the type registry.
#include "engine/tween/TweenTypes.h"

#include <utility>

#include "engine/core/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

constexpr size_t kEaseTypeCount = static_cast<size_t>(EaseType::InOutBounce) + 1;

// Every curve under the name Ease.cpp gives it, so the two lists cannot drift apart.
template <size_t... Index>
void RegisterEaseType(TypeRegistry& registry, std::index_sequence<Index...>) {
  registry.RegisterEnum<EaseType>(
      "EaseType", {{EaseTypeName(static_cast<EaseType>(Index)), static_cast<EaseType>(Index)}...});
}

}  // namespace

void RegisterTweenTypes(TypeRegistry& registry) {
  registry.RegisterEnum<LoopType>(
      "LoopType", {{"None", LoopType::None}, {"Loop", LoopType::Loop}, {"PingPong", LoopType::PingPong}});
  RegisterEaseType(registry, std::make_index_sequence<kEaseTypeCount>{});
}

}  // namespace engine
