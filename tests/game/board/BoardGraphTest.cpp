// The board graph: board coordinates, neighbours, the reveal cascade and its links, obstacles,
// and the board's node lookups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "game/board/DoorAnimation.h"
#include "game/board/Utility.h"
#include "tests/fixtures/BoardLevel.h"

namespace {

using engine::Object;
using engine::Vector2;
using engine::Vector3;
using fixtures::BoardLevel;
using game::Node;

// An empty reference is listed as "none", so a mismatch prints readably and the test does not
// crash on it.
std::vector<std::string> Names(const std::vector<engine::Ref<Node>>& nodes) {
  std::vector<std::string> names;
  for (const auto& node : nodes) names.push_back(node ? node->GetObject().Name() : "none");
  return names;
}

std::string NameOf(const engine::Component* component) {
  return component != nullptr ? component->GetObject().Name() : "none";
}

// The link bars under a node: the copies of the link template it made.
std::vector<Object*> BarsOf(const Node& node) {
  std::vector<Object*> bars;
  for (const auto& child : node.GetObject().Children()) {
    if (child->GetComponent<game::Link>() != nullptr) bars.push_back(child.get());
  }
  return bars;
}

// Rounding halves away from zero would turn 2.5 into 3 and -2.5 into -3, so those cases tell the
// two rules apart. The last two values are no halves and simply go to the nearest whole number.
TEST(BoardCoordinateTest, ExactHalvesRoundToTheEvenNeighbour) {
  struct Case {
    float x;
    float rounded;
  };
  for (const Case& c :
       {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{-3.5f, -4}, Case{2.49f, 2}, Case{0.51f, 1}}) {
    EXPECT_EQ(game::Utility::Vector2Round({c.x, c.x}), (Vector2{c.rounded, c.rounded})) << c.x;
    EXPECT_EQ(game::Utility::Vector3Round({c.x, c.x, c.x}), (Vector3{c.rounded, c.rounded, c.rounded}))
        << c.x;
  }
}

TEST(BoardCoordinateTest, NodesOffTheGridTakeTheirRoundedCoordinate) {
  // Nodes at x 2.5, 3.5, -2.5 and -3.5 have board x 2, 4, -2 and -4; height plays no part.
  BoardLevel level({.withEnemy = false, .customize = [](engine::Scene& scene, game::Board&) {
                      for (float x : {2.5f, 3.5f, -2.5f, -3.5f}) {
                        Object& extra = scene.CreateObject("X" + engine::FormatNumber(x));
                        // Row z = 10 lies clear of the fixture's own nodes, so only these four can
                        // answer there.
                        extra.GetTransform().SetPosition({x, 7, 10});
                        extra.AddComponent<Node>();
                      }
                    }});
  game::Board& board = level.Board();
  EXPECT_EQ(NameOf(board.FindNodeAt({2, 0, 10})), "X2.5");
  EXPECT_EQ(NameOf(board.FindNodeAt({4, 0, 10})), "X3.5");
  EXPECT_EQ(NameOf(board.FindNodeAt({-2, 0, 10})), "X-2.5");
  EXPECT_EQ(NameOf(board.FindNodeAt({-4, 0, 10})), "X-3.5");
  // The position asked for is rounded as well: 3.6 becomes 4 and 9.6 becomes 10. The height of -5
  // against the node's 7 makes no difference.
  EXPECT_EQ(NameOf(board.FindNodeAt({3.6f, -5, 9.6f})), "X3.5");
  // No node has board x 3, because 2.5 went down to 2 and 3.5 up to 4. Rounding halves upward
  // would put X2.5 here.
  EXPECT_EQ(board.FindNodeAt({3, 0, 10}), nullptr);
}

// Grid nodes stand two units apart, and the digits of a name are x / 2 and z / 2 + 1, so (2, 2) is
// N12 and its neighbour at (4, 2) is N22. ElementsAre also checks the order, which a change to the
// neighbour search must keep.
TEST(BoardGraphTest, NeighboursFollowTheDirectionOrderAndNeverTheDiagonal) {
  BoardLevel level;
  level.Host().RunFrames(1);
  // +x, -x, +z, -z.
  EXPECT_THAT(Names(level.NodeAt(2, 2).NeighborNodes()), testing::ElementsAre("N22", "N02", "N13", "N11"));
  EXPECT_THAT(Names(level.NodeAt(0, 0).NeighborNodes()), testing::ElementsAre("N11", "N02"));
  // The goal at (6, 4) and N4 at (8, 6) are diagonal to each other: no neighbours.
  EXPECT_THAT(Names(level.NodeAt(6, 4).NeighborNodes()), testing::ElementsAre("N23", "N32"));
  EXPECT_TRUE(level.NodeAt(8, 6).NeighborNodes().empty());
  // The obstacle does not change who is a neighbour.
  EXPECT_THAT(Names(level.NodeAt(2, 0).NeighborNodes()), testing::ElementsAre("N21", "N01", "N12"));

  Node& centre = level.NodeAt(2, 2);
  // The argument is an offset from the node: (0, 2) from (2, 2) leads to N13 at (2, 4). This form
  // looks among the neighbours only, so a diagonal offset finds nothing. The form given a list
  // searches that list, and so reaches N03 on the diagonal.
  EXPECT_EQ(NameOf(centre.FindNeighborAt({0, 2})), "N13");
  EXPECT_EQ(centre.FindNeighborAt({2, 2}), nullptr);
  EXPECT_EQ(NameOf(centre.FindNeighborAt(level.Board().AllNodes(), {-2, 2})), "N03");
}

TEST(BoardGraphTest, TheRevealAdvancesOneStepPerFrameFromTheAgentsNode) {
  BoardLevel level;
  // One frame settles which node the agent stands on, and the reveal needs that as its origin. No
  // node is revealed until InitBoard is called.
  level.Host().RunFrames(1);
  ASSERT_EQ(level.Board().PlayerNode(), &level.NodeAt(0, 0));
  for (const auto& node : level.Board().AllNodes()) EXPECT_FALSE(node->IsInitialized());

  level.Board().InitBoard();
  // The number of unobstructed steps from the agent's node: the obstacle between N11 and N21
  // sends the reveal of N21 round through N22.
  const std::map<std::string, int> distance = {{"N01", 0}, {"N11", 1}, {"N02", 1}, {"N12", 2},
                                               {"N03", 2}, {"N22", 3}, {"N13", 3}, {"N32", 4},
                                               {"N23", 4}, {"N21", 4}, {"N33", 5}, {"N31", 5}};
  // The check comes before the frame is run, so frame 0 is the state straight after InitBoard,
  // with the start node already revealed. The loop goes two frames past the greatest distance, 5,
  // to show that nothing further follows.
  for (int frame = 0; frame <= 7; ++frame) {
    for (const auto& node : level.Board().AllNodes()) {
      const std::string& name = node->GetObject().Name();
      const bool reached = distance.count(name) != 0 && distance.at(name) <= frame;
      EXPECT_EQ(node->IsInitialized(), reached) << name << " after " << frame << " frames";
    }
    level.Host().RunFrames(1);
  }
}

TEST(BoardGraphTest, RevealedNeighboursAreLinkedBothWaysExceptAcrossTheObstacle) {
  BoardLevel level;
  level.Start();
  game::Board& board = level.Board();
  int links = 0;
  int bars = 0;
  // A link is counted from both of its ends, while its bar hangs under only one of them. That is
  // why twice as many links as bars are expected.
  for (const auto& node : board.AllNodes()) {
    for (const auto& linked : node->LinkedNodes()) {
      EXPECT_THAT(Names(linked->LinkedNodes()), testing::Contains(node->GetObject().Name()))
          << linked->GetObject().Name() << " does not list " << node->GetObject().Name();
      ++links;
    }
    bars += static_cast<int>(BarsOf(*node).size());
  }
  // 4 x 3 grid: 9 + 8 neighbour pairs, less the one the obstacle separates; one bar per link.
  EXPECT_EQ(links, 2 * 16);
  EXPECT_EQ(bars, 16);
  EXPECT_THAT(Names(level.NodeAt(2, 0).LinkedNodes()), testing::UnorderedElementsAre("N01", "N12"));
  EXPECT_THAT(Names(level.NodeAt(4, 0).LinkedNodes()), testing::UnorderedElementsAre("N31", "N22"));
  // The node diagonal to the goal is never revealed and never linked.
  EXPECT_FALSE(level.NodeAt(8, 6).IsInitialized());
  EXPECT_TRUE(level.NodeAt(8, 6).LinkedNodes().empty());
}

TEST(BoardGraphTest, ModelsAndBarsGrowAfterTheirDelays) {
  BoardLevel level;
  level.Start();
  Node& start = level.NodeAt(0, 0);
  Object& model = *level.World().Find("N01Model");
  EXPECT_EQ(model.GetTransform().LocalScale(), Vector3::Zero()) << "the model waits out its 1 s delay";
  // The first child bar is taken to be the one toward +x, so this test depends on bars being made
  // in the neighbours' direction order.
  std::vector<Object*> bars = BarsOf(start);
  ASSERT_EQ(bars.size(), 2u);
  // The bar toward N11 (+x) starts at N01, turned toward N11, borderWidth out from the node.
  Object& bar = *bars[0];
  EXPECT_EQ(bar.GetTransform().Position(), (Vector3{0.02f, 0, 0}));
  EXPECT_NEAR(bar.GetTransform().EulerAngles().y, 90, 1e-3);
  EXPECT_EQ(bar.Parent(), &start.GetObject());

  level.Host().RunSeconds(2);
  EXPECT_EQ(model.GetTransform().LocalScale(), (Vector3{10, 10, 10}));
  // The nodes are 2 apart and the bar leaves borderWidth, 0.02, free at each end, so its length is
  // 1.96.
  EXPECT_EQ(bar.GetTransform().LocalScale(), (Vector3{0.5f, 1, 2 - 2 * 0.02f}));
  // N4 is never revealed, so its model keeps the zero scale however long the board runs.
  EXPECT_EQ(level.World().Find("N4Model")->GetTransform().LocalScale(), Vector3::Zero());
}

// Revealing is tried again both on the node itself and through the board. The frames afterwards
// give any step that is spread over time the chance to add a second bar or link before the counts
// are compared.
TEST(BoardGraphTest, RevealingANodeAgainChangesNothing) {
  BoardLevel level;
  level.Start();
  Node& start = level.NodeAt(0, 0);
  const size_t barsBefore = BarsOf(start).size();
  start.InitNode();
  level.Board().InitBoard();
  level.Host().RunFrames(3);
  EXPECT_EQ(BarsOf(start).size(), barsBefore);
  EXPECT_EQ(start.LinkedNodes().size(), 2u);
}

TEST(BoardGraphTest, TheGoalMarkerGrowsOnTheGoalNodeToItsTemplateScale) {
  BoardLevel level;
  ASSERT_EQ(level.Board().GoalNode(), &level.NodeAt(6, 4));
  level.Start();
  Object* marker = nullptr;
  // The marker is looked for among the root objects by the start of its name, so it must have no
  // parent and its name may go on after "Goal".
  for (Object* root : level.World().ActiveScene().RootObjects()) {
    if (root->Name().rfind("Goal", 0) == 0) marker = root;
  }
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetTransform().Position(), (Vector3{6, 0, 4}));
  EXPECT_EQ(marker->Parent(), nullptr);
  // Strictly between 0 and 2 means the growth is under way but not finished. Two seconds later the
  // scale must equal the template's exactly.
  const float early = marker->GetTransform().LocalScale().x;
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 2);
  level.Host().RunSeconds(2);
  EXPECT_EQ(marker->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
}

