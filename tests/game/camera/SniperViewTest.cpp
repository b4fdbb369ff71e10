// The sniper view of a level with a rifle: the rifle's turntable and its viewpoints (CameraOrbit),
// turned by the HUD's joystick within its elevation limits, and the rifle brought to its rest by
// RotateFinal once its rifle turn has played: gradually early in a game, in one frame in a level
// entered late. Also the measured angle of MyRotateFinal and the drag turntables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/WholeFile.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Joystick.h"
#include "game/camera/CameraOrbit.h"
#include "game/camera/MyRotateFinal.h"
#include "game/camera/RotateFinal.h"
#include "game/keys/PreferenceKeys.h"
#include "game/session/GameSession.h"
#include "tests/support/TempFolder.h"
#include "tools/levelc/LevelCompiler.h"

namespace cameratest {
namespace {

using engine::Vector3;

// The agent walks right onto the rifle; its panel's one button aims at the far node.
constexpr const char* kRifleLevel =
    "board\n"
    "  g-o-o\n"
    "  | | |\n"
    "  a-r-o\n"
    "end\n"
    "agent a right\n"
    "goal g\n"
    "rifle r\n"
    "targets 2,1\n";

engine::Object& ChildNamed(engine::Object& parent, const std::string& name) {
  for (const auto& child : parent.Children()) {
    if (child->Name() == name) return *child;
  }
  ADD_FAILURE() << "no " << name << " under " << parent.Name();
  return parent;
}

// A level with a rifle compiled into a data folder of its own beside the shared templates.
class SniperLevel {
 public:
  SniperLevel() : m_data("sniper-view") {
    for (const char* folder : {"templates", "animators", "translations.csv"}) {
      std::filesystem::copy(std::string(SIDESTEP_DATA_FOLDER) + "/" + folder, m_data.Path() / folder,
                            std::filesystem::copy_options::recursive);
    }
    std::filesystem::create_directories(m_data.Path() / "scenes");
    const levelc::CompileResult compiled = levelc::LevelCompiler::Compile(kRifleLevel, "9_5.level");
    EXPECT_EQ(compiled.error, "");
    std::string error;
    EXPECT_TRUE(engine::WholeFile::Write((m_data.Path() / "scenes" / "9_5.json").string(), compiled.scene, error)) << error;
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    m_session = std::make_unique<game::GameSession>(game::GameSessionDesc{m_data.Path().string(), {}});
    m_host = std::make_unique<engine::HeadlessHost>(m_session->GetWorld());
  }

  // Loads the level after `seconds` of the game have passed.
  bool Enter(double seconds) {
    m_host->RunSeconds(seconds);
    engine::Log::Clear();
    if (!m_session->LoadLevel("9_5")) return false;
    m_host->RunFrames(1);
    return true;
  }
  void Press(const std::string& direction) {
    for (auto* keyboard : World().FindComponents<engine::KeyboardDirections>()) keyboard->pressed.Invoke(direction);
  }

  engine::World& World() { return m_session->GetWorld(); }
  engine::HeadlessHost& Host() { return *m_host; }
  game::CameraOrbit& Orbit() { return *World().FindComponent<game::CameraOrbit>(); }
  // The turntable inside the sniper panel, which finds cannot see while the panel is shut.
  engine::Object& Turntable() { return *Orbit().target.Get(); }
  engine::Transform& Rifle() { return ChildNamed(Turntable(), "Rifle").GetTransform(); }
  engine::Transform& Rest() { return ChildNamed(Turntable(), "RifleRest").GetTransform(); }

  // Plays until the agent stands on the rifle and its panel is open.
  bool WalkOntoTheRifle() {
    Host().RunSeconds(1.5);  // the level starts and the agent's input comes on
    Press("Right");
    for (int frame = 0; frame < 240; ++frame) {
      Host().RunFrames(1);
      const engine::Object* panel = World().Find("SniperPanel");
      if (panel != nullptr && panel->ActiveSelf()) return true;
    }
    return false;
  }

