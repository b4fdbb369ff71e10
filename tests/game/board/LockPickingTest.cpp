// The lock-picking minigame: presses against the pointer's sweep at several frame rates and by
// every kind of press, pins, misses with their camera shake and broken lockpicks, the opened lock
// and the exhausted panel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessHost.h"
#include "game/progress/PreferenceKeys.h"
#include "tests/fixtures/FeatureLevel.h"

namespace {

using engine::Log;
using fixtures::FeatureBuilder;
using fixtures::FeatureLevel;
using testing::Contains;
using testing::Not;

// The three kinds of input that PressOnce can queue: the space key, a pointer button and a touch.
enum class Press { Action, Click, Tap };

// A level whose first lock panel opens on N02 and whose second opens on N11; the lock doors
// stand elsewhere on the board.
class LockGame {
 public:
  // Sets up a second host over the level's world so that a test can choose its own frame duration.
  // The lockpick count is written after the start, so it holds whatever the start did to it.
  explicit LockGame(int lockpicks, float frameDuration = engine::HeadlessHost::kDefaultFrameDuration)
      : m_level([this](FeatureBuilder& features) { Place(features); }),
        m_host(m_level.World(), frameDuration) {
    m_level.Level().Start();
    m_level.Board().lockPicksCount = lockpicks;
  }

  FeatureLevel& Level() { return m_level; }
  game::Board& Board() { return m_level.Board(); }
  fixtures::LockPanel& Panel(bool second = false) { return second ? m_second : m_first; }
  game::TrigGreen& Lock(bool second = false) { return *Panel(second).lock; }
  engine::HeadlessHost& Host() { return m_host; }

  // Walks the agent onto the lock node and waits for the camera switch.
  void OpenPanel(bool second = false) {
    // An ASSERT in a helper leaves only the helper, not the test that called it. The first panel's
    // node N02 is one step up from the start node and the second's N11 one step to the right, so
    // the agent must stand on the start node.
    ASSERT_TRUE(m_level.Level().Play(second ? "Right" : "Up"));
    ASSERT_TRUE(Panel(second).root->ActiveSelf());
    m_host.RunSeconds(0.6);
    Log::Clear();
    m_level.World().Module<engine::Audio>().Silent()->ClearPlayed();
  }

  float PointerX(bool second = false) { return Panel(second).pointer->GetTransform().LocalPosition().x; }
  // True when no press is waiting (updBool) and the pointer is not being held after a press
  // (stopBall). A press made earlier would not count.
  bool Idle(bool second = false) { return !Lock(second).updBool && !Lock(second).stopBall; }

  // Runs frames until no press is being handled and the pointer stands where wanted, then
  // presses and runs the frame that reads the press.
  void PressWhen(const std::function<bool(float)>& where, Press how = Press::Action, bool second = false) {
    // The frame limit turns a pointer that never arrives into a failure instead of an endless
    // loop. 2000 frames are about 67 seconds at 30 frames a second and about 14 at 144.
    for (int frame = 0; frame < 2000 && !(Idle(second) && where(PointerX(second))); ++frame)
      m_host.RunFrames(1);
    // The loop also ends when its frames run out, so the condition is checked again before
    // pressing.
    ASSERT_TRUE(Idle(second) && where(PointerX(second))) << "the pointer never got there";
    PressOnce(how);
  }
  void PressInside(Press how = Press::Action, bool second = false) {
    // The pointer can still move before the press is read. The limits of 0.35 here and 2.0 for a
    // miss therefore keep well away from the edge of the green zone, also at the slowest frame
    // rate tested.
    PressWhen([](float x) { return std::abs(x) < 0.35f; }, how, second);
  }
  void PressOutside(Press how = Press::Action, bool second = false) {
    PressWhen([](float x) { return std::abs(x) > 2.0f; }, how, second);
  }
  // One press now, read in the next frame, and its release in the frame after.
  void PressOnce(Press how) {
    // The release is queued after the frame has run and is read by whichever frame comes next. The
    // caller therefore sees the state right after the press, and must run a frame before a new
    // press can count as one. A tap uses the same touch number for its start and end.
    engine::Input& input = m_level.World().Module<engine::Input>();
    const engine::Vector2 where{200, 300};
    if (how == Press::Action) input.QueueKey(engine::Key::Space, true);
    if (how == Press::Click) input.QueuePointer(where, true);
    if (how == Press::Tap) input.QueueTouch(1, engine::TouchPhase::Began, where);
    m_host.RunFrames(1);
    if (how == Press::Action) input.QueueKey(engine::Key::Space, false);
    if (how == Press::Click) input.QueuePointer(where, false);
    if (how == Press::Tap) input.QueueTouch(1, engine::TouchPhase::Ended, where);
  }
  // Each PressInside first waits until the lock is idle, so the presses cannot run into each
  // other.
  void SolveLock(bool second = false) {
    for (int pin = 0; pin < game::TrigGreen::kPinsToOpen; ++pin) PressInside(Press::Action, second);
  }