// Two nodes two units apart along x, with something between them at x = 1.
struct PairCase {
  // Printed with each failed check, to tell which case it was.
  const char* what;
  bool withObstacle;  // the object carries an Obstacle
  int layer;          // the object's layer; the nodes test layer kObstacleLayer
  // The first node, A, is the one the test reveals. B can be revealed only through a link.
  bool firstHasTemplate;
  bool secondHasTemplate;
  bool linked;
};

class NodePairTest : public testing::TestWithParam<PairCase> {};

TEST_P(NodePairTest, LinksUnlessAnObstacleOnTheTestedLayersStandsBetween) {
  const PairCase& c = GetParam();
  // Types are registered and the state shared by the process is reset before the world is made, so
  // that no earlier test affects this one.
  fixtures::RegisterLevelTypes();
  fixtures::ResetProcessState();
  engine::World world;
  auto scene = world.NewScene("Pair");
  scene->CreateObject("Board").AddComponent<game::Board>();
  Object& bar = scene->CreateTemplate("Bar");
  bar.AddComponent<game::Link>();
  Node* nodes[2] = {};
  for (int i = 0; i < 2; ++i) {
    Object& object = scene->CreateObject(i == 0 ? "A" : "B");
    object.GetTransform().SetPosition({2.0f * i, 0, 0});
    nodes[i] = object.AddComponent<Node>();
    nodes[i]->obstacleLayer = engine::LayerMask::FromLayer(fixtures::kObstacleLayer);
    // A node without a template can make no bar of its own, so a link then depends on the other
    // end.
    if (i == 0 ? c.firstHasTemplate : c.secondHasTemplate) nodes[i]->linkPrefab.object = &bar;
  }
  Object& wall = scene->CreateObject("Wall");
  wall.GetTransform().SetPosition({1, 0, 0});
  wall.SetLayer(c.layer);
  // The box covers x from 0.75 to 1.25 and so crosses the line from A at 0 to B at 2 in every
  // case. What varies is whether it counts as an obstacle.
  wall.AddComponent<engine::BoxCollider>()->size = {0.5f, 1, 1};
  if (c.withObstacle) wall.AddComponent<game::Obstacle>();
  // The world owns the scene from here on. The raw pointers to the nodes and the template remain
  // in use, so the scene's objects must stay alive.
  world.ActivateScene(std::move(scene));
  engine::HeadlessHost host(world);
  host.RunFrames(1);

  // Only A is revealed by hand. B being initialized afterwards therefore proves that the reveal
  // passed between them.
  nodes[0]->InitNode();
  host.RunFrames(3);
  // Being neighbours depends on position alone, so it holds even where the obstacle prevents the
  // link.
  EXPECT_THAT(Names(nodes[0]->NeighborNodes()), testing::ElementsAre("B")) << c.what;
  EXPECT_EQ(nodes[0]->LinkedNodes().size(), c.linked ? 1u : 0u) << c.what;
  EXPECT_EQ(nodes[1]->LinkedNodes().size(), c.linked ? 1u : 0u) << c.what;
  EXPECT_EQ(nodes[1]->IsInitialized(), c.linked) << c.what;
}

