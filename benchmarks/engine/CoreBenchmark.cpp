// The cost of the engine's frame and of resuming a routine.
#include <benchmark/benchmark.h>

#include "engine/core/CoreTypes.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace {

// Turns its object a little every frame, as pieces and markers do.
class Spinner : public engine::Component {
 public:
  float degreesPerSecond = 90;

 protected:
  void OnFirstEnable() override {
    m_step = engine::Quaternion::AngleAxis(degreesPerSecond / 60.0f, engine::Vector3::Up());
  }
  void OnUpdate() override { GetTransform().SetLocalRotation(GetTransform().LocalRotation() * m_step); }

 private:
  engine::Quaternion m_step;
};

// Moves its object along x and keeps the distance it went.
class Drifter : public engine::Component {
 public:
  float travelled = 0;

 protected:
  void OnUpdate() override {
    const float step = GetTime().DeltaTime();
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() + engine::Vector3(step, 0, 0));
    travelled += step;
  }
};

// Waits on scaled seconds in a loop, like a notice or a patrol's pause.
class Waiter : public engine::Component {
 public:
  int wakes = 0;
  engine::Routine Wait() {
    for (;;) {
      co_await engine::WaitSeconds(0.25f);
      ++wakes;
    }
  }
};

void RegisterBenchmarkTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  engine::RegisterCoreTypes(registry);
  registry.Register<Spinner>("BenchSpinner").Field("degreesPerSecond", &Spinner::degreesPerSecond);
  registry.Register<Drifter>("BenchDrifter");
  registry.Register<Waiter>("BenchWaiter");
}

// 200 objects with 400 components: every object turns and drifts; 20 routines wait on seconds;
// 20 eased rotation tweens swing objects back and forth.
void BM_Frame(benchmark::State& state) {
  RegisterBenchmarkTypes();
  engine::World world;
  for (int i = 0; i < 200; ++i) {
    engine::Object& object = world.CreateObject("Piece");
    object.AddComponent<Spinner>();
    object.AddComponent<Drifter>();
  }
  for (int i = 0; i < 20; ++i) {
    engine::Object& object = *world.ActiveScene().RootObjects()[i];
    Waiter* waiter = object.AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Wait());
  }
  for (int i = 0; i < 20; ++i) {
    engine::Object& object = *world.ActiveScene().RootObjects()[100 + i];
    engine::RotateTo(object, engine::Vector3(0, 90, 0), 1.0f,
                     {.ease = engine::EaseType::InOutSine, .loop = engine::LoopType::PingPong});
  }
  world.Step(1.0f / 60.0f);
  for (auto _ : state) world.Step(1.0f / 60.0f);
  state.counters["components"] = 420;
}
BENCHMARK(BM_Frame);

// One routine waiting a frame and resuming, over and over.
void BM_RoutineResume(benchmark::State& state) {
  RegisterBenchmarkTypes();
  engine::World world;
  engine::Object& object = world.CreateObject("Resumer");
  Waiter* owner = object.AddComponent<Waiter>();
  int resumes = 0;
  owner->StartRoutine([](int& counter) -> engine::Routine {
    for (;;) {
      ++counter;
      co_await engine::NextFrame();
    }
  }(resumes));
  engine::RoutineScheduler& routines = world.Routines();
  for (auto _ : state) {
    world.GetTime().BeginFrame(1.0f / 60.0f);
    routines.RunPass();
  }
  benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_RoutineResume);

}  // namespace
