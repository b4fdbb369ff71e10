// The real game under Xvfb on the board fixture level. The program itself, run as a person runs
// it: an Up arrow pressed through SDL's event queue moves the agent one node up the board, as its
// screenshots show, with no GPU error. The same game in this process, in the same real window,
// read frame by frame: the step starts at once after the key, passes halfway between the two
// nodes, a quick drag of the mouse or a finger moves the agent like the arrow key, and the same
// frame drawn on every quality level shows the agent's shadow only on "High".
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/sidestep/GameWindow.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/desktop/DesktopHost.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/WorldRenderer.h"
#include "game/board/GameManager.h"
#include "game/board/Node.h"
#include "game/board/PlayerMover.h"
#include "game/enemies/MovementType.h"
#include "game/look/BoardModels.h"
#include "game/session/screen/BoardPresenter.h"
#include "game/session/screen/ScreenSession.h"
#include "tests/apps/sidestep/PointerEvents.h"
#include "tests/support/PictureProbe.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Picture;
using engine::Quaternion;
using engine::Vector3;
using testsupport::PictureProbe;
using testsupport::ProgramRun;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
constexpr float kFrame = 1.0f / 60.0f;
// The agent's turn starts a little after a second; the key goes down at 2 s (after frame 120), the
// step takes well under a second.
constexpr const char* kScript = "2:Up";
constexpr int kKeyFrame = 120;
constexpr int kFramesBefore = 110;
constexpr int kFramesAfter = 220;
// More than any one step or turn of the fixture level takes.
constexpr int kStepFrames = 240;
// The agent's blue, #0072B2, lit and shaded: hue about 201 degrees.
constexpr float kAgentLowHue = 188;
constexpr float kAgentHighHue = 215;
// Blue pixels that mean the agent is there, and the few that mean it is not.
constexpr int kAgentSeen = 20;
constexpr int kAgentAbsent = 3;

std::string ArtifactFolder() { return ProgramRun::ArtifactFolder("sidestep-artifacts"); }

// Runs the game program for a number of frames with the key script and reads its last frame.
ProgramRun RunGame(int frames, const std::string& screenshot) {
  return ProgramRun::Run(std::string("'") + SIDESTEP_GAME_PATH + "' --data '" + SIDESTEP_FIXTURES +
                             "' --level BoardFixture --check-gl --size " + std::to_string(kWidth) + "x" +
                             std::to_string(kHeight) + " --frames " + std::to_string(frames) + " --script '" +
                             kScript + "' --screenshot '" + screenshot + "'",
                         screenshot);
}

// The middle of the agent model's blue parts, from its origin.
Vector3 AgentBlueOffset() {
  const engine::MeshData mesh = game::BuildBoardModel("Agent").value();
  Vector3 sum;
  int count = 0;
  for (const engine::Vertex& vertex : mesh.vertices) {
    if (vertex.tint < 1) continue;
    sum += vertex.position;
    ++count;
  }
  return sum / static_cast<float>(count);
}

// Where a world point lands in a screenshot of the world's main camera: column, and row from the top.
std::pair<int, int> PixelOf(const engine::World& world, Vector3 point) {
  const Vector3 screen = engine::Camera::Main(world)->WorldToScreenPoint(point, {kWidth, kHeight});
  return {static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(kHeight - screen.y))};
}

Vector3 NodePosition(const engine::World& world, const char* name) {
  const engine::Object* node = world.Find(name);
  return node != nullptr ? node->GetTransform().Position() : Vector3{};
}

// The agent's blue pixels in the picture around where they show when the agent stands at `at`.
int AgentBlueAt(const engine::World& world, const Picture& image, Vector3 at) {
  const auto [x, y] = PixelOf(world, at + AgentBlueOffset());
  return PictureProbe(image).CountHue(x, y, 6, kAgentLowHue, kAgentHighHue);
}