// The first three cases show that blocking takes both an Obstacle component and the tested layer;
// either alone lets the link through. The last two show that a template on one end is enough,
// whichever end that is.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodePairTest,
    testing::Values(
        PairCase{"an obstacle on the tested layer", true, fixtures::kObstacleLayer, true, true, false},
        PairCase{"a plain object on the tested layer", false, fixtures::kObstacleLayer, true, true, true},
        PairCase{"an obstacle on another layer", true, 3, true, true, true},
        PairCase{"nothing in the way, no template on the far node", false, 3, true, false, true},
        PairCase{"no template on the revealing node: the neighbour links back", false, 3, false, true,
                 true}));

// The twin at (2.4, 0.3) rounds to (2, 0), where N11 already stands. Even asking at the twin's
// exact position gives N11, because the lookup compares rounded coordinates and not distances.
TEST(BoardLookupTest, TwoNodesOnOneCoordinateAnswerWithTheFirstInTheList) {
  BoardLevel level({.withEnemy = false, .customize = [](engine::Scene& scene, game::Board&) {
                      Object& twin = scene.CreateObject("Twin");
                      twin.GetTransform().SetPosition({2.4f, 0, 0.3f});
                      twin.AddComponent<Node>();
                    }});
  EXPECT_EQ(NameOf(level.Board().FindNodeAt({2, 0, 0})), "N11");
  EXPECT_EQ(NameOf(level.Board().FindNodeAt({2.4f, 0, 0.3f})), "N11");
}

