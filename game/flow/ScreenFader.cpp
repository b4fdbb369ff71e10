// The colour fader.
#include "game/flow/ScreenFader.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace game {

void ScreenFader::OnCreate() {
  graphic = GetObject().GetComponent<engine::Graphic>();
  FadeOff();
  m_created = true;
}

// The first activation is the one that created the fader, and its fade-off uncovers the scene the
// fader opens: a fade-on started beside it would stop it, and the scene would end up covered for
// good. Later activations cover the screen again.
void ScreenFader::OnEnable() {
  if (m_created) {
    m_created = false;
    return;
  }
  FadeOn();
}

void ScreenFader::FadeOn() { Fade(clearColor, solidColor); }

void ScreenFader::FadeOff() { Fade(solidColor, clearColor); }

void ScreenFader::Fade(engine::Color from, engine::Color to) {
  engine::StopTween(m_fade);
  m_fade = engine::TweenValue(GetObject(), from, to, timeToFade,
                              [this](engine::Color color) { UpdateColor(color); },
                              {.delay = delay, .ease = easeType});
}

void ScreenFader::UpdateColor(engine::Color newColor) {
  if (graphic) graphic->SetColor(newColor);
}

}  // namespace game