// The game as its program runs it, but in this process: the same session in a real window with
// fixed frames and GPU checks, so a test reads the world between frames while SDL's event queue
// brings the keys, the mouse and the fingers.
class WindowedGame {
 public:
  WindowedGame() : m_session({SIDESTEP_FIXTURES, {}}) {
    engine::DesktopHostDesc desc;
    desc.width = kWidth;
    desc.height = kHeight;
    desc.resizable = false;
    desc.fixedFrameDuration = kFrame;
    desc.renderer.debugChecks = true;
    m_window = sidestep::GameWindow::Open(m_session, desc);
    if (m_window == nullptr) return;
    m_loaded = m_session.LoadLevel("BoardFixture");
  }

  bool IsReady() const { return m_window != nullptr && m_loaded; }
  engine::World& World() { return m_session.GetWorld(); }
  engine::DesktopHost& Host() { return m_window->Host(); }

  void RunFrames(int frames) { Host().RunFrames(static_cast<std::uint64_t>(frames)); }
  // Runs frames until it is the agent's turn and the agent stands still, at most `frames`.
  void RunUntilThePlayersTurn(int frames) {
    const game::PlayerMover& mover = *World().FindComponent<game::PlayerMover>();
    const game::GameManager& manager = *World().FindComponent<game::GameManager>();
    for (int i = 0; i < frames && (mover.isMoving || manager.CurrentTurn() != game::Turn::Player); ++i)
      RunFrames(1);
  }
  // Runs frames until the agent's step is over (started and ended), at most `frames`.
  void RunUntilTheStepEnds(int frames) {
    const game::PlayerMover& mover = *World().FindComponent<game::PlayerMover>();
    bool started = mover.isMoving;
    for (int i = 0; i < frames && (!started || mover.isMoving); ++i) {
      RunFrames(1);
      started = started || mover.isMoving;
    }
  }
  // Runs one frame and keeps its picture in the file.
  std::optional<Picture> RunFrameWithScreenshot(const std::string& path) {
    Host().RequestScreenshot(path);
    Host().RunFrame();
    return Picture::ReadPng(path);
  }
  // Draws the frame as it stands, without stepping the world, at the quality level.
  std::optional<Picture> RedrawAt(int quality, const std::string& path) {
    const int before = engine::QualitySettings::GetQualityLevel();
    engine::QualitySettings::SetQualityLevel(quality);
    m_window->SetStepping(false);
    std::optional<Picture> picture = RunFrameWithScreenshot(path);
    m_window->SetStepping(true);
    engine::QualitySettings::SetQualityLevel(before);
    return picture;
  }

  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static void PushKey(SDL_Scancode scancode, bool down) {
    SDL_Event key{};
    key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    key.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    key.key.keysym.scancode = scancode;
    Push(key);
  }

  const engine::Transform& Agent() { return World().FindComponent<game::PlayerMover>()->GetTransform(); }
  std::string AgentNode() {
    const game::Node* node = World().FindComponent<game::PlayerMover>()->CurrentNode();
    return node != nullptr ? node->GetObject().Name() : "none";
  }

 private:
  game::ScreenSession m_session;
  std::unique_ptr<sidestep::GameWindow> m_window;
  bool m_loaded = false;
};

class SidestepPlayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::filesystem::create_directories(ArtifactFolder());
    before = new ProgramRun(RunGame(kFramesBefore, ArtifactFolder() + "/before-up.png"));
    after = new ProgramRun(RunGame(kFramesAfter, ArtifactFolder() + "/after-up.png"));
    // The same level, dressed the same way without a window, gives the camera the game drew with.
    session = new game::ScreenSession({SIDESTEP_FIXTURES, {}});
    session->SetPictureSize(kWidth, kHeight);
    session->LoadLevel("BoardFixture");
    session->Step(kFrame);
  }
  static void TearDownTestSuite() {
    delete session;
    delete before;
    delete after;
  }

  static int AgentBlue(const ProgramRun& run, const char* nodeName) {
    const engine::World& world = session->GetWorld();
    return AgentBlueAt(world, *run.image, NodePosition(world, nodeName));
  }

  static ProgramRun* before;
  static ProgramRun* after;
  static game::ScreenSession* session;
};