TEST(BoardLookupTest, WhenTheFirstOfTwoNodesOnACoordinateIsGoneTheSecondAnswers) {
  BoardLevel level({.withEnemy = false, .customize = [](engine::Scene& scene, game::Board&) {
                      Object& twin = scene.CreateObject("Twin");
                      twin.GetTransform().SetPosition({2.4f, 0, 0.3f});
                      twin.AddComponent<Node>();
                    }});
  // Asking while both nodes exist comes first on purpose: an answer remembered from this lookup
  // must not outlive the node it names.
  ASSERT_EQ(NameOf(level.Board().FindNodeAt({2, 0, 0})), "N11");
  level.World().Destroy(level.Board().FindNodeAt({2, 0, 0})->GetObject());
  // The lookup is made a frame after Destroy, when the removal has taken effect.
  level.Host().RunFrames(1);
  EXPECT_EQ(NameOf(level.Board().FindNodeAt({2, 0, 0})), "Twin");
  EXPECT_EQ(level.Board().FindNodeAt({100, 0, 100}), nullptr);
}

// NeighborNodes and a search through the full list must agree in content and in order, since whole
// vectors are compared. A change to one has to be matched by the other.
TEST(BoardLookupTest, IndexedNeighboursAreThoseAScanOfEveryNodeFinds) {
  BoardLevel level({.withEnemy = false});
  level.Start();
  const game::Board& board = level.Board();
  // With no nodes the loop would pass without checking anything.
  ASSERT_FALSE(board.AllNodes().empty());
  for (const auto& node : board.AllNodes()) {
    EXPECT_EQ(Names(node->NeighborNodes()), Names(node->FindNeighbors(board.AllNodes())))
        << node->GetObject().Name();
  }
}

