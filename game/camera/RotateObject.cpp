// The model turntable's press test through the main camera and its turn.
#include "game/camera/RotateObject.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Physics.h"
#include "game/camera/PointerAxis.h"

namespace game {
namespace {

// The camera the model is seen through, and its vertical field of view in degrees: the scenes that
// show a turnable model keep the lens's default.
constexpr const char* kMainCameraTag = "MainCamera";
constexpr float kFieldOfView = 45;

}  // namespace

void RotateObject::OnUpdate() {
  const engine::Input& input = GetWorld().Module<engine::Input>();
  if (!input.GetPointerButton()) {
    m_dragging = false;
    return;
  }
  if (input.GetPointerButtonDown()) m_dragging = PressedOnThis();
  if (!m_dragging) return;
  const float degrees = -(PointerAxisX(input) * rotSpeed);
  // About the world vertical through the model's own position: only its orientation changes.
  GetTransform().SetRotation(engine::Quaternion::AngleAxis(degrees, engine::Vector3::Up()) * GetTransform().Rotation());
}

bool RotateObject::PressedOnThis() const {
  const engine::Object* camera = GetWorld().FindWithTag(kMainCameraTag);
  const engine::Input& input = GetWorld().Module<engine::Input>();
  const engine::Vector2 screen = input.ScreenSize();
  if (camera == nullptr || screen.x <= 0 || screen.y <= 0) return false;
  // The ray from the camera through the pointer.
  const float halfHeight = std::tan(kFieldOfView * 0.5f * engine::kDeg2Rad);
  const engine::Vector2 pointer = input.PointerPosition();
  const engine::Vector3 inView{(pointer.x / screen.x * 2 - 1) * halfHeight * (screen.x / screen.y),
                               (pointer.y / screen.y * 2 - 1) * halfHeight, 1};
  const engine::Transform& eye = camera->GetTransform();
  const auto hit = engine::Physics::Raycast(GetWorld(), eye.Position(), eye.Rotation() * inView.Normalized());
  return hit && hit->object == &GetObject();
}

}  // namespace game