ProgramRun* SidestepPlayTest::before = nullptr;
ProgramRun* SidestepPlayTest::after = nullptr;
game::ScreenSession* SidestepPlayTest::session = nullptr;

TEST_F(SidestepPlayTest, TheGameRunsItsFramesAndSavesEachShotWithoutGpuErrors) {
  for (const ProgramRun* run : {before, after}) {
    EXPECT_EQ(run->status, 0) << run->output;
    ASSERT_TRUE(run->image.has_value()) << run->output;
    EXPECT_EQ(run->image->width, kWidth);
    EXPECT_EQ(run->image->height, kHeight);
    EXPECT_NE(run->output.find("gpu errors: 0\n"), std::string::npos) << run->output;
  }
  EXPECT_NE(before->output.find("frames: " + std::to_string(kFramesBefore)), std::string::npos);
  EXPECT_NE(after->output.find("frames: " + std::to_string(kFramesAfter)), std::string::npos);
  // The key reached the game as the agent's direction only in the later run.
  EXPECT_EQ(before->output.find("\nUp\n"), std::string::npos) << before->output;
  EXPECT_NE(after->output.find("\nUp\n"), std::string::npos) << after->output;
}

TEST_F(SidestepPlayTest, TheUpArrowMovesTheAgentToTheNextNodeUpTheBoard) {
  ASSERT_TRUE(before->image.has_value() && after->image.has_value());
  ASSERT_NE(session->GetWorld().Find("N01"), nullptr);
  ASSERT_NE(session->GetWorld().Find("N02"), nullptr);
  // Before the key: the agent on its start node and nothing blue on the next.
  EXPECT_GE(AgentBlue(*before, "N01"), kAgentSeen);
  EXPECT_LT(AgentBlue(*before, "N02"), kAgentAbsent);
  // After: the other way round.
  EXPECT_GE(AgentBlue(*after, "N02"), kAgentSeen);
  EXPECT_LT(AgentBlue(*after, "N01"), kAgentAbsent);
}

TEST_F(SidestepPlayTest, ThePresenterDressesEveryPieceByItsRole) {
  engine::World& world = session->GetWorld();
  const auto modelOf = [&world](const char* name) -> std::string {
    const engine::Object* object = world.Find(name);
    if (object == nullptr) return "missing";
    for (const auto& child : object->Children()) {
      if (child->Name() != game::BoardPresenter::kLookName) continue;
      if (const auto* renderer = child->GetComponent<engine::MeshRenderer>()) return renderer->model;
    }
    return "none";
  };
  EXPECT_EQ(modelOf("Agent"), "Agent");
  EXPECT_EQ(modelOf("Guard"), "Guard");
  EXPECT_EQ(modelOf("Crate"), "Crate");
  EXPECT_EQ(modelOf("N33"), "Goal");
  EXPECT_EQ(modelOf("N01"), "none") << "a node's disc sits on its growing geometry";
  EXPECT_EQ(modelOf("Model"), "Node");
  EXPECT_NE(engine::Camera::Main(world), nullptr);
  // Presenting again adds nothing: each piece keeps its one model.
  game::BoardPresenter::Present(world, static_cast<float>(kWidth) / kHeight);
  EXPECT_EQ(world.Find("Agent")->Children().size(), 1u);
  EXPECT_EQ(engine::Camera::DrawOrder(world).size(), 1u);
}

using sidesteptest::Pointer;

// A drag's event in this test's window.
SDL_Event PointerEvent(Pointer pointer, int phase, int x, int y) {
  return sidesteptest::PointerEvent(pointer, phase, x, y, kWidth, kHeight);
}