TEST(BoardLookupTest, ThePlayerNodeIsNoneWhileTheAgentMoves) {
  BoardLevel level({.withEnemy = false});
  level.Start();
  game::Board& board = level.Board();
  EXPECT_EQ(board.FindPlayerNode(), &level.NodeAt(0, 0));
  level.Swipe().Invoke(engine::Argument(std::string("Up")));
  level.Host().RunFrames(5);
  // The rest of the test means something only while the step is in progress, so it stops here if
  // five frames have not started the step or have already ended it.
  ASSERT_TRUE(level.Agent().isMoving);
  // FindPlayerNode works out the answer afresh, while PlayerNode returns the stored one, so the
  // two differ during a step.
  EXPECT_EQ(board.FindPlayerNode(), nullptr);
  EXPECT_EQ(board.PlayerNode(), &level.NodeAt(0, 0)) << "the last resolution stands until the step ends";
}

TEST(BoardLookupTest, SniperNodesAnswerOnceAndLockpickNodesEveryTime) {
  BoardLevel level({.withEnemy = false, .customize = [](engine::Scene& scene, game::Board& board) {
                      game::Node* above = fixtures::NodeNamed(scene, "N02");
                      game::Node* start = fixtures::NodeNamed(scene, "N01");
                      board.isSniperNodes = {above, start};
                      board.addLockpicksNodes = {above, start};
                    }});
  game::Board& board = level.Board();
  ASSERT_EQ(board.isSniperNodes.size(), 2u);
  level.Host().RunFrames(1);
  ASSERT_EQ(board.PlayerNode(), &level.NodeAt(0, 0));
  // The agent's first resolution already took the start node's lockpick and sniper node.
  EXPECT_THAT(Names(board.isSniperNodes), testing::ElementsAre("N02"));
  // The start node was used up in the first frame. It is put back so that the direct call below
  // has something to take.
  board.isSniperNodes.push_back(&level.NodeAt(0, 0));
  engine::SilentAudioBackend& silent = *level.World().Module<engine::Audio>().Silent();
  // Sounds from the first frame are dropped, so the count below covers only the direct calls. The
  // reference that follows shows later sounds without being fetched again.
  silent.ClearPlayed();
  const std::vector<engine::PlayedSound>& played = silent.Played();
  // The lockpick answer stays true although the first frame has used this node, and asking makes
  // no sound. The same call at the end of the test is true once more.
  EXPECT_TRUE(board.FindAddPickLocksNode());
  EXPECT_TRUE(played.empty());
  // The first call removes the node from the list and plays one pickup sound. The second finds no
  // entry for the agent's node, so it answers false, plays nothing and leaves N02 in place.
  EXPECT_TRUE(board.FindSniperNods());
  EXPECT_THAT(Names(board.isSniperNodes), testing::ElementsAre("N02"));
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].clip, "sounds/pickup.wav");
  EXPECT_TRUE(played[0].oneShot);
  EXPECT_FALSE(board.FindSniperNods());
  EXPECT_THAT(Names(board.isSniperNodes), testing::ElementsAre("N02"));
  EXPECT_EQ(played.size(), 1u) << "no sound the second time";
  EXPECT_TRUE(board.FindAddPickLocksNode());
}

