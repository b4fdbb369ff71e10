// Cameras: which one is main, the drawing order, and the view and projection.
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// Selects the enabled cameras a frame needs and turns one camera's transform and lens settings
// into matrices. Describe bundles those matrices with the eye position and clear settings for the
// draw list. WorldToScreenPoint sends a point through the same two matrices, so for an equal
// aspect it lands where the picture shows it.
Camera* Camera::Main(const World& world) {
  for (Camera* camera : world.FindComponents<Camera>()) {
    if (camera->Enabled() && camera->GetObject().CompareTag(kMainCameraTag)) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::DrawOrder(const World& world) {
  std::vector<Camera*> cameras;
  for (Camera* camera : world.FindComponents<Camera>()) {
    if (camera->Enabled()) cameras.push_back(camera);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Matrix4 Camera::ViewMatrix() const {
  const Transform& transform = GetTransform();
  // Scale is fixed at one, so the transform's own scale cannot stretch the view-space distances
  // returned by WorldToScreenPoint.
  return Matrix4::TRS(transform.Position(), transform.Rotation(), Vector3::One()).Inverse();
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
  // A zero, negative or NaN aspect fails the test and becomes 1.
  return Matrix4::Perspective(fieldOfView, aspect > 0 ? aspect : 1, nearClipPlane, farClipPlane);
}

ViewDesc Camera::Describe(float aspect) const {
  ViewDesc view;
  view.view = ViewMatrix();
  view.projection = ProjectionMatrix(aspect);
  view.position = GetTransform().Position();
  view.clear = clearMode;
  view.clearColor = clearColor;
  return view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
  const Vector3 inView = ViewMatrix().MultiplyPoint(world);
  const Vector3 clip =
      ProjectionMatrix(screenSize.y > 0 ? screenSize.x / screenSize.y : 1).MultiplyPoint(inView);
  // Clip x of 0.5 on an 800 pixel wide screen gives 0.75 * 800 = 600.
  return {(clip.x * 0.5f + 0.5f) * screenSize.x, (clip.y * 0.5f + 0.5f) * screenSize.y, inView.z};
}

}  // namespace engine