 private:
  testsupport::TempFolder m_data;
  std::unique_ptr<game::GameSession> m_session;
  std::unique_ptr<engine::HeadlessHost> m_host;
};

TEST(SniperViewTest, TheTurntableStartsWithTheLevelWhichStillRunsAtSixtyFrames) {
  SniperLevel level;
  ASSERT_TRUE(level.Enter(0));
  EXPECT_EQ(level.World().GetTime().TargetFrameRate(), 60) << "the level camera starts after the turntable";
  const auto& lines = engine::Log::Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& line) { return line.text == "CameraDebug-1"; }), 1);
  EXPECT_EQ(level.Orbit().distance, 0) << "no setting writes DistanceSettings: it reads 0";
  ASSERT_NE(level.Orbit().target.Get(), nullptr);
  EXPECT_EQ(level.Orbit().target->Name(), "Turntable");
  EXPECT_EQ(level.Orbit().target->Parent()->Name(), "SniperPanel");
}

TEST(SniperViewTest, TheViewpointsComeFromTheKeysAndOperationsAndAnIndexPastTheLastChangesNothing) {
  SniperLevel level;
  ASSERT_TRUE(level.Enter(0));
  game::CameraOrbit& orbit = level.Orbit();
  ASSERT_EQ(orbit.newViews.size(), 3u);
  EXPECT_EQ(orbit.currentView.Get(), nullptr);
  orbit.SetCameraPosition(2);
  EXPECT_EQ(orbit.currentView.Get(), orbit.newViews[2].Get());
  for (const int past : {3, 4, -1}) {
    orbit.SetCameraPosition(past);
    EXPECT_EQ(orbit.currentView.Get(), orbit.newViews[2].Get()) << past;
  }
  engine::Input& input = level.World().Module<engine::Input>();
  const auto press = [&](engine::Key key) {
    input.QueueKey(key, true);
    level.Host().RunFrames(1);
    input.QueueKey(key, false);
    level.Host().RunFrames(1);
  };
  press(engine::Key::Digit2);
  EXPECT_EQ(orbit.currentView.Get(), orbit.newViews[1].Get());
  EXPECT_EQ(orbit.cameraTargetsIndex, 1);
  press(engine::Key::Digit4);  // the sniper view has three viewpoints
  EXPECT_EQ(orbit.currentView.Get(), orbit.newViews[1].Get());
  EXPECT_EQ(orbit.cameraTargetsIndex, 1);
  press(engine::Key::Digit5);
  EXPECT_EQ(orbit.currentView.Get(), orbit.topView.Get());
  EXPECT_EQ(orbit.cameraTargetsIndex, 4);
  orbit.SetCameraPosition(0);
  orbit.SetCameraSniperPosition();
  EXPECT_EQ(orbit.currentView.Get(), orbit.topView.Get());
}

TEST(SniperViewTest, TheJoystickTurnsTheTurntableAndAPushPastTheElevationLimitsTurnsOnlyItsYaw) {
  SniperLevel level;
  ASSERT_TRUE(level.Enter(0));
  engine::Joystick* joystick = level.World().FindComponent<engine::Joystick>();
  ASSERT_NE(joystick, nullptr);
  engine::Transform& turntable = level.Turntable().GetTransform();
  struct Case {
    const char* what;
    float startElevation;
    engine::Vector2 push;
    float yawTurn;
    float elevation;
  };
  const Case cases[] = {
      {"a push up raises it by 8", 90, {0, 1}, 0, 98},
      {"a push right turns it by 8", 90, {1, 0}, 8, 90},
      {"half a push left", 90, {-0.5f, 0}, -4, 90},
      {"down to just above the lowest", 8.5f, {0, -1}, 0, 0.5f},
      {"down onto the lowest: only the yaw", 6.4f, {0.6f, -0.8f}, 4.8f, 6.4f},
      {"up to 179.9: only the yaw", 173.6f, {-0.6f, 0.8f}, -4.8f, 173.6f},
      {"up to just below the highest", 171.8f, {0, 1}, 0, 179.8f},
  };
  for (const Case& c : cases) {
    turntable.SetEulerAngles({0, 40, c.startElevation});
    const Vector3 before = turntable.EulerAngles();
    joystick->SetValue({0, 0});
    joystick->SetValue(c.push);
    const Vector3 after = turntable.EulerAngles();
    const engine::Quaternion expected = engine::Quaternion::Euler(before.x, before.y + c.yawTurn, c.elevation);
    EXPECT_LT(engine::Angle(turntable.Rotation(), expected), 0.05f)
        << c.what << ": " << engine::ToString(after) << " from " << engine::ToString(before);
    EXPECT_FLOAT_EQ(level.Orbit().myGlobalX, c.push.x) << c.what;
    EXPECT_FLOAT_EQ(level.Orbit().myGlobalY, c.push.y) << c.what;
  }
}

