// Scripted graphic movers in their three modes, and the tween test piece.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessHost.h"
#include "game/enemies/GraphicMover.h"
#include "game/enemies/MoverTest.h"
#include "tests/fixtures/BoardLevel.h"

namespace {

using engine::Vector3;

// Places movers and their marker objects in a scene that is not yet running, activates it, then
// drives a mover through the headless host's clock. Modes, markers, easing and delays are all set
// between adding the component and activation, because the mover takes its starting placement when
// the scene comes alive. Each test then calls Move and samples the transform partway through the
// tween and after its end. Positions in flight are compared with a tolerance, end positions
// exactly.
class GraphicMoverScene : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::RegisterLevelTypes();
    fixtures::ResetProcessState();
    m_scene = m_world.NewScene("Movers");
  }
  engine::Object& Marker(const char* name, Vector3 position, Vector3 scale = Vector3::One()) {
    engine::Object& marker = m_scene->CreateObject(name);
    marker.GetTransform().SetPosition(position);
    marker.GetTransform().SetLocalScale(scale);
    return marker;
  }
  // The position given here is where the object stands before activation, so a far-off value such
  // as (9, 9, 9) shows whether the mover really jumped to a marker. A null marker leaves the
  // mover's own field unset.
  game::GraphicMover& AddMover(game::GraphicMoverMode mode, Vector3 position, engine::Object* start,
                               engine::Object* end) {
    engine::Object& object = m_scene->CreateObject("Crane");
    object.GetTransform().SetPosition(position);
    auto* mover = object.AddComponent<game::GraphicMover>();
    mover->mode = mode;
    if (start != nullptr) mover->startXform = &start->GetTransform();
    if (end != nullptr) mover->endXform = &end->GetTransform();
    return *mover;
  }
  // Hands the scene over, which leaves m_scene null. Anything created through Marker, AddMover or
  // m_scene has to come before this call; later lookups go through m_world.
  void Activate() { m_world.ActivateScene(std::move(m_scene)); }

  engine::World m_world;
  // Holds a reference to m_world, so it must stay declared after it and is destroyed before it.
  engine::HeadlessHost m_host{m_world};
  std::unique_ptr<engine::Scene> m_scene;
};

TEST_F(GraphicMoverScene, AMoveFromMoverStartsAtItsEndJumpsToItsStartAndTravelsBack) {
  game::GraphicMover& mover = AddMover(game::GraphicMoverMode::MoveFrom, {9, 9, 9},
                                       &Marker("Start", {0, 0, 0}), &Marker("End", {4, 0, 0}));
  mover.easeType = engine::EaseType::Linear;
  Activate();
  EXPECT_EQ(mover.GetTransform().Position(), (Vector3{4, 0, 0}));
  mover.Move();
  EXPECT_EQ(mover.GetTransform().Position(), (Vector3{0, 0, 0}));
  // The move time is left at its default. Linear easing over 4 units puts x near 2 after 0.5 s,
  // and the further 0.6 s runs past the end.
  m_host.RunSeconds(0.5);
  EXPECT_NEAR(mover.GetTransform().Position().x, 2, 0.1);
  m_host.RunSeconds(0.6);
  EXPECT_EQ(mover.GetTransform().Position(), (Vector3{4, 0, 0}));
}

TEST_F(GraphicMoverScene, AScaleToMoverGrowsFromTheStartScaleToTheEndScaleOverItsMoveTime) {
  game::GraphicMover& mover = AddMover(game::GraphicMoverMode::ScaleTo, {1, 0, 0},
                                       &Marker("Start", {}, {1, 1, 1}), &Marker("End", {}, {3, 3, 3}));
  mover.moveTime = 2;
  mover.easeType = engine::EaseType::Linear;
  Activate();
  EXPECT_EQ(mover.GetTransform().LocalScale(), (Vector3{1, 1, 1}));
  mover.Move();
  m_host.RunSeconds(1);
  // Halfway through the 2 s tween the scale is halfway from 1 to 3.
  EXPECT_NEAR(mover.GetTransform().LocalScale().x, 2, 0.05);
  m_host.RunSeconds(1.1);
  EXPECT_EQ(mover.GetTransform().LocalScale(), (Vector3{3, 3, 3}));
  EXPECT_EQ(mover.GetTransform().Position(), (Vector3{1, 0, 0})) << "scaling leaves the place alone";
}

TEST_F(GraphicMoverScene, AMoveToMoverWaitsItsDelayThenTravelsToItsEnd) {
  game::GraphicMover& mover = AddMover(game::GraphicMoverMode::MoveTo, {9, 9, 9}, &Marker("Start", {0, 0, 0}),
                                       &Marker("End", {0, 0, 6}));
  mover.delay = 1;
  Activate();
  EXPECT_EQ(mover.GetTransform().Position(), (Vector3{0, 0, 0}));
  mover.Move();
  // Still inside the 1 s delay. The next 1.2 s bring the total to 2.1 s, enough for the delay and
  // the default travel time.
  m_host.RunSeconds(0.9);
  EXPECT_EQ(mover.GetTransform().Position(), (Vector3{0, 0, 0}));
  m_host.RunSeconds(1.2);
  EXPECT_EQ(mover.GetTransform().Position(), (Vector3{0, 0, 6}));
}

TEST_F(GraphicMoverScene, WithoutMarkersAMoverMakesThemAtItsOwnPlacementAndItsTweenChangesNothing) {
  game::GraphicMover& mover = AddMover(game::GraphicMoverMode::MoveTo, {3, 1, 2}, nullptr, nullptr);
  Activate();
  // The made markers are named after the mover's object, "Crane" plus a suffix.
  const engine::Object* end = m_world.Find("CraneXformEnd");
  const engine::Object* start = m_world.Find("CraneXformStart");
  ASSERT_NE(end, nullptr);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->GetTransform().Position(), (Vector3{3, 1, 2}));
  mover.Move();
  m_host.RunSeconds(1.1);
  EXPECT_EQ(mover.GetTransform().Position(), (Vector3{3, 1, 2}));
}

TEST_F(GraphicMoverScene, TheTestPieceEndsAtItsTargetWithTheSumOfItsThreeRequests) {
  engine::Object& piece = m_scene->CreateObject("Piece");
  auto* test = piece.AddComponent<game::MoverTest>();
  Activate();
  m_host.RunSeconds(2.0);
  EXPECT_EQ(piece.GetTransform().Position(), (Vector3{0, 0, 2}));
  // The destination field and the piece's own place are checked separately because they end apart,
  // at z 6 and z 2.
  EXPECT_EQ(test->destination, (Vector3{0, 0, 6}));
}

}  // namespace
