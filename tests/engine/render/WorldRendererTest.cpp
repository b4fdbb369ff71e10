// Gathering a world into a draw list: which cameras draw and which one is main, shared
// materials, what is left out, transforms through parents, the light, the interface's sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SharedMaterials.h"
#include "engine/render/WorldRenderer.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::MeshRenderer;
using engine::Object;
using engine::Vector3;

class WorldRendererTest : public ::testing::Test {
 protected:
  WorldRendererTest() {
    engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
    engine::Log::Clear();
    // Material colours are kept outside the world, so one set by an earlier test would otherwise
    // colour this one's renderers.
    engine::SharedMaterials::Clear();
  }

  // The tag goes on the object while depth and the enabled state belong to the component. The
  // world keeps the camera; the caller only borrows the reference.
  Camera& AddCamera(const std::string& name, float depth, bool tagged, bool enabled = true) {
    Object& object = world.CreateObject(name);
    if (tagged) object.SetTag(Camera::kMainCameraTag);
    auto* camera = object.AddComponent<Camera>();
    camera->depth = depth;
    camera->SetEnabled(enabled);
    return *camera;
  }

  MeshRenderer& AddRenderer(const std::string& name, const std::string& model, Color color = Color::White()) {
    auto* added = world.CreateObject(name).AddComponent<MeshRenderer>();
    added->model = model;
    added->color = color;
    return *added;
  }

  // Fills the same list again on each call, replacing what it held. A reference from an earlier
  // call therefore shows the later contents, so compare values before building again.
  const engine::DrawList& Build(int width = 200, int height = 100) {
    worldRenderer.BuildDrawList(list, width, height);
    return list;
  }

  // The world renderer holds on to the world and the renderer, so it is declared after them and
  // destroyed before them.
  engine::World world;
  engine::Renderer renderer{std::make_unique<engine::NullRenderBackend>()};
  engine::WorldRenderer worldRenderer{world, renderer};
  engine::DrawList list;
};

