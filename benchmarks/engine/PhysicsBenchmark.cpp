// Cost of the board's obstacle ray and of one trigger pass on a level-sized scene (goal: the ray
// in 20 µs and the pass in 100 µs, so a move's dozen rays and every frame's pass stay unnoticed).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/TriggerSystem.h"

namespace {

// A 12 x 12 board: a node object every 2 units, an obstacle box on every third link, and a
// trigger volume over every fourth node with a body standing on every other node.
class Board {
 public:
  Board() {
    engine::RegisterPhysicsTypes(engine::TypeRegistry::Instance());
    for (int i = 0; i < 12; ++i) {
      for (int j = 0; j < 12; ++j) {
        const engine::Vector3 node{2.0f * i, 0, 2.0f * j};
        engine::Object& object = world.CreateObject("Node" + std::to_string(i * 12 + j));
        object.GetTransform().SetPosition(node);
        if ((i + j) % 2 == 0) object.AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        if ((i * 12 + j) % 4 == 0) {
          auto* trigger = object.AddComponent<engine::BoxCollider>();
          trigger->isTrigger = true;
          trigger->size = {1.5f, 1, 1.5f};
        }
        if ((i * 12 + j) % 3 == 0) {
          engine::Object& wall = world.CreateObject("Wall");
          wall.SetLayer(8);
          wall.GetTransform().SetPosition(node + engine::Vector3{1, 0, 0});
          wall.AddComponent<engine::BoxCollider>()->size = {0.2f, 1, 2};
        }
      }
    }
  }
  engine::World world;
};

void BM_ObstacleRay(benchmark::State& state) {
  Board board;
  const engine::LayerMask obstacles = engine::LayerMask::FromLayer(8);
  for (auto _ : state) {
    auto hit = engine::Physics::Raycast(board.world, {10, 0, 10}, {1, 0, 0}, 2.1f, obstacles);
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_ObstacleRay)->Unit(benchmark::kMicrosecond);

void BM_TriggerPass(benchmark::State& state) {
  Board board;
  engine::TriggerSystem& triggers = board.world.Module<engine::TriggerSystem>();
  triggers.Run();
  for (auto _ : state) triggers.Run();
}
BENCHMARK(BM_TriggerPass)->Unit(benchmark::kMicrosecond);

}  // namespace
