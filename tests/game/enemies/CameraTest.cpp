// Security cameras: the cycle of headings with their watched nodes, and breaking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/enemies/EnemyCamera.h"
#include "tests/fixtures/EnemyBoard.h"

namespace {

using engine::Vector3;
using fixtures::EnemyBoard;
using fixtures::EnemyBoardBuilder;

// A single row of three linked nodes at x 0, 2 and 4, all with z 0. The A is the agent's start, so
// myPlayerNode is expected at (0, 0).
const std::vector<std::string> kHall = {"A-o-o"};

// Heading i is paired with the node at x = 2 * i, and the hall has nodes for at most three
// headings. The lambda holds its own copy of the targets because it is called after this function
// has returned.
EnemyBoard::Customize AddCamera(std::vector<Vector3> targets) {
  return [targets](EnemyBoardBuilder& build) {
    auto* camera = build.Scene().CreateObject("Camera").AddComponent<game::EnemyCamera>();
    camera->m_board = &build.Board();
    camera->canRotate = true;
    camera->targets = targets;
    for (size_t i = 0; i < targets.size(); ++i) camera->targetsNodes.emplace_back(build.Node(2.0f * i, 0));
  };
}

TEST(CameraTest, ThreeHeadingsSteppedFiveTimesFaceTheSecondAndWatchTheSecondAndThirdNodes) {
  EnemyBoard level(kHall, AddCamera({{0, 0, 0}, {20, 90, 0}, {0, 180, 0}}));
  level.Start();
  game::EnemyCamera& camera = *level.World().FindComponent<game::EnemyCamera>();
  EXPECT_EQ(camera.catchNode.Get(), level.NodeAt(0, 0));
  EXPECT_EQ(camera.catchNodeTwo.Get(), nullptr);
  // Step 0 still watches node 0 and adds node 1 as the second; later steps advance both indices
  // and wrap at three. The last step, 4, gives 4 % 3 = 1 and 5 % 3 = 2, so the camera ends on the
  // second heading, (20, 90, 0).
  for (int step = 0; step < 5; ++step) {
    camera.cameraStep();
    EXPECT_EQ(camera.catchNode.Get(), level.NodeAt(2.0f * (step % 3), 0)) << "step " << step;
    EXPECT_EQ(camera.catchNodeTwo.Get(), level.NodeAt(2.0f * ((step + 1) % 3), 0)) << "step " << step;
    level.Host().RunSeconds(1.1);
  }
  const Vector3 angles = camera.GetTransform().EulerAngles();
  EXPECT_NEAR(angles.x, 20, 0.01);
  EXPECT_NEAR(angles.y, 90, 0.01);
  EXPECT_EQ(camera.cameraCond, 2);
  EXPECT_EQ(camera.myPlayerNode.Get(), level.NodeAt(0, 0));
}

TEST(CameraTest, AStepToTheAnglesItAlreadyHasStartsNoTween) {
  // The second heading is written the other way round: -90 degrees is the 270 read back.
  EnemyBoard level(kHall, AddCamera({{0, 0, 0}, {0, 270, 0}, {0, -90, 0}}));
  level.Start();
  game::EnemyCamera& camera = *level.World().FindComponent<game::EnemyCamera>();
  camera.cameraStep();
  EXPECT_FALSE(engine::HasTween(camera.GetObject(), engine::TweenKind::Rotate));
  camera.cameraStep();
  EXPECT_TRUE(engine::HasTween(camera.GetObject(), engine::TweenKind::Rotate));
  // The turn to 270 has to end first, or its own tween would still be found after the next step.
  level.Host().RunSeconds(1.1);
  camera.cameraStep();
  EXPECT_FALSE(engine::HasTween(camera.GetObject(), engine::TweenKind::Rotate));
  // The watched node moves on to the third even though that step had nothing to rotate.
  EXPECT_EQ(camera.catchNode.Get(), level.NodeAt(4, 0));
}

TEST(CameraTest, ABrokenCameraKeepsItsLastRotationAndWatchesNothing) {
  EnemyBoard level(kHall, AddCamera({{0, 0, 0}, {0, 90, 0}, {0, 180, 0}}));
  level.Start();
  game::EnemyCamera& camera = *level.World().FindComponent<game::EnemyCamera>();
  camera.cameraStep();
  camera.cameraStep();
  level.Host().RunSeconds(1.1);
  camera.canRotate = false;
  // Cleared after the two working steps, so the empty log below speaks for the broken steps alone:
  // they do not even write "CAMERA STEP".
  engine::Log::Clear();
  for (int step = 0; step < 3; ++step) {
    camera.cameraStep();
    level.Host().RunSeconds(1.1);
    EXPECT_EQ(camera.catchNode.Get(), nullptr);
    EXPECT_NEAR(camera.GetTransform().EulerAngles().y, 90, 0.01);
  }
  EXPECT_TRUE(engine::Log::Texts().empty());
}

TEST(CameraTest, ACameraWithoutHeadingsSaysSoAndWatchesNothing) {
  EnemyBoard level(kHall, AddCamera({}));
  level.Start();
  game::EnemyCamera& camera = *level.World().FindComponent<game::EnemyCamera>();
  EXPECT_EQ(camera.catchNode.Get(), nullptr);
  engine::Log::Clear();
  camera.cameraStep();
  EXPECT_EQ(camera.catchNode.Get(), nullptr);
  // Fatal on a wrong count, because the next line indexes the log.
  ASSERT_EQ(engine::Log::Lines().size(), 2u);
  EXPECT_EQ(engine::Log::Texts()[0], "CAMERA STEP");
}

}  // namespace
