// Keeps the briefing room's screen in view whichever way the display is held: the camera keeps its
// own field of view where the screen fits across, and widens it on a narrow (portrait) display
// until the screen's width and a margin do.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace game {

class ScreenFraming : public engine::Component {
 public:
  // The vertical field of view in degrees that shows `width` world units across at `distance` on a
  // display of that aspect (width / height), never narrower than `fieldOfView`.
  static float FieldOfViewFor(float aspect, float distance, float width, float fieldOfView);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  float m_sceneFieldOfView = 0;  // the camera's own, taken when created

 public:
  // Fields, in declared order.
  engine::Ref<engine::Camera> myCamera;
  engine::Ref<engine::Object> myScreen;
  float frameWidth = 6;  // world units kept in view across the screen's middle
};

}  // namespace game
