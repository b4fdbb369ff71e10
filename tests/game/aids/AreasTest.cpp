// The board areas on the fixture board: the volumes' nodes merged per area, the viewpoint each
// selects (recorded by a stand-in for the level camera), the inversion that turns a swipe round,
// the sniper node's top view, and the start's resolution coming before the node sets fill.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/aids/Areas.h"
#include "game/aids/AreasManager.h"
#include "game/board/LevelViews.h"
#include "game/board/Node.h"
#include "tests/fixtures/FeatureLevel.h"

namespace {

using fixtures::FeatureBuilder;
using fixtures::FeatureLevel;

// The level camera as the areas see it, writing down every viewpoint asked of it.
class RecordingViews : public game::LevelViews {
 public:
  std::vector<std::string> calls;
  void SetCameraPosition(int index) override { calls.push_back("view " + std::to_string(index)); }
  void SetTopPosition() override { calls.push_back("top"); }
};

// A box volume over the grid points from (x0, z0) to (x1, z1), tagged for its area.
void AddVolume(FeatureBuilder& features, const std::string& tag, float x0, float z0, float x1, float z1) {
  engine::Object& volume = features.Scene().CreateObject(tag + "Box");
  volume.SetTag(tag);
  volume.GetTransform().SetPosition({(x0 + x1) / 2, 0.5f, (z0 + z1) / 2});
  volume.AddComponent<engine::BoxCollider>()->size = {x1 - x0, 1, z1 - z0};
  volume.AddComponent<game::Areas>();
}

// Area one: the bottom row's first two nodes and, from a second box, the column above (2, 0), so
// (2, 0) lies in both boxes; area two: the left column above the agent, with the controls
// inverted. The camera stand-in sits on the level camera's object, which the level does not name.
FeatureLevel AreasLevel(const std::vector<std::string>& sniperNodes = {}) {
  // The game's types first: the stand-in names the level camera's type as its base.
  fixtures::RegisterLevelTypes();
  engine::TypeRegistry::Instance().Register<RecordingViews, game::LevelViews>("RecordingViews");
  return FeatureLevel([sniperNodes](FeatureBuilder& features) {
    AddVolume(features, "AreaOne", 0, 0, 2, 0);
    AddVolume(features, "AreaOne", 2, 0, 2, 2);
    AddVolume(features, "AreaTwo", 0, 2, 0, 4);
    features.Scene().CreateObject("LevelCamera").AddComponent<RecordingViews>();
    for (engine::Object* root : features.Scene().RootObjects()) {
      auto* areas = root->GetComponent<game::AreasManager>();
      if (areas == nullptr) continue;
      areas->controlsInvertTwo = true;
      // The level names an object without the camera's views: the manager finds the scene's own.
      areas->m_cameraOrbit = &features.Scene().CreateObject("CameraMount");
    }
    for (const std::string& name : sniperNodes) features.Board().isSniperNodes.emplace_back(features.Node(name));
  });
}

std::vector<engine::Vector2> Coordinates(const std::vector<engine::Ref<game::Node>>& nodes) {
  std::vector<engine::Vector2> points;
  for (const engine::Ref<game::Node>& node : nodes) points.push_back(node->Coordinate());
  return points;
}

struct AreasParts {
  game::AreasManager& areas;
  RecordingViews& views;
};

AreasParts PartsOf(FeatureLevel& level) {
  return {*level.World().FindComponent<game::AreasManager>(), *level.World().FindComponent<RecordingViews>()};
}

TEST(AreasTest, VolumesOfOneTagFormOneAreaAfterHalfASecondAndTheStartSelectsNothing) {
  FeatureLevel level = AreasLevel();
  auto [areas, views] = PartsOf(level);
  // The board resolved the agent's first node before the sets were filled.
  EXPECT_TRUE(areas.nodesOne.empty());
  level.Level().Host().RunSeconds(0.6);
  using engine::Vector2;
  EXPECT_THAT(Coordinates(areas.nodesOne), testing::ElementsAre(Vector2{2, 0}, Vector2{0, 0}, Vector2{2, 2}));
  EXPECT_THAT(Coordinates(areas.nodesTwo), testing::ElementsAre(Vector2{0, 4}, Vector2{0, 2}));
  EXPECT_TRUE(areas.nodesThree.empty());
  EXPECT_THAT(views.calls, testing::IsEmpty());
  EXPECT_EQ(areas.AreaOf(level.Board().PlayerNode()), 1);
}

TEST(AreasTest, EnteringAnAreaSelectsItsViewpointAndItsInversionTurnsASwipeRound) {
  FeatureLevel level = AreasLevel();
  auto [areas, views] = PartsOf(level);
  level.Level().Start();
  level.Level().Host().RunSeconds(0.6);
  fixtures::BoardLevel& board = level.Level();

  // Within area one: the same viewpoint again, once for the old node and once for the new.
  ASSERT_TRUE(board.Play("Right"));
  EXPECT_THAT(views.calls, testing::ElementsAre("view 0", "view 0"));
  ASSERT_TRUE(board.Play("Left"));
  // Into area two: its viewpoint after the old node's, and the controls inverted.
  views.calls.clear();
  ASSERT_TRUE(board.Play("Up"));
  EXPECT_THAT(views.calls, testing::ElementsAre("view 0", "view 1"));
  EXPECT_TRUE(board.Input().invertControls);
  EXPECT_EQ(board.AgentPosition(), (engine::Vector3{0, 0, 2}));
  // An "Up" swipe now takes the agent down, back into area one, which does not invert.
  ASSERT_TRUE(board.Play("Up"));
  EXPECT_EQ(board.AgentPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(board.Input().invertControls);
  (void)areas;
}

TEST(AreasTest, ASniperNodeTogglesTheTopViewAfterItsAreasView) {
  FeatureLevel level = AreasLevel({"N11"});
  auto [areas, views] = PartsOf(level);
  level.Level().Start();
  level.Level().Host().RunSeconds(0.6);
  // Inverted, a "Left" swipe steps right, onto the sniper node, which puts the controls straight.
  areas.CheckInversion(true);
  ASSERT_TRUE(level.Level().Play("Left"));
  EXPECT_EQ(level.Level().AgentPosition(), (engine::Vector3{2, 0, 0}));
  EXPECT_THAT(views.calls, testing::ElementsAre("view 0", "top"));
  EXPECT_FALSE(level.Level().Input().invertControls);
  // The board has taken the node off its sniper list: it now counts for its area alone.
  EXPECT_TRUE(level.Board().isSniperNodes.empty());
  views.calls.clear();
  areas.CheckAreasManagerPlayerNode(level.Board().PlayerNode());
  EXPECT_THAT(views.calls, testing::ElementsAre("view 0"));
}

TEST(AreasTest, ANodeOutsideEveryAreaChangesNothing) {
  FeatureLevel level = AreasLevel();
  auto [areas, views] = PartsOf(level);
  level.Level().Host().RunSeconds(0.6);
  areas.CheckInversion(true);
  areas.CheckAreasManagerPlayerNode(&level.Level().NodeAt(6, 4));
  areas.CheckAreasManagerPlayerNode(nullptr);
  EXPECT_THAT(views.calls, testing::IsEmpty());
  EXPECT_TRUE(level.Level().Input().invertControls);
}

}  // namespace
