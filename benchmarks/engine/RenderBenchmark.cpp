// The CPU side of drawing a board: gathering the world into a draw list, and the renderer's own
// work on it (handles, sorting into the view, the shadow's fit, text) on the headless backend.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/WorldRenderer.h"
#include "game/look/BoardModels.h"
#include "game/look/Palette.h"

namespace {

using engine::Vector3;

// A large level's board: 8 x 8 nodes, a link between every pair of neighbours (112), sixteen
// pieces standing with a child marker each, a camera and the key light: about 210 renderers.
struct BoardScene {
  // Members are destroyed in reverse order, so the world renderer goes before the renderer and the
  // world it was built on. Keep this order.
  engine::World world;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::WorldRenderer> worldRenderer;

  BoardScene() {
    // Google Benchmark may run a benchmark function several times while it settles the iteration
    // count, and each run builds a new scene, so both registrations into these shared instances
    // are repeated within one process.
    engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
    game::AddBoardModels(engine::MeshLibrary::Instance());
    renderer = std::make_unique<engine::Renderer>(std::make_unique<engine::NullRenderBackend>());
    worldRenderer = std::make_unique<engine::WorldRenderer>(world, *renderer);
    engine::Object& camera = world.CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    camera.GetTransform().SetPosition({7, 20, -10});
    // Target minus eye gives the direction (0, -20, 17), which points at the middle of the nodes:
    // they run from 0 to 14 on x and z, so the centre is 7.
    camera.GetTransform().SetRotation(
        engine::Quaternion::LookRotation(Vector3{7, 0, 7} - Vector3{7, 20, -10}));
    world.CreateObject("Light").AddComponent<engine::Light>();
    Add("Board", "Box", {7, -0.15f, 7}).GetTransform().SetLocalScale({17, 0.3f, 17});
    const char* pieces[] = {"Agent",       "Guard",    "Walker", "Spinner",
                            "Interceptor", "Marksman", "Key",    "Briefcase"};
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        const Vector3 node{2.0f * static_cast<float>(column), 0, 2.0f * static_cast<float>(row)};
        Add("Node", "Node", node);
        // The last column has no neighbour to its right and the last row none beyond it: 8 x 7
        // links each way, 112 in all.
        if (column < 7)
          Add("Link", "Link", node + Vector3{0.42f, 0, 0}).GetTransform().SetLocalScale({1, 1, 1.16f});
        if (row < 7)
          Add("Link", "Link", node + Vector3{0, 0, 0.42f}).GetTransform().SetLocalScale({1, 1, 1.16f});
        // As 8 is a multiple of 4, this picks columns 1 and 5 of each row, 16 pieces in all. The
        // index row + column then runs through all eight models once per column, so each model
        // appears twice.
        if ((row * 8 + column) % 4 == 1) {
          engine::Object& piece = Add("Piece", pieces[(row + column) % 8], node);
          Add("Marker", "CompassArrow", {0, 0, 0.7f}, &piece);
        }
      }
    }
  }

  // The position is local to the parent, so a marker's (0, 0, 0.7) is an offset from its piece,
  // while a root object's position is its place in the world.
  engine::Object& Add(const char* name, const char* model, Vector3 position,
                      engine::Object* parent = nullptr) {
    engine::Object& object = world.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    auto* meshRenderer = object.AddComponent<engine::MeshRenderer>();
    meshRenderer->model = model;
    meshRenderer->color = game::palette::kNode;
    return object;
  }
};

void BM_BuildBoardDrawList(benchmark::State& state) {
  BoardScene scene;
  engine::DrawList list;
  scene.worldRenderer->BuildDrawList(list, 360, 640);  // builds and uploads the models once
  for (auto _ : state) {
    scene.worldRenderer->BuildDrawList(list, 360, 640);
    benchmark::DoNotOptimize(list.meshes.data());
  }
  state.counters["draws"] = static_cast<double>(list.meshes.size());
}
BENCHMARK(BM_BuildBoardDrawList);

void BM_ResolveBoardFrame(benchmark::State& state) {
  BoardScene scene;
  scene.renderer->SetQualityLevel(2);
  engine::DrawList list;
  // Built once outside the loop, so the timing covers Render alone.
  scene.worldRenderer->BuildDrawList(list, 360, 640);
  engine::UiText label;
  label.text = "Уровень 1_0 · Ходы 12";
  // Ends at x 350 and y 630, inside the 360 x 640 picture.
  label.rect = {10, 600, 340, 30};
  list.ui.AddText(label);
  // An untimed first render keeps one-off work out of the measurement.
  scene.renderer->Render(list, 360, 640);
  for (auto _ : state) {
    scene.renderer->Render(list, 360, 640);
    benchmark::DoNotOptimize(scene.renderer->LastFrameStats().draws);
  }
}
BENCHMARK(BM_ResolveBoardFrame);

}  // namespace
