// Short levels played through the runner with a store file: every task kind met, and missed by
// one, stored by the win; the next level's open marker; and a second run of the runner that reads
// the stored tasks back onto the task panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Value.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/progress/PreferenceKeys.h"
#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/levelc/LevelCompiler.h"

namespace {

constexpr const char* kRunLevel = "5_6";
constexpr const char* kRunFollowing = "5_7";

// A row walked right from the agent to the goal in four moves, taking two briefcases and stepping
// onto a guard whose front has no node, so it watches nothing. The camera post watches one node:
// the one above the row, off the way, or a node on it.
std::string Source(const std::string& watched, const std::string& tasks) {
  return std::string("level ") + kRunLevel +
         "\n"
         "board\n"
         "  . . . o .\n"
         "        |\n"
         "  a-c-e-d-g\n"
         "end\n"
         "agent a right\n"
         "goal g\n"
         "enemy e Stationary up\n"
         "briefcase c\n"
         "briefcase d\n"
         "camera 2,1 " +
         watched + "\n" + tasks;
}

constexpr const char* kWalkRight =
    R"({"scene": "5_6", "seconds": 16, "inputs": [{"at": 1.5, "direction": "Right"},
       {"at": 5.0, "direction": "Right"}, {"at": 8.5, "direction": "Right"}, {"at": 12.0, "direction": "Right"}]})";

class TaskRuns : public testing::Test {
 protected:
  TaskRuns() : m_data("task-runs") {
    for (const char* folder : {"templates", "animators", "translations.csv"}) {
      std::filesystem::copy(simtest::SourcePath(std::string("data/") + folder), m_data.Path() / folder,
                            std::filesystem::copy_options::recursive);
    }
    std::filesystem::create_directories(m_data.Path() / "scenes");
    std::ofstream(Script()) << kWalkRight;
  }

  std::string Script() const { return (m_data.Path() / "walk.json").string(); }
  std::string StorePath() const { return (m_data.Path() / "store.db").string(); }

  // Compiles the level, plays the walk with a fresh store and reads the store as a new program would.
  std::unique_ptr<engine::PreferenceStore> Win(const std::string& watched, const std::string& tasks) {
    std::filesystem::remove(StorePath());
    const std::string source = (m_data.Path() / (std::string(kRunLevel) + ".level")).string();
    std::ofstream(source) << Source(watched, tasks);
    EXPECT_EQ(levelc::LevelCompiler::CompileFile(source, (m_data.Path() / "scenes" / "5_6.json").string()),
              "");
    const simtest::SimRun run = Play();
    EXPECT_EQ(run.exitCode, 0) << run.out.substr(0, 2000);
    EXPECT_EQ(simtest::FinalState(run.out)["game"].value("phase", ""), "won") << run.out.substr(0, 2000);
    return engine::SqlitePreferenceStore::Open({.path = StorePath(), .warn = {}});
  }

  simtest::SimRun Play() const {
    return simtest::RunSimWithin(
        60, "script " + Script() + " --data " + m_data.Path().string() + " --store " + StorePath());
  }

  testsupport::TempFolder m_data;
};

struct TaskRun {
  const char* name;
  const char* watched;
  const char* tasks;
  bool taskOne;
  bool taskTwo;
};

TEST_F(TaskRuns, EveryKindIsStoredWhenMetAndNotWhenMissedByOne) {
  const TaskRun runs[] = {
      {"two briefcases asked, two taken", "3,1", "task 1 cases 2\n", true, false},
      {"one briefcase asked, two taken", "3,1", "task 1 cases 1\n", false, false},
      {"task 2: two briefcases asked, two taken", "3,1", "task 2 cases 2\n", false, true},
      {"task 2: three briefcases asked, two taken", "3,1", "task 2 cases 3\n", false, false},
      {"one take-down asked, one made", "3,1", "task 1 kills 1\n", true, false},
      {"two take-downs asked, one made", "3,1", "task 1 kills 2\n", false, false},
      {"no camera catch", "3,1", "task 1 camera\n", true, false},
      {"the camera watches a node on the way", "3,0", "task 1 camera\n", false, false},
      {"four moves allowed, four made", "3,1", "task 2 moves 4\n", false, true},
      {"three moves allowed, four made", "3,1", "task 2 moves 3\n", false, false},
      {"a lock task with no lock attempt", "3,1", "task 2 lock\n", false, false},
  };
  for (const TaskRun& run : runs) {
    SCOPED_TRACE(run.name);
    const std::unique_ptr<engine::PreferenceStore> store = Win(run.watched, run.tasks);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(game::IsMarkedOpen(*store, game::TaskKey(kRunLevel, 1)), run.taskOne);
    EXPECT_EQ(game::IsMarkedOpen(*store, game::TaskKey(kRunLevel, 2)), run.taskTwo);
    EXPECT_TRUE(game::IsMarkedOpen(*store, game::TaskKey(kRunLevel, 3)));
    EXPECT_TRUE(game::IsMarkedOpen(*store, kRunFollowing)) << "the win opens the level after it";
    EXPECT_EQ(store->GetInt(game::kTotalLevelsCompleted), 1);
  }
}

// The task panel of the next start shows the tasks the first run stored, ticked.
TEST_F(TaskRuns, ASecondRunReadsTheStoredTasksOntoThePanel) {
  ASSERT_NE(Win("3,1", "task 1 kills 1\ntask 2 moves 3\n"), nullptr);
  const simtest::SimRun again = simtest::RunSimWithin(
      60, "run 5_6 --seconds 1 --data " + m_data.Path().string() + " --store " + StorePath());
  ASSERT_EQ(again.exitCode, 0) << again.out.substr(0, 2000);
  // The final dump lists objects flat, each naming its parent's index: the tick of each task line.
  const engine::Value objects = simtest::FinalState(again.out)["objects"];
  std::map<std::string, bool> ticks;
  for (const engine::Value& object : objects) {
    if (object.value("name", "") != "Tick") continue;
    const std::string line = objects[object["parent"].get<size_t>()].value("name", "");
    for (const engine::Value& component : object["components"]) {
      if (component["type"] == "Toggle") ticks[line] = component["fields"]["isOn"].get<bool>();
    }
  }
  EXPECT_EQ(ticks, (std::map<std::string, bool>{{"Task1", true}, {"Task2", false}, {"Task3", true}}))
      << "task 1 and finishing were met, task 2 missed";
}

}  // namespace
