// Fuzz target: any bytes as a scene file. The reader must fail with exactly one warning or succeed
// with none; what it builds must save, read back and save again to the same bytes, then come alive.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneWriter.h"
#include "tests/engine/scene/SceneFixtures.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

size_t Warnings() {
  size_t count = 0;
  for (const engine::LogLine& line : engine::Log::Lines())
    count += line.level == engine::LogLevel::Warning ? 1 : 0;
  return count;
}

// The fixture component types, and the fixture templates for "instance" entries to expand.
engine::World& FuzzWorld() {
  static engine::World* world = [] {
    scenetest::RegisterSceneTestTypes();
    engine::DataPaths::SetDataFolder(SIDESTEP_FIXTURES);
    return new engine::World();  // lives for the whole run
  }();
  return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::World& world = FuzzWorld();
  engine::Log::Clear();
  scenetest::Waker::woken.clear();
  std::unique_ptr<engine::Scene> scene = engine::SceneReader::LoadText(
      world, "Fuzz", std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
  if (scene == nullptr) {
    Check(Warnings() == 1);
    return 0;
  }
  Check(Warnings() == 0);

  const std::string saved = engine::SceneWriter::Write(*scene);
  std::unique_ptr<engine::Scene> again = engine::SceneReader::LoadText(world, "Fuzz", saved, "saved.json");
  Check(again != nullptr && Warnings() == 0);
  Check(engine::SceneWriter::Write(*again) == saved);

  world.ActivateScene(std::move(again));
  for (engine::Object* templateRoot : [&] {
         std::vector<engine::Object*> roots;
         for (const auto& root : world.ActiveScene().Templates()) roots.push_back(root.get());
         return roots;
       }()) {
    world.Instantiate(*templateRoot);
  }
  world.Step(1.0f / 60.0f);
  return 0;
}
