// The colour fader.
#include "game/flow/ScreenFader.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace game {

void ScreenFader::OnCreate() {
  graphic = GetObject().GetComponent<engine::Graphic>();
  FadeOff();
}

void ScreenFader::OnEnable() { FadeOn(); }

void ScreenFader::FadeOn() { Fade(clearColor, solidColor); }

void ScreenFader::FadeOff() { Fade(solidColor, clearColor); }

void ScreenFader::Fade(engine::Color from, engine::Color to) {
  engine::TweenValue(GetObject(), from, to, timeToFade, [this](engine::Color color) { UpdateColor(color); },
                     {.delay = delay, .ease = easeType});
}

void ScreenFader::UpdateColor(engine::Color newColor) {
  if (graphic) graphic->SetColor(newColor);
}

}  // namespace game