// One scripted run of the game in this process, recorded for the tests below: the frame at rest
// redrawn on each quality level; the Up arrow, frame by frame, with a picture halfway through the
// step; then a mouse drag down and a finger drag up, each a step of its own.
struct ScriptedRun {
  struct Drag {
    bool stepBeforeLift = false;  // the drag was recognised while still held
    std::string nodeAfter;
    std::optional<Picture> picture;
  };

  bool ready = false;
  std::vector<std::optional<Picture>> qualityShots;  // by quality level
  Vector3 agentAtRest;
  Vector3 shadowAtRest;  // the agent's head cast along the key light onto the board
  // Frames after the key (1: the first frame to see it) when the input saw it go down, the agent's
  // step began, and its transform first changed; 0 for never.
  int keySeen = 0;
  int stepStarted = 0;
  int transformChanged = 0;
  float midProgress = -1;  // along the step when the middle picture was taken, 0 to 1
  std::optional<Picture> midStep;
  std::string nodeAfterKey;
  Drag mouseDown;
  Drag fingerUp;
  int gpuErrors = -1;
};

class SidestepWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::filesystem::create_directories(ArtifactFolder());
    game = new WindowedGame;
    run = new ScriptedRun;
    if (!game->IsReady()) return;
    run->ready = true;
    game->RunFrames(kFramesBefore);
    RecordQualityLevels();
    game->RunFrames(kKeyFrame - kFramesBefore);
    RecordUpArrow();
    run->mouseDown = RecordDrag(Pointer::Mouse, +1, "mouse-drag-down");
    run->fingerUp = RecordDrag(Pointer::Finger, -1, "finger-drag-up");
    run->gpuErrors = game->Host().GpuErrorCount();
  }
  static void TearDownTestSuite() {
    delete run;
    delete game;
  }

  static void RecordQualityLevels() {
    for (int level = 0; level < engine::QualitySettings::LevelCount(); ++level) {
      const std::string& name = engine::QualitySettings::Names()[static_cast<std::size_t>(level)];
      run->qualityShots.push_back(game->RedrawAt(level, ArtifactFolder() + "/quality-" + name + ".png"));
    }
    engine::World& world = game->World();
    run->agentAtRest = game->Agent().Position();
    const Vector3 direction = world.FindComponent<engine::Light>()->Describe().direction.Normalized();
    const float head = game::BuildBoardModel("Agent")->bounds.max.y * 0.85f;
    run->shadowAtRest = run->agentAtRest + Vector3{0, head, 0} + direction * (head / -direction.y);
  }

  // How far along the step from N01 to N02 the agent is, 0 at the one and 1 at the other.
  static float Progress() {
    const Vector3 from = NodePosition(game->World(), "N01");
    const Vector3 to = NodePosition(game->World(), "N02");
    return engine::Dot(game->Agent().Position() - from, to - from) / (to - from).SqrLength();
  }

  static void RecordUpArrow() {
    const Vector3 startPosition = game->Agent().Position();
    const Quaternion startRotation = game->Agent().Rotation();
    const game::PlayerMover& mover = *game->World().FindComponent<game::PlayerMover>();
    WindowedGame::PushKey(SDL_SCANCODE_UP, true);
    for (int frame = 1; frame <= 30 && run->transformChanged == 0; ++frame) {
      game->RunFrames(1);
      if (frame == 1) WindowedGame::PushKey(SDL_SCANCODE_UP, false);
      if (run->keySeen == 0 && game->World().Module<engine::Input>().GetKeyDown(engine::Key::Up))
        run->keySeen = frame;
      if (run->stepStarted == 0 && mover.isMoving) run->stepStarted = frame;
      const bool moved = (game->Agent().Position() - startPosition).Length() > 1e-4f;
      const bool turned = std::abs(engine::Dot(game->Agent().Rotation(), startRotation)) < 1 - 1e-6f;
      if (moved || turned) run->transformChanged = frame;
    }
    // Frames run until the next one is due to pass the middle; that one is kept as a picture.
    float previous = Progress();
    for (int frame = 0; frame < 90 && Progress() + (Progress() - previous) < 0.45f; ++frame) {
      previous = Progress();
      game->RunFrames(1);
    }
    run->midStep = game->RunFrameWithScreenshot(ArtifactFolder() + "/mid-step.png");
    run->midProgress = Progress();
    game->RunUntilTheStepEnds(kStepFrames);
    run->nodeAfterKey = game->AgentNode();
  }

  static ScriptedRun::Drag RecordDrag(Pointer pointer, int direction, const std::string& name) {
    constexpr int kDragStep = 25;  // window units a frame; a swipe needs 40 within 0.6 s
    game->RunUntilThePlayersTurn(kStepFrames);
    int y = kHeight / 2;
    WindowedGame::Push(PointerEvent(pointer, -1, kWidth / 2, y));
    game->RunFrames(1);
    for (int i = 0; i < 3; ++i) {
      y += direction * kDragStep;
      WindowedGame::Push(PointerEvent(pointer, 0, kWidth / 2, y));
      game->RunFrames(1);
    }
    // Held a little longer: the drag counts as it travels, not when it ends.
    game->RunFrames(2);
    ScriptedRun::Drag drag;
    drag.stepBeforeLift = game->World().FindComponent<game::PlayerMover>()->isMoving;
    WindowedGame::Push(PointerEvent(pointer, 1, kWidth / 2, y));
    game->RunUntilTheStepEnds(kStepFrames);
    drag.picture = game->RunFrameWithScreenshot(ArtifactFolder() + "/" + name + ".png");
    drag.nodeAfter = game->AgentNode();
    return drag;
  }

  static int AgentBlueOn(const std::optional<Picture>& picture, const char* nodeName) {
    return AgentBlueAt(game->World(), *picture, NodePosition(game->World(), nodeName));
  }

  static WindowedGame* game;
  static ScriptedRun* run;
};

