// The game's level flow without a window: the complete panel's Next opens the next level behind
// the loading overlay, pause freezes the level, restart counts an abandoned run in the totals, the
// next key runs on through the chapters, and saving the playing level's source reloads it within a
// second.
#include "game/session/LevelFlow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/board/GameManager.h"
#include "game/flow/MyLoadingScreen.h"
#include "game/flow/StartGame.h"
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
    for (const char* folder : {"templates", "animators", "translations.csv"}) {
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

// Frames as the desktop game runs them: the reload, then the step.
void Play(game::GameSession& session, float seconds, game::LevelReload* reload = nullptr) {
  for (float t = 0; t < seconds; t += kFrame) {
    if (reload != nullptr) reload->Update();
    session.Step(kFrame);
  }
}

// A tap on a HUD button: its click, refused where the button is hidden or locked.
void PressButton(engine::World& world, const std::string& name) {
  engine::Object* object = world.Find(name);
  ASSERT_NE(object, nullptr) << name << " is not on screen";
  object->GetComponent<engine::Button>()->Press();
}

bool IsShown(engine::World& world, const std::string& name) { return world.Find(name) != nullptr; }

// Where every object of the level stands, turns and how large it is, in scene order.
struct Pose {
  std::string name;
  engine::Vector3 position;
  engine::Vector3 angles;
  engine::Vector3 scale;
};

void AddPoses(const engine::Object& object, std::vector<Pose>& poses) {
  const engine::Transform& transform = object.GetTransform();
  poses.push_back(
      {object.Name(), transform.Position(), transform.LocalEulerAngles(), transform.LocalScale()});
  for (const auto& child : object.Children()) AddPoses(*child, poses);
}

std::vector<Pose> Poses(engine::World& world) {
  std::vector<Pose> poses;
  for (engine::Object* root : world.ActiveScene().RootObjects()) AddPoses(*root, poses);
  return poses;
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
  void PlayUntilTheAgentMoved(game::LevelReload& reload) {
    for (int frame = 0; frame < 60 && AgentX(m_session.GetWorld()) == 0; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
      Play(m_session, kFrame, &reload);
    }
  }

  FlowData m_data;
  game::GameSession m_session{{m_data.Path(), {}}};
};

TEST_F(LevelFlowTest, NextOnTheCompletePanelOpensTheNextLevelBehindTheOverlayForASecond) {
  game::LevelFlow flow(m_session, "9_0");
  ASSERT_TRUE(flow.Start());
  Play(m_session, 2);  // the level starts a second after its scene, then the agent's input comes on
  EXPECT_FALSE(IsShown(m_session.GetWorld(), "CompletePanel"));
  Press(m_session.GetWorld(), "Up");
  Play(m_session, 2);
  ASSERT_TRUE(IsShown(m_session.GetWorld(), "CompletePanel")) << "a win is announced";
  Play(m_session, 5);
  EXPECT_EQ(flow.Level(), "9_0") << "the won level waits for the player's Next";
  PressButton(m_session.GetWorld(), "NextButton");
  EXPECT_EQ(engine::Preferences::Store().GetInt("9_1"), 3) << "the next level is open before it loads";
  Play(m_session, 0.9f);
  EXPECT_EQ(flow.Level(), "9_0") << "the overlay holds the loaded level back for a second";
  ASSERT_NE(game::MyLoadingScreen::Instance(), nullptr);
  EXPECT_TRUE(game::MyLoadingScreen::Instance()->IsLoading());
  Play(m_session, 0.3f);
  EXPECT_EQ(flow.Level(), "9_1");
  EXPECT_FALSE(game::MyLoadingScreen::Instance()->IsLoading()) << "the overlay hides once the level is in";
}

TEST_F(LevelFlowTest, NextAfterTheChaptersLastLevelGoesBackToItsFirstUntilThereIsAMenu) {
  game::LevelFlow flow(m_session, "9_1");
  ASSERT_TRUE(flow.Start());
  Play(m_session, 2);
  Press(m_session.GetWorld(), "Up");
  Play(m_session, 3);
  PressButton(m_session.GetWorld(), "NextButton");
  Play(m_session, 1.5f);
  EXPECT_EQ(flow.Level(), "9_0");
}

TEST_F(LevelFlowTest, TenSecondsPausedLeaveTheLevelAsItWas) {
  game::LevelFlow flow(m_session, "9_1");
  ASSERT_TRUE(flow.Start());
  engine::World& world = m_session.GetWorld();
  auto* manager = world.FindComponent<game::GameManager>();
  // Paused half way through the start delay: the delay is a timed wait, and stands still.
  Play(m_session, 0.5f);
  PressButton(world, "PauseButton");
  Play(m_session, 10);
  ASSERT_TRUE(IsShown(world, "PauseWindow"));
  EXPECT_FALSE(manager->HasLevelStarted()) << "the start delay stands still while paused";
  PressButton(world, "ContinueButton");
  Play(m_session, 0.8f);
  ASSERT_TRUE(manager->HasLevelStarted());
  EXPECT_FALSE(IsShown(world, "PauseWindow"));
  // Paused during the board's reveal: its tweens stand still, every piece where it was.
  PressButton(world, "PauseButton");
  Play(m_session, kFrame);
  const std::vector<Pose> before = Poses(world);
  Play(m_session, 10);
  const std::vector<Pose> after = Poses(world);
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(after[i].position, before[i].position) << before[i].name;
    EXPECT_EQ(after[i].angles, before[i].angles) << before[i].name;
    EXPECT_EQ(after[i].scale, before[i].scale) << before[i].name << ": a reveal tween stands still";
  }
  PressButton(world, "ContinueButton");
  Play(m_session, 2);
  const std::vector<Pose> revealed = Poses(world);
  bool moved = false;
  for (size_t i = 0; i < before.size() && i < revealed.size(); ++i)
    moved |= revealed[i].scale != before[i].scale;
  EXPECT_TRUE(moved) << "the reveal goes on after the pause, so the pause caught it moving";
}

