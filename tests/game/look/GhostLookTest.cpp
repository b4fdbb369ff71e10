// The dialogue's ghost as a player sees it on the shipped levels that have one: dressed in its own
// model, and in the picture for three quarters of its walk or more (its walk is centred under the
// board, so it leaves the picture only near its ends) and whenever it speaks, in portrait and
// landscape.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/Ghost.h"
#include "game/session/LevelCatalog.h"
#include "game/session/screen/BoardPresenter.h"
#include "game/session/screen/ScreenSession.h"

namespace ghostlooktest {
namespace {

using engine::Vector3;

// The shipped levels whose source gives a dialogue.
std::vector<std::string> DialogueLevels() {
  std::vector<std::string> levels;
  for (const auto& entry : std::filesystem::directory_iterator(SIDESTEP_LEVEL_SOURCES)) {
    if (entry.path().extension() != ".level") continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      if (line.rfind("dialogue ", 0) == 0) levels.push_back(entry.path().stem().string());
    }
  }
  return levels;
}

struct ScreenSize {
  int width;
  int height;
};

class GhostLook : public testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    m_previous = engine::Platform::Install(std::make_unique<engine::HeadlessBackend>(
        engine::HeadlessScreenDesc{GetParam().width, GetParam().height, {}, false}));
  }
  void TearDown() override { engine::Platform::Install(std::move(m_previous)); }

 private:
  std::unique_ptr<engine::PlatformBackend> m_previous;
};

TEST_P(GhostLook, TheGhostIsDressedAndInThePictureForMostOfItsWalk) {
  const engine::Vector2 screen{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  const std::vector<std::string> levels = DialogueLevels();
  ASSERT_FALSE(levels.empty()) << "a shipped level has a dialogue";
  for (const std::string& level : levels) {
    SCOPED_TRACE(level + " at " + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
    game::ScreenSession session({SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders});
    session.SetPictureSize(GetParam().width, GetParam().height);
    ASSERT_TRUE(session.LoadLevel(level));
    session.Step(1.0f / 60);
    engine::World& world = session.GetWorld();
    const game::Ghost* ghost = world.FindComponent<game::Ghost>();
    ASSERT_NE(ghost, nullptr);
    const engine::Object* look = nullptr;
    for (const auto& child : ghost->GetObject().Children()) {
      if (child->Name() == game::BoardPresenter::kLookName) look = child.get();
    }
    ASSERT_NE(look, nullptr) << "the ghost is dressed";
    ASSERT_NE(look->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(look->GetComponent<engine::MeshRenderer>()->model, "Ghost");

    // One whole walk there and back, 0.1 units a frame over 12 units each way; its middle, where
    // it speaks, is under the board's middle.
    int inPicture = 0;
    int frames = 0;
    bool seenSpeaking = false;
    for (; frames < 240; ++frames) {
      session.Step(1.0f / 60);
      const engine::Camera* camera = engine::Camera::Main(world);
      ASSERT_NE(camera, nullptr);
      const Vector3 body = ghost->GetTransform().Position() + Vector3{0, 0.8f, 0};
      const Vector3 at = camera->WorldToScreenPoint(body, screen);
      const bool shown = at.z > 0 && at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y;
      if (shown) ++inPicture;
      if (std::abs(ghost->GetTransform().LocalPosition().x) < 0.05f) {
        EXPECT_TRUE(shown) << "speaking at frame " << frames;
        seenSpeaking = true;
      }
    }
    EXPECT_TRUE(seenSpeaking);
    EXPECT_GE(inPicture, frames * 3 / 4) << "in the picture " << inPicture << " of " << frames << " frames";
  }
}

INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, GhostLook,
                         testing::Values(ScreenSize{360, 640}, ScreenSize{1280, 720}));

}  // namespace
}  // namespace ghostlooktest