 private:
  void Place(FeatureBuilder& features) {
    game::Board& board = features.Board();
    board.myQTENodeOne = features.Node("N02");
    board.myQTENodeTwo = features.Node("N11");
    board.myDoorQTEOne = &features.AddDoor("LockDoorOne", "N13", "N23");
    board.myDoorQTETwo = &features.AddDoor("LockDoorTwo", "N31", "N32");
    m_first = features.AddLockPanel("LockPanel");
    m_second = features.AddLockPanel("LockPanelTwo", true);
  }

  // The panels are declared before m_level because building m_level calls Place, which writes to
  // both; members are made in declaration order. m_host comes last since it needs the level's
  // world.
  fixtures::LockPanel m_first;
  fixtures::LockPanel m_second;
  FeatureLevel m_level;
  engine::HeadlessHost m_host;
};

TEST(LockPickingTest, PressesInsideTheGreenZoneHitAndOutsideMissAtEveryFrameRate) {
  for (const float frameDuration : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
    SCOPED_TRACE(1 / frameDuration);
    // A new game for each rate, so pins and lockpicks do not carry over. The trace above prints
    // the rate itself, such as 60, rather than the frame duration.
    LockGame game(3, frameDuration);
    game.OpenPanel();
    game::TrigGreen& lock = game.Lock();
    game.PressInside();
    EXPECT_EQ(lock.animState, 1);
    // The pin count is kept twice, in the lock's animState and in the animator's "State" integer,
    // and the two have to move together.
    EXPECT_EQ(game.Panel().pins->GetInteger("State"), 1);
    game.PressInside();
    EXPECT_EQ(lock.animState, 2);
    game.PressOutside();
    EXPECT_EQ(lock.animState, 0) << "a miss drops every pin";
    EXPECT_EQ(game.Panel().pins->GetInteger("State"), 0);
    EXPECT_TRUE(lock.cameraShake);
    EXPECT_TRUE(lock.showTexture);
  }
}

TEST(LockPickingTest, TheActionButtonAClickATapAndThePanelButtonEachSetAPin) {
  LockGame game(3);
  game.OpenPanel();
  game.PressInside(Press::Action);
  game.PressInside(Press::Click);
  game.PressInside(Press::Tap);
  EXPECT_EQ(game.Lock().animState, 3);
  game.PressInside(Press::Tap);
  EXPECT_FALSE(game.Board().myDoorQTEOne->isDoorClosed) << "the fourth pin opened the lock";
}

TEST(LockPickingTest, ThePanelsOwnButtonPressesOnlyWithALockpickHeld) {
  LockGame game(1);
  game.OpenPanel();
  game::TrigGreen& lock = game.Lock();
  game.PressWhen([](float x) { return std::abs(x) < 0.35f; }, Press::Action);
  EXPECT_EQ(lock.animState, 1);
  // Lets the first press run out, so that updBool is off before the button is tried.
  game.Host().RunSeconds(0.5);
  // No frame runs from here to the end, so the panel cannot react to the empty count. Only the
  // button's own check of the lockpicks is tested.
  game.Board().lockPicksCount = 0;
  lock.updmyBool();
  EXPECT_FALSE(lock.updBool);
  game.Board().lockPicksCount = 1;
  lock.updmyBool();
  EXPECT_TRUE(lock.updBool);
}

TEST(LockPickingTest, FourHitsOpenTheLockAndCloseThePanel) {
  LockGame game(2);
  game.OpenPanel();
  game::Board& board = game.Board();
  // Taken before solving, so the check compares the increase and not a fixed total.
  const int doorsBefore = game.Level().Stored(game::kTotalDoors);
  game.SolveLock();
  EXPECT_THAT(Log::Texts(), Contains("Открыта?"));
  EXPECT_FALSE(board.myDoorQTEOne->isDoorClosed);
  EXPECT_FALSE(board.isQTEEnabled);
  EXPECT_EQ(game.Level().Stored(game::kTotalDoors), doorsBefore + 1);
  EXPECT_TRUE(game.Level().Level().Input().InputEnabled());
  EXPECT_EQ(game.Lock().animState, 0);
  std::vector<std::string> clips = game.Level().PlayedClips();
  // Each of the four pins plays both pin sounds once.
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/pinOne.wav"), 4);
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/pinTwo.wav"), 4);
  EXPECT_THAT(clips, Contains("sounds/lockOpen.wav"));
  EXPECT_THAT(clips, Contains("sounds/doorsOpen.wav"));

  // The door opens in the frame of the fourth press, but the panel closes and the attempt is
  // counted only in the next one.
  game.Host().RunFrames(1);
  EXPECT_FALSE(game.Panel().root->ActiveSelf());
  EXPECT_EQ(board.statsAttemptsQTE, 1);
  EXPECT_EQ(Log::Texts().back(), "А все, уходи");
  EXPECT_TRUE(game.Level().Object("LevelCamera").ActiveSelf());
  EXPECT_TRUE(game.Level().Object("Hud").ActiveSelf());
  EXPECT_FALSE(game.Panel().hud->ActiveSelf());
  EXPECT_EQ(board.lockPicksCount, 2) << "an opened lock costs no lockpick";

  // The opened lock's node opens no panel again.
  ASSERT_TRUE(game.Level().Level().Play("Down"));
  ASSERT_TRUE(game.Level().Level().Play("Up"));
  EXPECT_FALSE(game.Panel().root->ActiveSelf());
}

TEST(LockPickingTest, ThreeHitsAndAMissShakeTheCameraAndBreakOneLockpick) {
  LockGame game(2);
  game.OpenPanel();
  game::TrigGreen& lock = game.Lock();
  for (int pin = 0; pin < 3; ++pin) game.PressInside();
  ASSERT_EQ(lock.animState, 3);
  engine::Object& camera = game.Level().Object("LockCamera");
  // Read before the miss, while the camera is still, because the shake is measured from this
  // point.
  const engine::Vector3 rest = camera.GetTransform().Position();
  game.PressOutside();
  EXPECT_EQ(game.Panel().pins->GetInteger("State"), 0);

  // The camera shakes around its rest position, then returns to it with the miss sound.
  float furthest = 0;
  // The miss has already set cameraShake when PressOutside returns. The largest distance is
  // gathered over the whole shake, since a single frame could happen to lie close to the rest
  // position.
  while (lock.cameraShake) {
    furthest = std::max(furthest, (camera.GetTransform().Position() - rest).Length());
    game.Host().RunFrames(1);
  }
  EXPECT_GT(furthest, 0.05f);
  EXPECT_LE(furthest, 0.1f + 1e-4f) << "a tenth of shakeMlt";
  // An exact comparison: the camera has to be put back where it was, not merely end up near it.
  EXPECT_EQ(camera.GetTransform().Position(), rest);
  EXPECT_THAT(game.Level().PlayedClips(), Contains("sounds/lockMiss.wav"));

  EXPECT_FALSE(game.Panel().lockpickModel->ActiveSelf()) << "the lockpick model is hidden while it breaks";
  // The shake ends before the lockpick has finished breaking. The count stays at 2 until
  // showTexture goes off and only then drops to 1.
  EXPECT_EQ(game.Board().lockPicksCount, 2);
  while (lock.showTexture) game.Host().RunFrames(1);
  EXPECT_EQ(game.Board().lockPicksCount, 1);
  EXPECT_TRUE(game.Panel().lockpickModel->ActiveSelf());
  // With no lockpick left the panel would close one frame after the break, so two frames are
  // enough to show that it stays open.
  game.Host().RunFrames(2);
  EXPECT_TRUE(game.Panel().root->ActiveSelf()) << "a lockpick is left: the panel stays";
}

TEST(LockPickingTest, TheLastLockpickBreakingClosesThePanelWithTheDoorShut) {
  LockGame game(1);
  game.OpenPanel();
  game::Board& board = game.Board();
  game.PressOutside();
  while (game.Lock().showTexture) game.Host().RunFrames(1);
  EXPECT_EQ(board.lockPicksCount, 0);
  // The count reaches zero in one frame and the panel closes in the next, as it does after an
  // opened lock.
  game.Host().RunFrames(1);
  EXPECT_FALSE(game.Panel().root->ActiveSelf());
  EXPECT_EQ(Log::Texts().back(), "А все, уходи");
  // A failed visit counts as an attempt just as a solved one does, but it leaves the lock enabled
  // so that it can be tried again.
  EXPECT_EQ(board.statsAttemptsQTE, 1);
  EXPECT_TRUE(board.myDoorQTEOne->isDoorClosed);
  EXPECT_TRUE(board.isQTEEnabled);
  EXPECT_TRUE(game.Level().Level().Input().InputEnabled());

  // A panel opens when the agent steps onto its node, so each new try has to leave N02 and come
  // back.
  ASSERT_TRUE(game.Level().Level().Play("Down"));
  ASSERT_TRUE(game.Level().Level().Play("Up"));
  EXPECT_FALSE(game.Panel().root->ActiveSelf()) << "no lockpick, no panel";
  board.lockPicksCount = 1;
  ASSERT_TRUE(game.Level().Level().Play("Down"));
  ASSERT_TRUE(game.Level().Level().Play("Up"));
  EXPECT_TRUE(game.Panel().root->ActiveSelf());
  EXPECT_EQ(game.Lock().animState, 0) << "pins never carry over between visits";
}

TEST(LockPickingTest, ASecondPressWhileThePointerIsHeldSetsNoSecondPin) {
  LockGame game(2);
  game.OpenPanel();
  game::TrigGreen& lock = game.Lock();
  game.PressInside();
  ASSERT_EQ(lock.animState, 1);
  ASSERT_TRUE(lock.stopBall);
  EXPECT_EQ(game.Panel().pointer->GetComponent<engine::Animator>()->speed, 0.0f);
  // These frames read the release of the first press, so the key going down again is a new press
  // and not the old one still held.
  game.Host().RunFrames(2);
  // PressOnce is used directly because PressInside would wait until the pointer is free again,
  // which is just the moment this test must not wait for.
  game.PressOnce(Press::Action);
  EXPECT_EQ(lock.animState, 1);
  EXPECT_FALSE(lock.cameraShake) << "the held press is neither a hit nor a miss";
  while (lock.stopBall) game.Host().RunFrames(1);
  EXPECT_EQ(game.Panel().pointer->GetComponent<engine::Animator>()->speed, lock.PointerSpeed);
  // Still one pin once the pointer moves again: the press made meanwhile was dropped, not saved
  // for later.
  EXPECT_EQ(lock.animState, 1);
}

TEST(LockPickingTest, APressWhileThePauseHoldsTimeIsIgnored) {
  LockGame game(2);
  game.OpenPanel();
  game.Level().World().GetTime().SetTimeScale(0);
  // Frames still run and read input at time scale 0. PressOnce presses without waiting for the
  // pointer, which may stand still while time is held.
  game.Host().RunFrames(2);
  game.PressOnce(Press::Action);
  EXPECT_FALSE(game.Lock().updBool);
  EXPECT_EQ(game.Lock().animState, 0);
}

TEST(LockPickingTest, TheSecondLockPanelsSuccessAlsoDisablesTheFirst) {
  // The one lockpick is still held at the end because an opened lock costs none, so a lack of
  // lockpicks cannot be what keeps the first panel shut.
  LockGame game(1);
  game.OpenPanel(true);
  game.SolveLock(true);
  game.Host().RunFrames(1);
  game::Board& board = game.Board();
  EXPECT_FALSE(board.isQTETwoEnabled);
  // Both locks are switched off, yet only the second door opens; the first door stays shut.
  EXPECT_FALSE(board.isQTEEnabled);
  EXPECT_FALSE(board.myDoorQTETwo->isDoorClosed);
  EXPECT_TRUE(board.myDoorQTEOne->isDoorClosed);
  EXPECT_FALSE(game.Panel(true).root->ActiveSelf());

  // From N11 back to the start node and up to N02, the node that opens the first panel while its
  // lock is enabled.
  ASSERT_TRUE(game.Level().Level().Play("Left"));
  ASSERT_TRUE(game.Level().Level().Play("Up"));
  EXPECT_FALSE(game.Panel().root->ActiveSelf()) << "the first lock panel no longer opens";
  // OpenPanel cleared the log after the second panel had opened, so this covers only the solving
  // and the walk to the first lock's node.
  EXPECT_THAT(Log::Texts(), Not(Contains("STARTTTT ")));
}

}  // namespace
