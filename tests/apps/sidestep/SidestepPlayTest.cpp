// The real game under Xvfb on the board fixture level: an Up arrow pressed through SDL's event
// queue moves the agent one node up the board, and the screenshots before and after show the
// agent's blue leaving its start node and arriving at the next, where the camera puts them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "apps/sidestep/BoardPresenter.h"
#include "apps/sim/TypeSetup.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/BoardModels.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/MovementType.h"

namespace {

using engine::Color;
using engine::Picture;
using engine::Vector3;

constexpr int kWidth = 360;
constexpr int kHeight = 640;
// The agent's turn starts a little after a second; the key goes down at 2 s, the step takes well
// under a second.
constexpr const char* kScript = "2:Up";
constexpr int kFramesBefore = 110;
constexpr int kFramesAfter = 220;
// The agent's blue, #0072B2, lit and shaded: hue about 201 degrees.
constexpr float kAgentLowHue = 188;
constexpr float kAgentHighHue = 215;

// Pixels within r of (x, y) with a clear colour of a hue in [low, high] degrees.
int CountHue(const Picture& image, int x, int y, int r, float low, float high) {
  int count = 0;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      const Color c = image.At(x + dx, y + dy);
      const float top = std::max({c.r, c.g, c.b});
      const float bottom = std::min({c.r, c.g, c.b});
      if (top < 0.25f || top == bottom || (top - bottom) / top < 0.4f) continue;
      float hue = 0;
      if (top == c.r)
        hue = 60 * std::fmod((c.g - c.b) / (top - bottom), 6.0f);
      else if (top == c.g)
        hue = 60 * ((c.b - c.r) / (top - bottom) + 2);
      else
        hue = 60 * ((c.r - c.g) / (top - bottom) + 4);
      if (hue < 0) hue += 360;
      if (hue >= low && hue <= high) ++count;
    }
  }
  return count;
}

std::string ArtifactFolder() {
  const char* folder = std::getenv("SIDESTEP_ARTIFACT_DIR");
  if (folder != nullptr && *folder != '\0') return folder;
  const char* tmp = std::getenv("SIDESTEP_TEST_TMP");
  return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/sidestep-artifacts";
}

struct GameRun {
  int status = -1;
  std::string output;
  std::optional<Picture> image;
};

// Runs the game for a number of frames with the key script and reads its last frame.
GameRun RunGame(int frames, const std::string& screenshot) {
  std::filesystem::remove(screenshot);
  const std::string command = std::string("'") + SIDESTEP_GAME_PATH + "' --data '" + SIDESTEP_FIXTURES +
                              "' --level BoardFixture --size " + std::to_string(kWidth) + "x" +
                              std::to_string(kHeight) + " --frames " + std::to_string(frames) +
                              " --script '" + kScript + "' --screenshot '" + screenshot + "' 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.image = Picture::ReadPng(screenshot);
  return run;
}

class SidestepPlayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::filesystem::create_directories(ArtifactFolder());
    before = new GameRun(RunGame(kFramesBefore, ArtifactFolder() + "/before-up.png"));
    after = new GameRun(RunGame(kFramesAfter, ArtifactFolder() + "/after-up.png"));
    // The same level, dressed the same way without a window, gives the camera the game drew with.
    sim::RegisterAllTypes();
    engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
    engine::DataPaths::SetDataFolder(SIDESTEP_FIXTURES);
    engine::AnimatorControllerCache::Instance().SetDataFolder(SIDESTEP_FIXTURES);
    world = new engine::World;
    scenes = new engine::SceneManager(*world);
    scenes->LoadScene("BoardFixture");
    sidestep::BoardPresenter::Present(*world, static_cast<float>(kWidth) / kHeight);
  }
  static void TearDownTestSuite() {
    delete scenes;
    delete world;
    delete before;
    delete after;
  }

  // Where the agent's blue parts stand on the node: column, and row from the top.
  static std::pair<int, int> AgentPixelAt(const std::string& nodeName) {
    const engine::MeshData mesh = engine::BuildModel("Agent").value();
    Vector3 sum;
    int count = 0;
    for (const engine::Vertex& vertex : mesh.vertices) {
      if (vertex.tint < 1) continue;
      sum += vertex.position;
      ++count;
    }
    const Vector3 node = world->Find(nodeName)->GetTransform().Position();
    const Vector3 screen =
        engine::Camera::Main(*world)->WorldToScreenPoint(node + sum / static_cast<float>(count), {kWidth, kHeight});
    return {static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(kHeight - screen.y))};
  }

  static int AgentBlue(const GameRun& run, const std::string& nodeName) {
    const auto [x, y] = AgentPixelAt(nodeName);
    return CountHue(*run.image, x, y, 6, kAgentLowHue, kAgentHighHue);
  }

  static GameRun* before;
  static GameRun* after;
  static engine::World* world;
  static engine::SceneManager* scenes;
};