TEST_F(WorldRendererTest, TheMainCameraIsTheFirstEnabledOneTaggedMainCamera) {
  EXPECT_EQ(Camera::Main(world), nullptr);
  AddCamera("Untagged", 0, false);
  AddCamera("Disabled", 0, true, false);
  Camera& first = AddCamera("First", 5, true);
  Camera& second = AddCamera("Second", -5, true);
  // Second has the lower depth and would be drawn earlier, but depth has no say here: among the
  // tagged, enabled cameras the order of creation decides.
  EXPECT_EQ(Camera::Main(world), &first);
  // Switching off the object takes its camera out just as disabling the component does.
  first.GetObject().SetActive(false);
  EXPECT_EQ(Camera::Main(world), &second);
  second.SetEnabled(false);
  EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST_F(WorldRendererTest, EnabledCamerasDrawInAscendingDepthWithTiesInSceneOrder) {
  Camera& a = AddCamera("A", 2, false);
  Camera& b = AddCamera("B", 0, true);
  Camera& c = AddCamera("C", -1, false);
  Camera& d = AddCamera("D", 0, false);
  AddCamera("Off", -10, false, false);
  d.clearMode = engine::CameraClear::DepthOnly;
  // Depths -1, 0, 0 and 2. B and D tie and keep the order in which they were created, and the
  // camera at -10 is left out because it is disabled.
  EXPECT_EQ(Camera::DrawOrder(world), (std::vector<Camera*>{&c, &b, &d, &a}));
  const engine::DrawList& drawn = Build();
  ASSERT_EQ(drawn.views.size(), 4u);
  // Views follow the draw order, so D, third there, is view 2 and brings its own clear mode along.
  EXPECT_EQ(drawn.views[2].clear, engine::CameraClear::DepthOnly);
  EXPECT_TRUE(drawn.views[0].position == c.GetTransform().Position());
}

TEST_F(WorldRendererTest, RecolouringASharedMaterialRecoloursEveryRendererUsingIt) {
  MeshRenderer& first = AddRenderer("LinkA", "Cylinder", {1, 0, 0, 1});
  MeshRenderer& second = AddRenderer("LinkB", "Cylinder", {0, 1, 0, 1});
  AddRenderer("Own", "Cylinder", {0, 0, 1, 1});
  first.material.path = "Lines";
  second.material.path = "Lines";
  // Until the material has a colour, each renderer keeps its own.
  EXPECT_TRUE(Build().meshes[0].color == Color(1, 0, 0, 1));
  EXPECT_TRUE(Build().meshes[1].color == Color(0, 1, 0, 1));
  // The shared colour replaces the renderer's own rather than multiplying it: red times this
  // colour would give 0.2, 0, 0.
  engine::SharedMaterials::SetColor("Lines", {0.2f, 0.3f, 0.4f, 1});
  const engine::DrawList& drawn = Build();
  ASSERT_EQ(drawn.meshes.size(), 3u);
  EXPECT_TRUE(drawn.meshes[0].color == Color(0.2f, 0.3f, 0.4f, 1));
  EXPECT_TRUE(drawn.meshes[1].color == Color(0.2f, 0.3f, 0.4f, 1));
  // It names no material, so it keeps its blue even though it shares the mesh with the others.
  EXPECT_TRUE(drawn.meshes[2].color == Color(0, 0, 1, 1));
  EXPECT_EQ(drawn.meshes[0].mesh, drawn.meshes[2].mesh) << "one model, one mesh";
}

TEST_F(WorldRendererTest, DisabledRenderersAndInactiveObjectsAreLeftOut) {
  AddRenderer("Shown", "Disc");
  AddRenderer("Disabled", "Disc").SetEnabled(false);
  AddRenderer("Hidden", "Disc").GetObject().SetActive(false);
  Object& parent = world.CreateObject("Parent");
  // The child itself is active and enabled; it is left out because its parent is switched off.
  auto* child = world.CreateObject("Child", &parent).AddComponent<MeshRenderer>();
  child->model = "Disc";
  parent.SetActive(false);
  EXPECT_EQ(Build().meshes.size(), 1u);
}

TEST_F(WorldRendererTest, DrawsFollowTheirObjectsThroughRotatedScaledParents) {
  Object& parent = world.CreateObject("Parent");
  // The parent is moved, turned about two axes and scaled, so a draw that used the child's local
  // values alone or combined the steps in the wrong order would land elsewhere.
  parent.GetTransform().SetPosition({3, 1, -2});
  parent.GetTransform().SetLocalEulerAngles({0, 90, 30});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  Object& child = world.CreateObject("Child", &parent);
  child.GetTransform().SetLocalPosition({1, 0.5f, 0});
  child.GetTransform().SetLocalEulerAngles({10, 0, 0});
  child.AddComponent<MeshRenderer>()->model = "Capsule";
  const engine::Matrix4& transform = Build().meshes.at(0).transform;
  // The origin checks the position only; the other two points also check rotation and scale.
  for (const Vector3 local : {Vector3{0, 0, 0}, Vector3{0, 0, 1}, Vector3{0.3f, -1, 2}}) {
    EXPECT_TRUE(transform.MultiplyPoint(local) == child.GetTransform().TransformPoint(local));
  }
}

TEST_F(WorldRendererTest, AnUnknownModelDrawsABoxWithOneLogLine) {
  AddRenderer("Mystery", "Dragon");
  AddRenderer("Mystery too", "Dragon");
  const engine::DrawList& drawn = Build();
  ASSERT_EQ(drawn.meshes.size(), 2u);
  EXPECT_TRUE(renderer.IsValid(drawn.meshes[0].mesh));
  EXPECT_NEAR(renderer.MeshBounds(drawn.meshes[0].mesh).Size().x, 1, 1e-5f);
  // With two renderers and two builds the unknown name is met four times, yet it may be logged
  // once, or a running game would write a line for it in each frame.
  Build();
  const std::vector<std::string> texts = engine::Log::Texts();
  EXPECT_EQ(
      std::count(texts.begin(), texts.end(), "MeshRenderer: no model is named \"Dragon\"; drawing a box"), 1);
}

TEST_F(WorldRendererTest, TheFirstEnabledLightShinesAlongItsForwardAxis) {
  // Without a light in the world the list keeps the default of LightDesc.
  EXPECT_TRUE(Build().light.direction == engine::LightDesc{}.direction);
  Object& off = world.CreateObject("Off");
  // Made before the other light, so this one would win if being disabled did not count.
  off.AddComponent<engine::Light>()->SetEnabled(false);
  Object& key = world.CreateObject("Key");
  key.GetTransform().SetLocalEulerAngles({50, -30, 0});
  auto* light = key.AddComponent<engine::Light>();
  light->intensity = 1.5f;
  const engine::DrawList& drawn = Build();
  EXPECT_TRUE(drawn.light.direction == key.GetTransform().Forward());
  EXPECT_FLOAT_EQ(drawn.light.intensity, 1.5f);
}

TEST_F(WorldRendererTest, WorldPointsLandOnTheScreenWhereTheCameraSeesThem) {
  Camera& camera = AddCamera("Eye", 0, true);
  camera.fieldOfView = 90;
  camera.GetTransform().SetPosition({0, 0, -10});
  const engine::Vector2 screen{200, 100};
  struct Case {
    Vector3 world;
    float x;
    float y;
    float depth;
  };
  // A 90 degree field: a point as far up as ahead sits on the top edge; the width is twice the height.
  for (const Case& c : {Case{{0, 0, 0}, 100, 50, 10}, Case{{0, 10, 0}, 100, 100, 10},
                        Case{{10, 0, 0}, 150, 50, 10}, Case{{-20, -5, 0}, 0, 25, 10}}) {
    const Vector3 point = camera.WorldToScreenPoint(c.world, screen);
    EXPECT_NEAR(point.x, c.x, 1e-3f);
    EXPECT_NEAR(point.y, c.y, 1e-3f);
    EXPECT_NEAR(point.z, c.depth, 1e-4f);
  }
  // The point lies 10 behind the camera at z = -10. Its sign is what tells it from a visible one,
  // so callers must check z before using x and y.
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -20}, screen).z, 0) << "behind the camera";
  camera.GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));  // now looking along +x
  // The camera is still at z = -10, so this point is 10 straight ahead and lands in the middle, x
  // = 100.
  EXPECT_NEAR(camera.WorldToScreenPoint({10, 0, -10}, screen).x, 100, 1e-3f);
}

TEST_F(WorldRendererTest, InterfaceSourcesFillTheListInOrderWithTheDrawableSize) {
  std::vector<std::string> calls;
  // The sources record their calls in a vector captured by reference, which has to outlive each
  // Build.
  worldRenderer.AddUiSource([&](engine::UiDrawList& ui, int width, int height) {
    calls.push_back("hud " + std::to_string(width) + "x" + std::to_string(height));
    engine::UiQuad quad;
    quad.rect = {0, 0, 10, 10};
    ui.AddQuad(quad);
  });
  worldRenderer.AddUiSource([&](engine::UiDrawList& ui, int, int) {
    calls.push_back("panel");
    engine::UiText text;
    text.text = "Пауза";
    ui.AddText(text);
  });
  const engine::DrawList& drawn = Build(320, 480);
  EXPECT_EQ(calls, (std::vector<std::string>{"hud 320x480", "panel"}));
  // One item from each source: both write to the same list, so the panel added later comes after
  // the quad and is the text at index 1.
  ASSERT_EQ(drawn.ui.Items().size(), 2u);
  EXPECT_TRUE(std::holds_alternative<engine::UiText>(drawn.ui.Items()[1].shape));
}

}  // namespace
