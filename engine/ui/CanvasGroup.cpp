// Opacity and flags of fading panel groups, combined up the hierarchy.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/ComponentCast.h"

namespace engine {
namespace {

// Calls visit(group) for every enabled group on the object and its ancestors, nearest first.
template <class Visit>
void ForEachGroup(const Object& object, Visit&& visit) {
  // Starts on the object itself and ends past the topmost ancestor, reading the groups' current
  // values rather than those of the last layout pass.
  for (const Object* o = &object; o != nullptr; o = o->Parent()) {
    for (const auto& component : o->Components()) {
      auto* group = ComponentAs<CanvasGroup>(component.get());
      if (group != nullptr && group->Enabled()) visit(*group);
    }
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

// Goes through the static form, so this group's own opacity counts only while the group is
// enabled.
float CanvasGroup::EffectiveAlpha() const { return AlphaOf(GetObject()); }

bool CanvasGroup::IsEffectivelyInteractable() const { return InteractableOf(GetObject()); }

bool CanvasGroup::IsEffectivelyBlockingRaycasts() const { return BlocksRaycastsOf(GetObject()); }

float CanvasGroup::AlphaOf(const Object& object) {
  float alpha = 1;
  // Opacities 0.5 and 0.5 give 0.25; with no enabled group the result stays 1.
  ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.Alpha(); });
  return alpha;
}

bool CanvasGroup::InteractableOf(const Object& object) {
  bool interactable = true;
  // One group that is switched off decides the result, since the flag cannot turn true again.
  ForEachGroup(object, [&](const CanvasGroup& group) { interactable = interactable && group.interactable; });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsOf(const Object& object) {
  bool blocks = true;
  // An object without groups blocks raycasts.
  ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
  return blocks;
}

}  // namespace engine