WindowedGame* SidestepWindowTest::game = nullptr;
ScriptedRun* SidestepWindowTest::run = nullptr;

TEST_F(SidestepWindowTest, TheKeyReachesTheGameAtOnceAndTheStepFollows) {
  ASSERT_TRUE(run->ready) << "no window or no level: is an X display (Xvfb) there?";
  // The host hands the key to the input in the first frame. The agent reads it in the next: its
  // turn runs before the controls raise the direction, in scene order. The motion shows at most a
  // frame after that, as a tween moves from the frame after it starts.
  EXPECT_EQ(run->keySeen, 1);
  EXPECT_GE(run->stepStarted, 1);
  EXPECT_LE(run->stepStarted, 2);
  EXPECT_GE(run->transformChanged, run->stepStarted);
  EXPECT_LE(run->transformChanged, run->stepStarted + 1);
  EXPECT_EQ(run->nodeAfterKey, "N02");
  EXPECT_EQ(run->gpuErrors, 0) << "over the whole scripted run";
}

TEST_F(SidestepWindowTest, HalfwayThroughTheStepTheAgentStandsBetweenTheNodes) {
  ASSERT_TRUE(run->midStep.has_value());
  ASSERT_GT(run->midProgress, 0.3f);
  ASSERT_LT(run->midProgress, 0.7f);
  const engine::World& world = game->World();
  const Vector3 middle = (NodePosition(world, "N01") + NodePosition(world, "N02")) * 0.5f;
  EXPECT_GE(AgentBlueAt(world, *run->midStep, middle), kAgentSeen);
  EXPECT_LT(AgentBlueOn(run->midStep, "N01"), kAgentAbsent);
  EXPECT_LT(AgentBlueOn(run->midStep, "N02"), kAgentAbsent);
}