GameRun* SidestepPlayTest::before = nullptr;
GameRun* SidestepPlayTest::after = nullptr;
engine::World* SidestepPlayTest::world = nullptr;
engine::SceneManager* SidestepPlayTest::scenes = nullptr;

TEST_F(SidestepPlayTest, TheGameRunsItsFramesAndSavesEachShot) {
  for (const GameRun* run : {before, after}) {
    EXPECT_EQ(run->status, 0) << run->output;
    ASSERT_TRUE(run->image.has_value()) << run->output;
    EXPECT_EQ(run->image->width, kWidth);
    EXPECT_EQ(run->image->height, kHeight);
  }
  EXPECT_NE(before->output.find("frames: " + std::to_string(kFramesBefore)), std::string::npos);
  EXPECT_NE(after->output.find("frames: " + std::to_string(kFramesAfter)), std::string::npos);
  // The key reached the game as the agent's direction only in the later run.
  EXPECT_EQ(before->output.find("\nUp\n"), std::string::npos) << before->output;
  EXPECT_NE(after->output.find("\nUp\n"), std::string::npos) << after->output;
}

TEST_F(SidestepPlayTest, TheUpArrowMovesTheAgentToTheNextNodeUpTheBoard) {
  ASSERT_TRUE(before->image.has_value() && after->image.has_value());
  ASSERT_NE(world->Find("N01"), nullptr);
  ASSERT_NE(world->Find("N02"), nullptr);
  // Before the key: the agent on its start node and nothing blue on the next.
  EXPECT_GE(AgentBlue(*before, "N01"), 20);
  EXPECT_LT(AgentBlue(*before, "N02"), 3);
  // After: the other way round.
  EXPECT_GE(AgentBlue(*after, "N02"), 20);
  EXPECT_LT(AgentBlue(*after, "N01"), 3);
}

TEST_F(SidestepPlayTest, ThePresenterDressesEveryPieceByItsRole) {
  const auto modelOf = [](const char* name) -> std::string {
    const engine::Object* object = world->Find(name);
    if (object == nullptr) return "missing";
    for (const auto& child : object->Children()) {
      if (child->Name() != sidestep::BoardPresenter::kLookName) continue;
      if (const auto* renderer = child->GetComponent<engine::MeshRenderer>()) return renderer->model;
    }
    return "none";
  };
  EXPECT_EQ(modelOf("Agent"), "Agent");
  EXPECT_EQ(modelOf("Guard"), "Guard");
  EXPECT_EQ(modelOf("Crate"), "Box");
  EXPECT_EQ(modelOf("N33"), "Goal");
  EXPECT_EQ(modelOf("N01"), "none") << "a node's disc sits on its growing geometry";
  EXPECT_EQ(modelOf("Model"), "Node");
  EXPECT_NE(engine::Camera::Main(*world), nullptr);
  // Presenting again adds nothing: each piece keeps its one model.
  sidestep::BoardPresenter::Present(*world, static_cast<float>(kWidth) / kHeight);
  EXPECT_EQ(world->Find("Agent")->Children().size(), 1u);
  EXPECT_EQ(engine::Camera::DrawOrder(*world).size(), 1u);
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
  for (const auto& c : cases) EXPECT_EQ(sidestep::BoardPresenter::EnemyModel(static_cast<int>(c.type)), c.model);
}

}  // namespace
