// A compiled board far bigger than any shipped level loads with the game's types and plays its
// first frames: every object of its scene has an id of its own, whatever the board's size.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "apps/sim/TypeSetup.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "game/board/Node.h"
#include "engine/core/WholeFile.h"
#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/levelc/GridLevel.h"
#include "tools/levelc/LevelCompiler.h"

namespace {

TEST(BigLevel, TwoThousandNodesLoadAndPlay) {
  testsupport::TempFolder data("big-level");
  for (const char* folder : {"templates", "animators"}) {
    std::filesystem::copy(simtest::SourcePath(std::string("data/") + folder), data.Path() / folder,
                          std::filesystem::copy_options::recursive);
  }
  std::filesystem::create_directories(data.Path() / "scenes");
  // 50 x 40 nodes: the nodes' ids alone run past the crates' usual hundred.
  const levelc::CompileResult compiled =
      levelc::LevelCompiler::Compile(levelctest::GridLevelSource(50, 40), "9_9.level");
  ASSERT_EQ(compiled.error, "");
  std::string error;
  ASSERT_TRUE(engine::WholeFile::Write((data.Path() / "scenes" / "9_9.json").string(), compiled.scene, error));

  sim::RegisterAllTypes();
  engine::DataPaths::SetDataFolder(data.Path().string());
  engine::AnimatorControllerCache::Instance().SetDataFolder(data.Path().string());
  engine::Log::Clear();
  engine::World world;
  std::optional<engine::SceneManager> scenes;
  scenes.emplace(world);
  ASSERT_TRUE(scenes->LoadScene("9_9")) << (engine::Log::Texts().empty() ? "" : engine::Log::Texts().front());
  EXPECT_EQ(world.FindComponents<game::Node>().size(), 2000u);

  engine::HeadlessHost host(world);
  host.RunFrames(10);
  for (const engine::LogLine& line : engine::Log::Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
  }
}

}  // namespace
