// The level camera frames the whole board in the view the HUD leaves free: on every shipped level,
// at phone and desktop sizes in portrait and landscape, the board's projected bounds (seen through
// the real camera) reach within 12 % of two opposite edges of that view and touch no HUD piece.
// Also the fit's own geometry on small cases: off-centre free views, and the choice of band or
// column.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Node.h"
#include "game/camera/BoardFraming.h"
#include "game/session/GameTypes.h"
#include "game/session/LevelCatalog.h"
#include "game/session/screen/ScreenSession.h"
#include "tests/support/LevelSample.h"

namespace cameratest {
namespace {

using engine::Vector2;
using engine::Vector3;
using game::BoardFraming;
using game::ScreenBox;

// How near the board's edges must come to the free view's edges, as a share of its size.
constexpr float kReach = 0.12f;

// The shipped levels by key (a spread of them under the sanitizers).
std::vector<std::string> ShippedLevels() {
  std::vector<std::string> keys;
  for (const auto& entry : std::filesystem::directory_iterator(SIDESTEP_LEVEL_SOURCES)) {
    if (entry.path().extension() == ".level") keys.push_back(entry.path().stem().string());
  }
  std::sort(keys.begin(), keys.end());
  return testsupport::LevelSample(keys);
}

// The screen box round the projections of the points.
ScreenBox Projected(const engine::Camera& camera, const std::vector<Vector3>& points, Vector2 screen) {
  ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Vector3& point : points) {
    const Vector3 at = camera.WorldToScreenPoint(point, screen);
    box = {std::min(box.xMin, at.x), std::min(box.yMin, at.y), std::max(box.xMax, at.x), std::max(box.yMax, at.y)};
  }
  return box;
}

// The board slab's top face as the presenter lays it round the nodes.
std::vector<Vector3> SlabTop(engine::World& world) {
  Vector2 low{1e9f, 1e9f};
  Vector2 high{-1e9f, -1e9f};
  for (const game::Node* node : world.FindComponents<game::Node>()) {
    const Vector3 at = node->GetTransform().Position();
    low = {std::min(low.x, at.x), std::min(low.y, at.z)};
    high = {std::max(high.x, at.x), std::max(high.y, at.z)};
  }
  const float margin = BoardFraming::kSlabMargin;
  return {{low.x - margin, 0, low.y - margin},
          {high.x + margin, 0, low.y - margin},
          {low.x - margin, 0, high.y + margin},
          {high.x + margin, 0, high.y + margin}};
}

// Every piece of the HUD the framing keeps clear, as it stands on the screen.
std::vector<ScreenBox> HudPieces(const BoardFraming& framing) {
  std::vector<ScreenBox> pieces;
  for (const auto& ref : framing.hudRects) {
    const engine::RectTransform* rect = ref.Get();
    if (rect == nullptr || !rect->GetObject().ActiveInHierarchy()) continue;
    const auto corners = rect->GetWorldCorners();
    pieces.push_back({corners[0].x, corners[0].y, corners[2].x, corners[2].y});
  }
  return pieces;
}

bool Reaches(float board, float edge, float size) { return std::abs(board - edge) <= kReach * size; }

struct ScreenSize {
  int width;
  int height;
};

class BoardFramingOnLevels : public testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    // A player's stored camera scale would zoom the rig: the framing is measured without one.
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    m_previous = engine::Platform::Install(std::make_unique<engine::HeadlessBackend>(
        engine::HeadlessScreenDesc{GetParam().width, GetParam().height, {}, false}));
  }
  void TearDown() override { engine::Platform::Install(std::move(m_previous)); }

 private:
  std::unique_ptr<engine::PlatformBackend> m_previous;
};

