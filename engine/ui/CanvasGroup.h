// A fading panel group: the opacity, interactable flag and raycast blocking of a panel and
// everything inside it. Groups inside groups multiply their opacity and combine their flags.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class UiTypeRegistrar;

class Object;

class CanvasGroup : public Component {
 public:
  // Scene-set: widgets inside take input only while interactable; with blocksRaycasts off the
  // panel's widgets are invisible to the pointer, so clicks reach what lies under them.
  bool interactable = true;
  bool blocksRaycasts = true;

  float Alpha() const { return m_alpha; }
  // Limited to 0..1, so fades that step past an end stop exactly on it.
  void SetAlpha(float alpha);
  void SetInteractable(bool value) { interactable = value; }

  // The opacity the panel shows with: its own times that of every group above it.
  float EffectiveAlpha() const;
  // Interactable here and in every group above.
  bool IsEffectivelyInteractable() const;
  bool IsEffectivelyBlockingRaycasts() const;

  // The same three for any object, over the enabled groups on it and above it.
  static float AlphaOf(const Object& object);
  static bool InteractableOf(const Object& object);
  static bool BlocksRaycastsOf(const Object& object);

 protected:
  // Scene data may hold an opacity outside 0..1; it is limited like any other.
  void OnCreate() override { SetAlpha(m_alpha); }

 private:
  friend class UiTypeRegistrar;  // registers the private scene-set fields

  float m_alpha = 1;
};

}  // namespace engine
