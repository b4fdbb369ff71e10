// A small camera rig for the tests: a rig object with the level camera controller, its pivot at
// the origin, the camera and up to five area viewpoints and a top view under the pivot, in a live
// scene of a world run by the headless host at 60 frames a second.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "game/camera/MyCameraController.h"
#include "game/session/GameTypes.h"

namespace cameratest {

struct RigLayout {
  int areaViews = 5;
  bool topView = true;
  engine::Quaternion pivotRotation;       // the pivot's attitude as placed
  engine::Vector3 pivotScale{1, 1, 1};    // as placed
};

class CameraRig {
 public:
  explicit CameraRig(const RigLayout& layout = {}) {
    game::RegisterGameTypes();
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    m_scene = std::make_unique<engine::Scene>(world, "CameraRig");
    engine::Object& rigObject = m_scene->CreateObject("Rig");
    pivot = &m_scene->CreateObject("Pivot", &rigObject).GetTransform();
    pivot->SetLocalRotation(layout.pivotRotation);
    pivot->SetLocalScale(layout.pivotScale);
    camera = &m_scene->CreateObject("Camera", &pivot->GetObject()).GetTransform();
    camera->SetLocalPosition({0, 20, -20});
    for (int i = 0; i < layout.areaViews; ++i) {
      engine::Transform& view = m_scene->CreateObject("View" + std::to_string(i + 1), &pivot->GetObject()).GetTransform();
      view.SetLocalPosition({static_cast<float>(4 * i), 10, -10});
      view.SetLocalEulerAngles({45, static_cast<float>(10 * i), 0});
      views.push_back(&view);
    }
    if (layout.topView) {
      top = &m_scene->CreateObject("TopView", &pivot->GetObject()).GetTransform();
      top->SetLocalPosition({0, 30, 0});
      top->SetLocalEulerAngles({90, 0, 0});
    }
    rig = rigObject.AddComponent<game::MyCameraController>();
    rig->target = pivot;
    rig->mainObjectCamera = camera;
    for (engine::Transform* view : views) rig->newViews.emplace_back(view);
    rig->topView = top;
  }

  // Stored values the rig reads at its start, then the scene goes live.
  void Start() { world.ActivateScene(std::move(m_scene)); }
  void Frames(int count) { host.RunFrames(static_cast<uint64_t>(count)); }
  void PressKey(engine::Key key) {
    world.Module<engine::Input>().QueueKey(key, true);
    Frames(1);
    world.Module<engine::Input>().QueueKey(key, false);
  }

  engine::World world;
  engine::HeadlessHost host{world};
  game::MyCameraController* rig = nullptr;
  engine::Transform* pivot = nullptr;
  engine::Transform* camera = nullptr;
  std::vector<engine::Transform*> views;
  engine::Transform* top = nullptr;

 private:
  std::unique_ptr<engine::Scene> m_scene;
};

}  // namespace cameratest
