// A compiled level with a lockpick, a lock whose door cuts a marksman's line and a rifle, played
// through the headless game: the lockpick taken, the lock opened by Action presses timed against
// the pointer's sweep, the marksman's watched line as the runner reports it, closed and then open,
// the rifle's shot, and the goal reached.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/common/GameState.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/board/Board.h"
#include "game/board/DoorAnimation.h"
#include "game/board/TrigGreen.h"
#include "game/enemies/SniperAttack.h"
#include "game/session/GameTypes.h"
#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/levelc/LevelCompiler.h"

namespace {

using sim::BoardPoint;

class LockSniperLevel {
 public:
  LockSniperLevel() : m_data("lock-sniper-level") {}

  // Compiles the fixture source into the data folder beside copies of the shared templates.
  std::string Compile() {
    for (const char* folder : {"templates", "animators", "translations.csv"}) {
      std::filesystem::copy(simtest::SourcePath(std::string("data/") + folder), m_data.Path() / folder,
                            std::filesystem::copy_options::recursive);
    }
    std::filesystem::create_directories(m_data.Path() / "scenes");
    return levelc::LevelCompiler::CompileFile(simtest::SourcePath("tests/fixtures/levels/9_3.level"),
                                              (m_data.Path() / "scenes" / "9_3.json").string());
  }

  bool Load() {
    game::RegisterGameTypes();
    engine::DataPaths::SetDataFolder(m_data.Path().string());
    engine::AnimatorControllerCache::Instance().SetDataFolder(m_data.Path().string());
    // The HUD's labels, the task panel's and the hint button's read the game's translations.
    engine::Localization::Instance().LoadTableFile("translations.csv");
    engine::Log::Clear();
    // The scene manager lists the scenes of the data folder it starts with.
    m_scenes = &m_world.InstallModule<engine::SceneManager>();
    return m_scenes->LoadScene("9_3");
  }

  engine::World& World() { return m_world; }
  engine::HeadlessHost& Host() { return m_host; }
  game::Board& Board() { return *m_world.FindComponent<game::Board>(); }
  sim::GameState State() { return sim::ReadGameState(m_world); }

  // One move of the agent by its keyboard directions, played out with the enemies' turn.
  void Move(const std::string& direction) {
    for (auto* keyboard : m_world.FindComponents<engine::KeyboardDirections>())
      keyboard->pressed.Invoke(direction);
    m_host.RunSeconds(3);
  }

  // Waits until the lock takes a press with the pointer inside the green zone, then presses the
  // Action button for one frame.
  void PressInside(const game::TrigGreen& lock) {
    const auto ready = [&lock] {
      return !lock.updBool && !lock.stopBall &&
             std::abs(lock.gPointer->GetTransform().LocalPosition().x) < 0.35f;
    };
    for (int frame = 0; frame < 2000 && !ready(); ++frame) m_host.RunFrames(1);
    ASSERT_TRUE(ready()) << "the pointer never came back to the green zone";
    engine::Input& input = m_world.Module<engine::Input>();
    input.QueueKey(engine::Key::Space, true);
    m_host.RunFrames(1);
    input.QueueKey(engine::Key::Space, false);
  }

 private:
  testsupport::TempFolder m_data;
  engine::World m_world;
  engine::SceneManager* m_scenes = nullptr;  // owned by the world
  engine::HeadlessHost m_host{m_world};
};

std::vector<BoardPoint> Points(std::initializer_list<BoardPoint> points) { return points; }

TEST(LockSniperLevel, IsPlayedThroughItsLockMarksmanAndRifle) {
  LockSniperLevel level;
  ASSERT_EQ(level.Compile(), "");
  ASSERT_TRUE(level.Load());
  // The task panel loads its ticks as the level is made, the HUD's canvases say when they come on
  // and the rifle's turntable says it has started; nothing else is logged.
  EXPECT_THAT(engine::Log::Texts(), testing::Each(testing::AnyOf("LOAD_PREFS", "ENABLE", "CameraDebug-1")));
  EXPECT_THAT(engine::Log::Texts(), testing::Contains("LOAD_PREFS").Times(1));
  level.Host().RunSeconds(2);
  game::Board& board = level.Board();

  // The lockpick, then the lock: its panel opens and the lock camera takes over the view.
  level.Move("Right");
  EXPECT_EQ(board.lockPicksCount, 1);
  sim::GameState state = level.State();
  ASSERT_EQ(state.snipers.size(), 1u);
  EXPECT_EQ(state.snipers[0].line, Points({{4, 2}, {2, 2}, {0, 2}}));
  EXPECT_TRUE(state.snipers[0].watched.empty()) << "the closed lock door cuts the line at its first node";
  level.Move("Up");
  ASSERT_TRUE(board.myLockPrefab->ActiveSelf());
  EXPECT_FALSE(board.myMainCamera->ActiveSelf());
  ASSERT_TRUE(board.myQTECamera->ActiveSelf());
  EXPECT_EQ(board.myQTECamera->Tag(), "MainCamera");
  EXPECT_FALSE(level.State().lost) << "standing on the cut line is safe";

  auto* lock = level.World().FindComponent<game::TrigGreen>();
  ASSERT_NE(lock, nullptr);
  for (int pin = 0; pin < game::TrigGreen::kPinsToOpen; ++pin) level.PressInside(*lock);
  level.Host().RunFrames(2);
  EXPECT_FALSE(board.myDoorQTEOne->isDoorClosed);
  EXPECT_FALSE(board.myLockPrefab->ActiveSelf());
  EXPECT_TRUE(board.myMainCamera->ActiveSelf());
  EXPECT_EQ(board.lockPicksCount, 1) << "an opened lock costs no lockpick";

  // With the door open the marksman watches its whole line but the node beside its post, which it
  // only aims at; the agent has stepped off it.
  level.Move("Up");
  state = level.State();
  EXPECT_EQ(state.snipers[0].watched, Points({{2, 2}, {0, 2}}));
  EXPECT_FALSE(state.lost);

  // The rifle opens the sniper panel; its first button shoots the guard on the target node.
  level.Move("Right");
  ASSERT_TRUE(board.sniperUI->ActiveSelf());
  auto* rifle = level.World().FindComponent<game::SniperAttack>();
  ASSERT_NE(rifle, nullptr);
  EXPECT_FALSE(rifle->shootButtons[1]->GetObject().ActiveSelf()) << "a button with no target is hidden";
  rifle->shootButtons[0]->Press();
  level.Host().RunFrames(1);
  EXPECT_FALSE(board.sniperUI->ActiveSelf());
  state = level.State();
  ASSERT_EQ(state.enemies.size(), 1u);
  EXPECT_FALSE(state.enemies[0].alive);

  level.Move("Left");
  level.Move("Left");
  state = level.State();
  EXPECT_EQ(state.phase, "won");
  EXPECT_FALSE(state.lost);
}

}  // namespace