TEST(BoardLookupTest, EnemiesOnANodeAreFoundDeadOrAlive) {
  // The fixture's own guard is kept here, so with the twin two enemies stand on (4, 2).
  BoardLevel level({.customize = [](engine::Scene& scene, game::Board&) {
    BoardLevel::AddGuard(scene, "Twin", 4, 2);
    BoardLevel::AddGuard(scene, "Far", 6, 0);
  }});
  level.Host().RunFrames(1);
  game::Board& board = level.Board();
  std::vector<game::EnemyManager*> found = board.FindEnemiesAt(&level.NodeAt(4, 2));
  ASSERT_EQ(found.size(), 2u);
  found[0]->Die();
  // Death does not take an enemy off its node. Callers that want only the living have to filter
  // the result themselves.
  EXPECT_EQ(board.FindEnemiesAt(&level.NodeAt(4, 2)).size(), 2u);
  EXPECT_EQ(board.FindEnemiesAt(&level.NodeAt(6, 0)).size(), 1u);
  EXPECT_TRUE(board.FindEnemiesAt(&level.NodeAt(0, 0)).empty());
}

TEST(BoardSetupTest, TheDoorListHoldsTheKeyGroupsThenTheLockDoors) {
  BoardLevel level({.withEnemy = false, .customize = [](engine::Scene& scene, game::Board& board) {
                      // The helper hands out a plain pointer. The door belongs to its object in
                      // the scene, so the board only refers to it.
                      auto door = [&scene](const char* name) {
                        return scene.CreateObject(name).AddComponent<game::DoorAnimation>();
                      };
                      // The fields are filled in a mixed order on purpose: the list must follow
                      // its own rule, key group one, key group two, lock one, lock two, and not
                      // the order of assignment.
                      board.myDoorQTETwo = door("LockTwo");
                      board.doorsKeyTwo = {door("KeyTwoA")};
                      board.doorsKeyOne = {door("KeyOneA"), door("KeyOneB")};
                      board.myDoorQTEOne = door("LockOne");
                    }});
  std::vector<std::string> names;
  for (const auto& door : level.Board().AllDoors()) names.push_back(door->GetObject().Name());
  EXPECT_THAT(names, testing::ElementsAre("KeyOneA", "KeyOneB", "KeyTwoA", "LockOne", "LockTwo"));
  level.Host().RunFrames(1);
  // After one frame the agent has all five doors as well: two from key group one, one from group
  // two and the two lock doors.
  EXPECT_EQ(level.Agent().allDoors.size(), 5u);
}

}  // namespace