// Runs frame by frame while the rifle turns (it never reaches its rest during the turn); false
// when the turn does not end.
bool PlayTheRifleTurn(SniperLevel& level) {
  auto* animator = level.Rifle().GetObject().GetComponent<engine::Animator>();
  if (animator == nullptr) return false;
  for (int frame = 0; frame < 120; ++frame) {
    if (animator->GetCurrentStateName(0) != game::RotateFinal::kRifleTurnState) return true;
    EXPECT_GT(engine::Distance(level.Rifle().Position(), level.Rest().Position()), 0.01f) << "not during the turn";
    level.Host().RunFrames(1);
  }
  return false;
}

TEST(SniperViewTest, TheRifleTurnArmsTheFinalPoseWhichGlidesEarlyInAGame) {
  SniperLevel level;
  ASSERT_TRUE(level.Enter(0));
  ASSERT_TRUE(level.WalkOntoTheRifle());
  auto* final = level.World().FindComponent<game::RotateFinal>();
  ASSERT_NE(final, nullptr);
  level.Host().RunFrames(1);
  EXPECT_TRUE(final->startRotation) << "the panel opens on the rifle turn";
  ASSERT_TRUE(PlayTheRifleTurn(level));
  const float before = engine::Distance(level.Rifle().Position(), level.Rest().Position());
  level.Host().RunFrames(1);
  // Early in the game the fraction (game time x speed) is below 1: that share of the way a frame.
  const float fraction = static_cast<float>(level.World().GetTime().GameTime()) * final->speed;
  ASSERT_LT(fraction, 1);
  const float after = engine::Distance(level.Rifle().Position(), level.Rest().Position());
  EXPECT_NEAR(after, before * (1 - fraction), 1e-3f);
  EXPECT_GT(after, 0.01f * before);
  level.Host().RunSeconds(3);
  EXPECT_LT(engine::Distance(level.Rifle().Position(), level.Rest().Position()), 1e-3f);
  EXPECT_TRUE(final->startRotation) << "it stays armed";
}

TEST(SniperViewTest, InALevelEnteredLateTheRifleSnapsToItsRestInOneFrame) {
  SniperLevel level;
  ASSERT_TRUE(level.Enter(10));  // past 1 / speed = 5 seconds of game
  ASSERT_TRUE(level.WalkOntoTheRifle());
  ASSERT_TRUE(PlayTheRifleTurn(level));
  level.Host().RunFrames(1);
  EXPECT_LT(engine::Distance(level.Rifle().Position(), level.Rest().Position()), 1e-4f);
  EXPECT_LT(engine::Angle(level.Rifle().Rotation(), level.Rest().Rotation()), 0.05f);
}

TEST(SniperViewTest, TheMeasuredAngle) {
  struct Case {
    float yaw;
    float angle;
  };
  const Case cases[] = {{300, 60}, {200, -200}, {90, -90}, {0, -180}, {180, 0}, {180.5f, -180.5f},
                        {256, -256}, {256.5f, 103.5f}, {359, 1}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(game::MyRotateFinal::MeasuredAngle(c.yaw), c.angle) << c.yaw;
}

}  // namespace
}  // namespace cameratest
