// A full-screen colour cover that fades in and out over a graphic. It runs one fade at a time: a
// new fade stops the one under way, which would otherwise go on stepping the colour after it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
}

namespace game {

class ScreenFader : public engine::Component {
 public:
  // Fades to the covering colour; each activation after the first calls it.
  void FadeOn();
  // Fades to the transparent colour.
  void FadeOff();
  // One step of a fade: the graphic's colour.
  void UpdateColor(engine::Color newColor);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Fade(engine::Color from, engine::Color to);

  engine::TweenHandle m_fade;  // the fade under way
  bool m_created = false;      // the creation hook's fade-off has been asked for

 public:
  // Fields, in declared order.
  engine::Color solidColor{1, 1, 1, 1};
  engine::Color clearColor{1, 1, 1, 0};
  float delay = 0.5f;       // seconds before a fade starts
  float timeToFade = 2.0f;  // seconds a fade lasts
  engine::EaseType easeType = engine::EaseType::OutExpo;
  engine::Ref<engine::Graphic> graphic;  // taken from the own object when created
};

}  // namespace game