TEST_F(SidestepWindowTest, AQuickDragOfTheMouseOrAFingerMovesTheAgentLikeAnArrowKey) {
  ASSERT_TRUE(run->ready);
  const struct {
    const char* name;
    const ScriptedRun::Drag& drag;
    const char* to;
    const char* from;
  } cases[] = {{"mouse down the screen", run->mouseDown, "N01", "N02"},
               {"finger up the screen", run->fingerUp, "N02", "N01"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.drag.stepBeforeLift);
    EXPECT_EQ(c.drag.nodeAfter, c.to);
    ASSERT_TRUE(c.drag.picture.has_value());
    EXPECT_GE(AgentBlueOn(c.drag.picture, c.to), kAgentSeen);
    EXPECT_LT(AgentBlueOn(c.drag.picture, c.from), kAgentAbsent);
  }
}

TEST_F(SidestepWindowTest, TheSameFrameOnEachQualityLevelShadowsTheBoardUnderTheAgentOnlyOnHigh) {
  ASSERT_EQ(run->qualityShots.size(), 3u);
  ASSERT_EQ(engine::QualitySettings::Names().front(), "Low");
  ASSERT_EQ(engine::QualitySettings::Names().back(), "High");
  for (const std::optional<Picture>& shot : run->qualityShots) {
    ASSERT_TRUE(shot.has_value());
    EXPECT_GE(AgentBlueAt(game->World(), *shot, run->agentAtRest), kAgentSeen);
  }
  const auto [sx, sy] = PixelOf(game->World(), run->shadowAtRest);
  const float low = PictureProbe::Luminance(PictureProbe(*run->qualityShots.front()).MeanAround(sx, sy, 1));
  const float high = PictureProbe::Luminance(PictureProbe(*run->qualityShots.back()).MeanAround(sx, sy, 1));
  EXPECT_LT(high, low * 0.8f) << "at (" << sx << ", " << sy << ")";
}

TEST(BoardPresenterModels, EachMovementTypeHasItsEnemyModel) {
  const struct {
    game::MovementType type;
    const char* model;
  } cases[] = {
      {game::MovementType::Stationary, "Guard"},      {game::MovementType::Patrol, "Walker"},
      {game::MovementType::LeftPatrol, "Walker"},     {game::MovementType::RightPatrol, "Walker"},
      {game::MovementType::Spinner, "Spinner"},       {game::MovementType::NewSpinner, "Spinner"},
      {game::MovementType::NewSpinner360, "Spinner"}, {game::MovementType::Interceptor, "Interceptor"},
  };
  for (const auto& c : cases) EXPECT_EQ(game::BoardPresenter::EnemyModel(static_cast<int>(c.type)), c.model);
}

// A run abandoned from the pause window by keys alone: a step, Esc for the pause window, Down to
// its Restart, Enter. Each restart adds the abandoned run's one move to the lifetime moves.
ProgramRun RunAbandonedLevel(const std::string& dataHome, const std::string& screenshot) {
  return ProgramRun::Run(
      std::string("'") + SIDESTEP_GAME_PATH + "' --level 1_0 --size 360x640 --frames 400 " +
          "--quality Low --script '2:Right,4.5:Escape,5:Down,5.5:Enter' --screenshot '" + screenshot + "'",
      screenshot, dataHome);
}

TEST(SidestepStoreTest, ProgressSurvivesARestartOfTheProgram) {
  testsupport::TempFolder home("sidestep-home");
  const std::string store = (home.Path() / "sidestep" / "prefs.sqlite").string();
  const ProgramRun first = RunAbandonedLevel(home.Path().string(), ArtifactFolder() + "/restart-first.png");
  ASSERT_EQ(first.status, 0) << first.output;
  ASSERT_TRUE(std::filesystem::exists(store)) << "the store is in the user's data folder: " << first.output;
  EXPECT_EQ(engine::SqlitePreferenceStore::Open({store, {}})->GetInt("TotalMoves"), 1) << first.output;
  const ProgramRun second = RunAbandonedLevel(home.Path().string(), ArtifactFolder() + "/restart-second.png");
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(engine::SqlitePreferenceStore::Open({store, {}})->GetInt("TotalMoves"), 2)
      << "the second run went on from the first one's total: " << second.output;
}

}  // namespace
