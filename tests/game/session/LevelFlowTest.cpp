// The game's level flow without a window: a won level gives way to the next one after its pause,
// the next key runs on through the chapters, and saving the playing level's source reloads it
// within a second.
#include "game/session/LevelFlow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"
#include "game/session/LevelReload.h"
#include "tests/support/TempFolder.h"
#include "tools/levelc/LevelCompiler.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Two levels with the goal one step up from the agent; the second edited to start the agent one
// node to the right.
constexpr const char* kFirst = "board\n  g-o\n  | |\n  a-o\nend\nagent a up\ngoal g\n";
constexpr const char* kSecond = "board\n  g-o\n  | |\n  a-o\nend\nagent a right\ngoal g\n";
constexpr const char* kSecondEdited = "board\n  g-o\n  | |\n  o-a\nend\nagent a up\ngoal g\n";

// A data folder with the shared templates and two compiled levels of chapter 9.
class FlowData {
 public:
  FlowData() {
    for (const char* folder : {"templates", "animators"}) {
      std::filesystem::copy(std::filesystem::path(SIDESTEP_DATA_FOLDER) / folder, m_folder.Path() / folder,
                            std::filesystem::copy_options::recursive);
    }
    std::filesystem::create_directories(m_folder.Path() / "levels");
    std::filesystem::create_directories(m_folder.Path() / "scenes");
    Write("9_0", kFirst);
    Write("9_1", kSecond);
  }
  std::string Path() const { return m_folder.Path().string(); }
  std::filesystem::path Source(const std::string& key) const {
    return m_folder.Path() / "levels" / (key + ".level");
  }
  // Writes and compiles a level, as the build does.
  void Write(const std::string& key, const std::string& text) const {
    std::ofstream(Source(key), std::ios::trunc) << text;
    const std::string error = levelc::LevelCompiler::CompileFile(
        Source(key).string(), (m_folder.Path() / "scenes" / (key + ".json")).string());
    if (!error.empty()) ADD_FAILURE() << error;
  }

 private:
  testsupport::TempFolder m_folder{"level-flow"};
};

// Frames as the desktop game runs them: the reload, else the flow, then the step.
void Play(game::GameSession& session, game::LevelFlow& flow, float seconds,
          game::LevelReload* reload = nullptr) {
  for (float t = 0; t < seconds; t += kFrame) {
    if (reload == nullptr || !reload->Update()) flow.Update(kFrame);
    session.Step(kFrame);
  }
}

void Press(engine::World& world, const std::string& direction) {
  for (auto* keyboard : world.FindComponents<engine::KeyboardDirections>())
    keyboard->pressed.Invoke(direction);
}

float AgentX(engine::World& world) { return world.Find("Agent")->GetTransform().Position().x; }

class LevelFlowTest : public testing::Test {
 protected:
  void SetUp() override { engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>()); }
  // Saves the level's source with a later modification time, as an editor's save gives.
  void SaveEdited(const std::string& key, const std::string& text) {
    const auto before = std::filesystem::last_write_time(m_data.Source(key));
    std::ofstream(m_data.Source(key), std::ios::trunc) << text;
    std::filesystem::last_write_time(m_data.Source(key), before + std::chrono::seconds(1));
  }
  // Plays frames at their real pace for up to a second, until the agent stands at x = 2.
  void PlayUntilTheAgentMoved(game::LevelFlow& flow, game::LevelReload& reload) {
    for (int frame = 0; frame < 60 && AgentX(m_session.GetWorld()) == 0; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
      Play(m_session, flow, kFrame, &reload);
    }
  }

  FlowData m_data;
  game::GameSession m_session{{m_data.Path(), {}}};
};

TEST_F(LevelFlowTest, AWonLevelGivesWayToTheNextAfterItsPause) {
  game::LevelFlow flow(m_session, "9_0");
  ASSERT_TRUE(flow.Start());
  Play(m_session, flow, 2);  // the level starts and the agent's input comes on
  Press(m_session.GetWorld(), "Up");
  Play(m_session, flow, 2);
  EXPECT_EQ(flow.Level(), "9_0") << "the won level stays on screen for a moment";
  Play(m_session, flow, game::LevelFlow::kNextLevelDelay);
  EXPECT_EQ(flow.Level(), "9_1");
  EXPECT_EQ(m_session.GetScenes().ActiveSceneName(), "9_1");
}

TEST_F(LevelFlowTest, SavingThePlayingLevelsSourceReloadsItWithinASecond) {
  game::LevelFlow flow(m_session, "9_1");
  game::LevelReload reload(m_session, flow);
  ASSERT_TRUE(flow.Start());
  Play(m_session, flow, 0.5f, &reload);
  EXPECT_EQ(AgentX(m_session.GetWorld()), 0);
  SaveEdited("9_1", kSecondEdited);
  PlayUntilTheAgentMoved(flow, reload);
  EXPECT_EQ(AgentX(m_session.GetWorld()), 2) << "the edited level plays from its start";
}

TEST_F(LevelFlowTest, TheReloadFollowsTheFlowToTheLevelItOpens) {
  game::LevelFlow flow(m_session, "9_0");
  game::LevelReload reload(m_session, flow);
  ASSERT_TRUE(flow.Start());
  Play(m_session, flow, 2, &reload);
  Press(m_session.GetWorld(), "Up");
  Play(m_session, flow, 2 + game::LevelFlow::kNextLevelDelay, &reload);
  ASSERT_EQ(flow.Level(), "9_1");
  SaveEdited("9_1", kSecondEdited);
  PlayUntilTheAgentMoved(flow, reload);
  EXPECT_EQ(AgentX(m_session.GetWorld()), 2) << "the level playing now is the one watched";
  EXPECT_EQ(flow.Level(), "9_1");
}

TEST_F(LevelFlowTest, TheNextLevelRunsOnThroughTheChapters) {
  EXPECT_EQ(game::LevelCatalog::NextLevel(m_session.GetScenes(), "9_0"), "9_1");
  EXPECT_EQ(game::LevelCatalog::NextLevel(m_session.GetScenes(), "8_4"), "9_0");
  EXPECT_EQ(game::LevelCatalog::NextLevel(m_session.GetScenes(), "9_1"), "") << "after the last level";
  EXPECT_EQ(game::LevelCatalog::NextLevel(m_session.GetScenes(), "Menu"), "");
}

}  // namespace