TEST_F(LevelFlowTest, RestartCountsAnAbandonedRunInTheTotalsAndAWonRunNotAgain) {
  game::LevelFlow flow(m_session, "9_1");
  ASSERT_TRUE(flow.Start());
  engine::World& world = m_session.GetWorld();
  Play(m_session, 2);
  Press(world, "Right");  // a step that does not reach the goal
  Play(m_session, 2);
  const int before = engine::Preferences::Store().GetInt("TotalMoves");
  world.FindComponent<game::StartGame>()->RestartLevel();
  Play(m_session, kFrame);
  EXPECT_EQ(engine::Preferences::Store().GetInt("TotalMoves"), before + 1);
  Play(m_session, 2);
  Press(world, "Up");
  Play(m_session, 3);
  ASSERT_TRUE(IsShown(world, "CompletePanel"));
  const int won = engine::Preferences::Store().GetInt("TotalMoves");
  world.FindComponent<game::StartGame>()->RestartLevel();
  Play(m_session, kFrame);
  EXPECT_EQ(engine::Preferences::Store().GetInt("TotalMoves"), won) << "a won run is not counted again";
  EXPECT_FALSE(IsShown(world, "CompletePanel")) << "the level plays again from its start";
}

TEST_F(LevelFlowTest, SavingThePlayingLevelsSourceReloadsItWithinASecond) {
  game::LevelFlow flow(m_session, "9_1");
  game::LevelReload reload(m_session, flow);
  ASSERT_TRUE(flow.Start());
  Play(m_session, 0.5f, &reload);
  EXPECT_EQ(AgentX(m_session.GetWorld()), 0);
  SaveEdited("9_1", kSecondEdited);
  PlayUntilTheAgentMoved(reload);
  EXPECT_EQ(AgentX(m_session.GetWorld()), 2) << "the edited level plays from its start";
}

TEST_F(LevelFlowTest, TheReloadFollowsTheFlowToTheLevelItOpens) {
  game::LevelFlow flow(m_session, "9_0");
  game::LevelReload reload(m_session, flow);
  ASSERT_TRUE(flow.Start());
  Play(m_session, 2, &reload);
  Press(m_session.GetWorld(), "Up");
  Play(m_session, 3, &reload);
  PressButton(m_session.GetWorld(), "NextButton");
  Play(m_session, 1.5f, &reload);
  ASSERT_EQ(flow.Level(), "9_1");
  SaveEdited("9_1", kSecondEdited);
  PlayUntilTheAgentMoved(reload);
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
