// Bobbing, turning, pulsing and pushing by game time.
#include "apps/viewer/ShowcaseMotion.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"

namespace viewer {

using engine::Vector3;

// Moves an object about its rest pose by game time. OnCreate records the local position, scale and
// yaw, and OnUpdate works out the new ones from that record and the current time, not from the
// previous frame, so errors do not add up. The object therefore has to be in place before OnCreate
// runs.
void ShowcaseMotion::OnCreate() {
  const engine::Transform& transform = GetTransform();
  m_restPosition = transform.LocalPosition();
  m_restScale = transform.LocalScale();
  m_restYaw = transform.LocalEulerAngles().y;
}

void ShowcaseMotion::OnUpdate() {
  const auto t = static_cast<float>(GetTime().GameTime());
  engine::Transform& transform = GetTransform();
  const float wave = std::sin(t * 2.2f);
  // The wave is shifted from -1...1 to 0...1, so a bob of 0.06 lifts the object by 0 to 0.06 and
  // never sinks it.
  Vector3 position = m_restPosition + Vector3::Up() * (bob * (0.5f + 0.5f * wave));
  if (push > 0) {
    // Out quickly, back slowly: an ease-out pulse along the arrow's facing.
    const float phase = engine::Repeat(t * 1.2f, 1.0f);
    const float out = 1.0f - (1.0f - phase) * (1.0f - phase);
    position += transform.LocalRotation() * Vector3::Forward() * (push * out);
  }
  transform.SetLocalPosition(position);
  if (spin != 0) {
    const Vector3 angles = transform.LocalEulerAngles();
    transform.SetLocalEulerAngles({angles.x, m_restYaw + spin * t, angles.z});
  }
  if (pulse > 0) {
    transform.SetLocalScale(m_restScale * (1.0f + pulse * wave));
    if (auto* renderer = GetObject().GetComponent<engine::MeshRenderer>()) {
      // The glow follows the same wave as the scale: a pulse of 0.05 takes the scale from 0.95 to
      // 1.05 and the emission from 0 to 0.2.
      renderer->emission = pulse * 4.0f * (0.5f + 0.5f * wave);
    }
  }
}

void RegisterViewerTypes(engine::TypeRegistry& registry) {
  registry.Register<ShowcaseMotion>("ShowcaseMotion")
      .Field("bob", &ShowcaseMotion::bob)
      .Field("spin", &ShowcaseMotion::spin)
      .Field("pulse", &ShowcaseMotion::pulse)
      .Field("push", &ShowcaseMotion::push);
}

}  // namespace viewer