TEST_P(BoardFramingOnLevels, TheBoardFillsTheViewTheHudLeavesFree) {
  const ScreenSize size = GetParam();
  const Vector2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
  const std::vector<std::string> levels = ShippedLevels();
  ASSERT_FALSE(levels.empty());
  for (const std::string& level : levels) {
    game::ScreenSession session({SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders});
    session.SetPictureSize(size.width, size.height);
    engine::Log::Clear();
    ASSERT_TRUE(session.LoadLevel(level)) << level << ": " << (engine::Log::Lines().empty() ? "" : engine::Log::Lines().back().text);
    session.Step(1.0f / 60);
    session.Step(1.0f / 60);
    engine::World& world = session.GetWorld();
    const engine::Camera* camera = engine::Camera::Main(world);
    const BoardFraming* framing = world.FindComponent<BoardFraming>();
    ASSERT_NE(camera, nullptr) << level;
    ASSERT_NE(framing, nullptr) << level;
    const ScreenBox free = framing->FreeView();
    const ScreenBox board = Projected(*camera, SlabTop(world), screen);
    const std::string where = level + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
    ASSERT_FALSE(free.IsEmpty()) << where;
    EXPECT_GT(free.Width() * free.Height(), 0.25f * screen.x * screen.y) << where << ": the HUD leaves too little";
    const bool across = Reaches(board.xMin, free.xMin, free.Width()) && Reaches(board.xMax, free.xMax, free.Width());
    const bool upward = Reaches(board.yMin, free.yMin, free.Height()) && Reaches(board.yMax, free.yMax, free.Height());
    EXPECT_TRUE(across || upward) << where << ": board " << board.xMin << ".." << board.xMax << " x " << board.yMin
                                  << ".." << board.yMax << " in " << free.xMin << ".." << free.xMax << " x "
                                  << free.yMin << ".." << free.yMax;
    EXPECT_GE(board.xMin, free.xMin - 1) << where;
    EXPECT_LE(board.xMax, free.xMax + 1) << where;
    EXPECT_GE(board.yMin, free.yMin - 1) << where;
    EXPECT_LE(board.yMax, free.yMax + 1) << where;
    const std::vector<ScreenBox> hud = HudPieces(*framing);
    EXPECT_GE(hud.size(), 5u) << where << ": the HUD's standing pieces are found";
    for (const ScreenBox& piece : hud) {
      EXPECT_FALSE(piece.Overlaps(board)) << where << ": the board runs under a HUD piece at " << piece.xMin << ","
                                          << piece.yMin;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, BoardFramingOnLevels,
                         testing::Values(ScreenSize{360, 640}, ScreenSize{640, 360}, ScreenSize{1280, 720},
                                         ScreenSize{720, 1280}, ScreenSize{390, 844}, ScreenSize{844, 390}),
                         [](const testing::TestParamInfo<ScreenSize>& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

TEST(BoardFramingTest, TheFreeViewIsTheBandAndTheColumnBetweenTheHudPieces) {
  const Vector2 screen{400, 800};
  // A top bar at the left, a button at the top right, a panel at the bottom left.
  const std::vector<ScreenBox> hud = {{10, 700, 200, 790}, {300, 740, 390, 790}, {10, 10, 220, 150}};
  const std::vector<ScreenBox> views = BoardFraming::FreeViews(screen, hud);
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].yMin, 150);
  EXPECT_EQ(views[0].yMax, 700);
  EXPECT_EQ(views[0].xMin, 0);
  EXPECT_EQ(views[0].xMax, 400);
  EXPECT_EQ(views[1].xMin, 220);
  EXPECT_EQ(views[1].xMax, 300);
  // Pieces that leave no band at all (a full-height sidebar on each side meeting in the middle).
  const std::vector<ScreenBox> closed = {{0, 0, 210, 800}, {190, 0, 400, 800}};
  const std::vector<ScreenBox> left = BoardFraming::FreeViews(screen, closed);
  ASSERT_EQ(left.size(), 0u) << "the band is the whole height between nothing above and below, the column is shut";
}

TEST(BoardFramingTest, AFitPutsEveryPointInsideAnOffCentreViewAndTouchesTwoEdges) {
  const engine::Quaternion rotation = engine::Quaternion::Euler(52, 0, 0);
  const std::vector<Vector3> points = BoardFraming::SlabCorners({0, 0}, {8, 6});
  const Vector2 screen{1280, 720};
  struct Case {
    const char* what;
    ScreenBox free;
  };
  const Case cases[] = {{"the whole screen", {0, 0, 1280, 720}},
                        {"a column right of centre", {600, 0, 1100, 720}},
                        {"a low band", {0, 40, 1280, 300}},
                        {"a small corner", {1000, 500, 1260, 700}}};
  game::RegisterGameTypes();  // the component base first, then the lens
  engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
  for (const Case& c : cases) {
    const auto pose = BoardFraming::Fit(points, rotation, 45, screen, c.free);
    ASSERT_TRUE(pose) << c.what;
    engine::World world;
    engine::Object& object = world.CreateObject("Lens");
    object.GetTransform().SetPosition(pose->position);
    object.GetTransform().SetRotation(pose->rotation);
    auto* camera = object.AddComponent<engine::Camera>();
    camera->fieldOfView = 45;
    const ScreenBox box = Projected(*camera, points, screen);
    const float padX = c.free.Width() * BoardFraming::kPadding;
    const float padY = c.free.Height() * BoardFraming::kPadding;
    EXPECT_GE(box.xMin, c.free.xMin + padX - 0.5f) << c.what;
    EXPECT_LE(box.xMax, c.free.xMax - padX + 0.5f) << c.what;
    EXPECT_GE(box.yMin, c.free.yMin + padY - 0.5f) << c.what;
    EXPECT_LE(box.yMax, c.free.yMax - padY + 0.5f) << c.what;
    const bool across = std::abs(box.xMin - (c.free.xMin + padX)) < 1 && std::abs(box.xMax - (c.free.xMax - padX)) < 1;
    const bool upward = std::abs(box.yMin - (c.free.yMin + padY)) < 1 && std::abs(box.yMax - (c.free.yMax - padY)) < 1;
    EXPECT_TRUE(across || upward) << c.what << ": " << box.xMin << ".." << box.xMax << " x " << box.yMin << ".."
                                  << box.yMax;
  }
  EXPECT_FALSE(BoardFraming::Fit(points, rotation, 45, screen, {100, 100, 100, 300})) << "a view with no width";
  EXPECT_FALSE(BoardFraming::Fit(points, rotation, 45, {0, 0}, {0, 0, 10, 10})) << "no screen";
}

}  // namespace
}  // namespace cameratest
