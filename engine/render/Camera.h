// A perspective camera. The engine's main camera is the first enabled camera tagged "MainCamera";
// every enabled camera draws, in ascending depth, so a minigame camera left on under the level's
// camera shows or hides by its depth and clear mode, as the scene sets them.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/Palette.h"

namespace engine {

class World;

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // Scene-set. Vertical field of view in degrees (the settings change it).
  float fieldOfView = 45;
  float nearClipPlane = 0.3f;
  float farClipPlane = 200;
  // Scene-set. Cameras draw in ascending depth; a later one draws over an earlier one.
  float depth = 0;
  CameraClear clearMode = CameraClear::SolidColor;
  Color clearColor = palette::kVoid;

  // The first enabled camera tagged "MainCamera" in scene order, or none.
  static Camera* Main(const World& world);
  // Every enabled camera, in ascending depth; equal depths keep scene order.
  static std::vector<Camera*> DrawOrder(const World& world);

  // World to view space: the camera at the origin looking along +z, y up.
  Matrix4 ViewMatrix() const;
  // View space to clip space for a picture of the aspect (width / height).
  Matrix4 ProjectionMatrix(float aspect) const;
  // The view as the renderer draws it.
  ViewDesc Describe(float aspect) const;
  // A world point on a screen of the size: pixels from the bottom-left corner in x and y, and in
  // z its distance in front of the camera (negative behind it).
  Vector3 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;

  void SetFieldOfView(float degrees) { fieldOfView = degrees; }
};

}  // namespace engine
