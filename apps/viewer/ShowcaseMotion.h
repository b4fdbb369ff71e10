// The viewer's small motions, so a person sees the look alive: items bob and turn, the goal ring
// pulses, the compass arrows push outward. Everything follows game time, so a run of fixed
// frames gives the same picture every time.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class TypeRegistry;
}

namespace viewer {

class ShowcaseMotion : public engine::Component {
 public:
  float bob = 0;    // height of the up-and-down float, world units
  float spin = 0;   // degrees per second about the vertical axis
  float pulse = 0;  // how far the scale and glow swell with the pulse
  float push = 0;   // how far it moves out along its facing and back

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Vector3 m_restPosition;
  engine::Vector3 m_restScale;
  float m_restYaw = 0;
};

// Registers the viewer's components; safe to call more than once.
void RegisterViewerTypes(engine::TypeRegistry& registry);

}  // namespace viewer
