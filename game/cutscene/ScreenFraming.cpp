// The briefing camera's lens for the display's shape.
#include "game/cutscene/ScreenFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

// Each frame the camera's field of view is worked out afresh from the display's shape, the
// distance to the screen object and the field saved at creation.
constexpr float kPi = 3.14159265f;
constexpr float kWidestFieldOfView = 120;  // a wider lens distorts the room more than it shows

}  // namespace

float ScreenFraming::FieldOfViewFor(float aspect, float distance, float width, float fieldOfView) {
  // Without a usable shape or distance the scene's value stands.
  if (aspect <= 0 || distance <= 0 || width <= 0) return fieldOfView;
  const float halfAcross = std::atan(width / 2 / distance);
  // Width 6 at distance 6 on aspect 0.5 gives tan 0.5, divided to 1, so 90 degrees; on aspect 2
  // about 28, raised to fieldOfView.
  const float needed = 2 * std::atan(std::tan(halfAcross) / aspect) * 180 / kPi;
  // The max keeps clamp's bounds in order when the scene's own field exceeds 120.
  return std::clamp(needed, fieldOfView, std::max(fieldOfView, kWidestFieldOfView));
}

void ScreenFraming::OnCreate() {
  // Saved once, because OnUpdate overwrites the camera's value and could not narrow it again from
  // that.
  if (myCamera) m_sceneFieldOfView = myCamera->fieldOfView;
}

void ScreenFraming::OnUpdate() {
  if (!myCamera || !myScreen) return;
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  if (width <= 0 || height <= 0) return;
  const float distance = (myScreen->GetTransform().Position() - myCamera->GetTransform().Position()).Length();
  myCamera->fieldOfView = FieldOfViewFor(static_cast<float>(width) / static_cast<float>(height), distance,
                                         frameWidth, m_sceneFieldOfView);
}

}  // namespace game
