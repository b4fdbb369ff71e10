// Cost of loading a 300-object scene file into the running world, of copying a 300-object
// template, and of writing the scene back (goal: load and instantiate in at most 3 ms).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/SceneWriter.h"
#include "tests/engine/scene/SceneFixtures.h"

namespace {

using engine::OrderedValue;

constexpr int kPlainObjects = 149;
constexpr int kInstances = 50;  // three objects each

// A level-sized tree of 300 objects: a board, 149 plain pieces that reference each other and 50
// instances of a three-object template file.
OrderedValue ObjectList(int firstId) {
  OrderedValue objects = OrderedValue::array();
  const int board = firstId;
  OrderedValue markers = OrderedValue::array();
  for (int i = 0; i < kPlainObjects; ++i)
    markers.push_back({{"object", board + 1 + i}, {"component", "Marker"}});
  objects.push_back({{"id", board},
                     {"name", "Board"},
                     {"components", {{{"type", "Probe"}, {"fields", {{"markers", markers}}}}}}});
  for (int i = 0; i < kPlainObjects; ++i) {
    const int id = board + 1 + i;
    const int next = board + 1 + (i + 1) % kPlainObjects;
    objects.push_back(
        {{"id", id},
         {"name", "Node" + std::to_string(i)},
         {"parent", board},
         {"position", {2 * (i % 10), 0, 2 * (i / 10)}},
         {"components",
          {{{"type", "Marker"}, {"fields", {{"value", i}}}},
           {{"type", "Probe"},
            {"fields",
             {{"target", {{"object", next}}},
              {"speed", 0.5 + i},
              {"changed",
               {{{"target", {{"object", next}, {"component", "Marker"}}}, {"operation", "Bump"}}}}}}}}}});
  }
  for (int i = 0; i < kInstances; ++i) {
    const int id = board + 1 + kPlainObjects + i;
    objects.push_back(
        {{"id", id},
         {"instance", "Guard"},
         {"name", "Guard" + std::to_string(i)},
         {"parent", board},
         {"position", {i, 0, -4}},
         {"overrides", {{{"object", "Body"}, {"component", "Marker"}, {"field", "value"}, {"value", i}}}}});
  }
  return objects;
}

// A guard piece: a root that reaches into its body and eye, as the level pieces do.
constexpr const char* kGuardTemplate = R"({"objects": [
  {"id": 1, "name": "Guard", "components": [
    {"type": "Probe", "fields": {"target": {"object": 2}, "pivot": {"object": 3}, "marker": {"object": 2, "component": "Marker"}}},
    {"type": "Marker"}]},
  {"id": 2, "name": "Body", "parent": 1, "position": [0, 1, 0], "components": [{"type": "Marker", "fields": {"value": 7}}]},
  {"id": 3, "name": "Eye", "parent": 2, "position": [0, 0.5, 0.25]}
]})";

// A data folder under $SIDESTEP_TEST_TMP (or /tmp) with the scene file and the template file.
class BenchmarkData {
 public:
  BenchmarkData() {
    const char* root = std::getenv("SIDESTEP_TEST_TMP");
    const std::filesystem::path base = root != nullptr && root[0] != '\0' ? root : "/tmp";
    std::error_code error;
    std::filesystem::create_directories(base, error);
    std::string pattern = (base / "scene-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    m_folder = pattern;
    std::filesystem::create_directories(m_folder / "templates", error);
    OrderedValue templateTree = ObjectList(1);
    templateTree[0]["name"] = "Level";
    m_scenePath = (m_folder / "Level.json").string();
    m_templateScenePath = (m_folder / "Spawner.json").string();
    m_ok =
        !error &&
        engine::DataPaths::WriteText((m_folder / "templates/Guard.json").string(), kGuardTemplate) &&
        engine::DataPaths::WriteText(m_scenePath, engine::FormatJson({{"objects", ObjectList(1)}})) &&
        engine::DataPaths::WriteText(m_templateScenePath, engine::FormatJson({{"templates", templateTree}}));
    scenetest::RegisterSceneTestTypes();
    engine::DataPaths::SetDataFolder(m_folder.string());
    engine::Log::SetCapture(false);
  }
  ~BenchmarkData() {
    std::error_code error;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, error);
  }
  BenchmarkData(const BenchmarkData&) = delete;
  BenchmarkData& operator=(const BenchmarkData&) = delete;

  // The scene file of the 300 objects (or, asked for the template, of a scene that holds them as
  // one template); none, after the benchmark was told why, when the files could not be written.
  const std::string* ScenePath(benchmark::State& state, bool asTemplate = false) const {
    if (!m_ok) state.SkipWithError("the scene files could not be written in the temporary folder");
    return !m_ok ? nullptr : asTemplate ? &m_templateScenePath : &m_scenePath;
  }

 private:
  std::filesystem::path m_folder;
  std::string m_scenePath;
  std::string m_templateScenePath;
  bool m_ok = false;
};

const BenchmarkData& Data() {
  static const BenchmarkData data;
  return data;
}

// Read, parse, build and activate: the whole of a scene load between two frames.
void BM_LoadScene300(benchmark::State& state) {
  const std::string* path = Data().ScenePath(state);
  if (path == nullptr) return;
  engine::World world;
  for (auto _ : state) {
    std::unique_ptr<engine::Scene> scene = engine::SceneReader::LoadFile(world, "Level", *path);
    if (scene == nullptr) {
      state.SkipWithError("the scene did not load");
      return;
    }
    world.ActivateScene(std::move(scene));
  }
  state.counters["objects"] = 1 + kPlainObjects + 3 * kInstances;
}
BENCHMARK(BM_LoadScene300)->Unit(benchmark::kMicrosecond);

// One copy of the 300-object template into the running scene (remapping its 300 references).
void BM_InstantiateTemplate300(benchmark::State& state) {
  const std::string* path = Data().ScenePath(state, true);
  if (path == nullptr) return;
  engine::World world;
  world.ActivateScene(engine::SceneReader::LoadFile(world, "Level", *path));
  const engine::Object* level = world.ActiveScene().FindTemplate("Level");
  if (level == nullptr) {
    state.SkipWithError("the scene did not load");
    return;
  }
  for (auto _ : state) {
    engine::Object* copy = world.Instantiate(*level);
    state.PauseTiming();
    world.Destroy(*copy);
    world.Step(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateTemplate300)->Unit(benchmark::kMicrosecond);

// Writing the loaded scene back, instances compared against their template.
void BM_WriteScene300(benchmark::State& state) {
  const std::string* path = Data().ScenePath(state);
  if (path == nullptr) return;
  engine::World world;
  std::unique_ptr<engine::Scene> scene = engine::SceneReader::LoadFile(world, "Level", *path);
  if (scene == nullptr) {
    state.SkipWithError("the scene did not load");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine::SceneWriter::Write(*scene));
}
BENCHMARK(BM_WriteScene300)->Unit(benchmark::kMicrosecond);

}  // namespace
