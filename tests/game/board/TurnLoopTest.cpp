// The level's phases and the alternation of turns: start-up, input after the delay, enemies'
// turns, take-downs, a catch that loses the level, and the win on the goal node.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/fixtures/BoardLevel.h"

namespace {

using engine::Log;
using engine::Vector3;
using fixtures::BoardLevel;
using game::Turn;
using testing::ElementsAre;

// Counts the raises of an event and remembers the game time of the last one.
struct EventProbe {
  // The listener holds the probe's own address and a reference to the world. A probe must
  // therefore stay where it was made, neither copied nor moved, and the event must not be raised
  // once the probe is gone.
  explicit EventProbe(engine::Event& event, const engine::World& world) {
    event.AddListener([this, &world](const engine::Argument&) {
      ++raised;
      lastTime = world.GetTime().GameTime();
      lastFrame = world.GetTime().FrameCount();
    });
  }
  int raised = 0;
  // No game time is below zero, so -1 tells "never raised" apart from a raise at time 0.
  double lastTime = -1;
  uint64_t lastFrame = 0;
};

// Compares the whole text and returns the earliest match, or null when nothing matches; tests use
// the null to show that a line was not logged. The pointer is no copy of the line, so read it
// before running further frames.
const engine::LogLine* FindLine(const std::string& text) {
  for (const engine::LogLine& line : Log::Lines()) {
    if (line.text == text) return &line;
  }
  return nullptr;
}

// Shows that a line logged once is not logged again by later frames, which FindLine cannot tell
// because it stops at the first match.
int CountLogged(const std::string& text) {
  int count = 0;
  for (const engine::LogLine& line : Log::Lines()) count += line.text == text ? 1 : 0;
  return count;
}

// The condition is checked before each frame, so one that already holds runs no frame at all, and
// once more after the last, so one that comes true in the final frame still counts. The frame
// limit turns a condition that never comes true into a failed assertion instead of an endless
// loop.
bool RunUntil(BoardLevel& level, const std::function<bool()>& done, int maxFrames = 1200) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    level.Host().RunFrames(1);
  }
  return done();
}

TEST(TurnLoopTest, ThePhasesRunInOrderAndInputComesOnWithThePlayPhase) {
  BoardLevel level;
  game::GameManager& manager = level.GameManager();
  // The probes have to be attached before the first frame runs, because setupEvent is raised
  // within it.
  EventProbe setup(manager.setupEvent, level.World());
  EventProbe started(manager.startLevelEvent, level.World());
  EventProbe playing(manager.playLevelEvent, level.World());

  level.Host().RunFrames(1);
  // The whole log is compared in order, so an extra or repeated line fails the test as surely as a
  // missing one.
  EXPECT_THAT(Log::Texts(), ElementsAre("LOAD_PREFS", "SETUP LEVEL", "START LEVEL"));
  EXPECT_EQ(setup.raised, 1);
  EXPECT_FALSE(level.Input().InputEnabled()) << "the start phase switches the agent's input off";

  // Nothing goes on until the level controls say the level has started.
  level.Host().RunSeconds(3);
  EXPECT_EQ(started.raised, 0);
  EXPECT_FALSE(manager.IsGamePlaying());

  manager.PlayLevel();
  level.Host().RunFrames(1);
  EXPECT_THAT(Log::Texts(), ElementsAre("LOAD_PREFS", "SETUP LEVEL", "START LEVEL", "PLAY LEVEL"));
  EXPECT_EQ(started.raised, 1);
  EXPECT_TRUE(manager.IsGamePlaying());
  // With no delay the input comes on in the very frame of "PLAY LEVEL".
  EXPECT_TRUE(level.Input().InputEnabled());
  EXPECT_EQ(playing.raised, 1);
  EXPECT_EQ(playing.lastFrame, FindLine("PLAY LEVEL")->frame);
  EXPECT_EQ(manager.CurrentTurn(), Turn::Player);
}

TEST(TurnLoopTest, TheLevelsDelayHoldsTheInputBackInScaledSeconds) {
  BoardLevel level({.delay = 1.0f});
  EventProbe playing(level.GameManager().playLevelEvent, level.World());
  level.Host().RunFrames(1);
  level.GameManager().PlayLevel();
  level.Host().RunFrames(1);
  // The delay is measured from the game time logged with "PLAY LEVEL", not from the start of the
  // test, so the frames before it do not blur the result.
  const double playStart = FindLine("PLAY LEVEL")->gameTime;
  // 0.9 s is still short of the one-second delay; the further 0.15 s below brings the total to
  // 1.05 s, just past it.
  level.Host().RunSeconds(0.9);
  EXPECT_FALSE(level.Input().InputEnabled());
  EXPECT_EQ(playing.raised, 0);
  level.Host().RunSeconds(0.15);
  EXPECT_TRUE(level.Input().InputEnabled());
  EXPECT_EQ(playing.raised, 1);
  // A delay can only end on a frame, so the event may come up to one frame of 1/60 s off the full
  // second; 1e-6 absorbs rounding.
  EXPECT_NEAR(playing.lastTime - playStart, 1.0, 1.0 / 60 + 1e-6);
}

TEST(TurnLoopTest, WithoutAnAgentOrABoardTheLevelNeverRuns) {
  // The level is put together by hand because BoardLevel would bring an agent. A board and a
  // manager are present and only the agent is absent, which is enough for the warning.
  fixtures::RegisterLevelTypes();
  fixtures::ResetProcessState();
  engine::World world;
  auto scene = world.NewScene("Empty");
  scene->CreateObject("Board").AddComponent<game::Board>();
  scene->CreateObject("GameManager").AddComponent<game::GameManager>();
  world.ActivateScene(std::move(scene));
  engine::HeadlessHost(world).RunFrames(5);
  // One line after five frames means two things: the warning is not repeated each frame, and no
  // phase has logged its own line.
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(Log::Lines()[0].text, "GAMEMANAGER Error: no player or board found!");
}

TEST(TurnLoopTest, WithNoEnemiesTheTurnStaysWithTheAgent) {
  BoardLevel level({.withEnemy = false});
  level.Start();
  ASSERT_TRUE(level.Play("Up"));
  EXPECT_EQ(level.GameManager().CurrentTurn(), Turn::Player);
  EXPECT_TRUE(level.AgentTurns().IsTurnComplete()) << "no enemy turn clears it, and none is needed";
  // The second move matters: it shows that the agent can act again although its turn still counts
  // as complete. Up and Right from (0, 0, 0), two units each, end at (2, 0, 2).
  ASSERT_TRUE(level.Play("Right"));
  EXPECT_EQ(level.AgentPosition(), (Vector3{2, 0, 2}));
  EXPECT_EQ(level.Board().moveCounts, 2);
}

TEST(TurnLoopTest, AStandingGuardTakesItsTurnAfterTheAgentAndHandsItBack) {
  BoardLevel level;
  level.Start();
  game::EnemyManager& guard = *level.Enemy();
  std::vector<Turn> turnAtArrival;
  // This listener runs after the level's own ones, so it sees the turn as it stands once the
  // agent's turn manager has handed it over.
  level.Agent().finishMovementEvent.AddListener(
      [&](const engine::Argument&) { turnAtArrival.push_back(level.GameManager().CurrentTurn()); });

  ASSERT_TRUE(level.Play("Up"));
  // The agent's end of move hands the turn to the enemies at once; the guard looks, waits a
  // frame, stands still, and the turn comes back.
  EXPECT_THAT(turnAtArrival, ElementsAre(Turn::Enemy));
  // The guard's turn stays marked complete while the agent's mark is cleared when the turn comes
  // back. Without enemies that clearing does not happen, as the test before this one shows.
  EXPECT_TRUE(guard.IsTurnComplete());
  EXPECT_FALSE(level.AgentTurns().IsTurnComplete());
  EXPECT_EQ(guard.GetTransform().Position(), (Vector3{4, 0, 2}));
  EXPECT_EQ(guard.GetEnemyMover()->CurrentNode(), &level.NodeAt(4, 2));
}

TEST(TurnLoopTest, TheAgentShootsAGuardOnItsTargetBeforeSteppingAndTheGuardDiesFirst) {
  // The agent starts one step left of the guard, which stands at (4, 0, 2), so a "Right" has the
  // guard's node as its target.
  BoardLevel level({.agentStart = {2, 0, 2}});
  level.Start();
  game::EnemyManager& guard = *level.Enemy();
  engine::Animator& guardAnimator = *guard.GetEnemyMover()->animPolice;
  engine::Animator& agentAnimator = *level.Agent().animPolice;
  EventProbe died(guard.deathEvent, level.World());

  // The swipe is raised directly because the checks below look into the middle of the move,
  // whereas level.Play carries a move through.
  level.Swipe().Invoke(engine::Argument(std::string("Right")));
  level.Host().RunFrames(1);
  EXPECT_TRUE(level.Agent().isShooting);
  EXPECT_TRUE(agentAnimator.IsTriggerSet("IsShoot"));
  // With the frame already run this is about 0.47 s, just inside the half-second shot; the 0.1 s
  // further down takes it past the end.
  level.Host().RunSeconds(0.45);
  EXPECT_EQ(level.AgentPosition(), (Vector3{2, 0, 2})) << "the agent does not move while it shoots";
  EXPECT_FALSE(guardAnimator.IsTriggerSet("IsDead"));
  level.Host().RunSeconds(0.1);
  EXPECT_FALSE(level.Agent().isShooting);
  // The two signs of death come apart here: the animation trigger is set as the shot ends, but
  // IsDead() turns true only after the agent has made its step.
  EXPECT_TRUE(guardAnimator.IsTriggerSet("IsDead"));
  EXPECT_FALSE(guard.IsDead()) << "the guard dies when the step has ended";

  ASSERT_TRUE(RunUntil(level, [&] { return level.IsAgentTurn(); }));
  EXPECT_EQ(level.AgentPosition(), (Vector3{4, 0, 2}));
  EXPECT_TRUE(guard.IsDead());
  EXPECT_EQ(died.raised, 1);
  // It was the last enemy: no enemy turn, the agent moves on at once.
  EXPECT_EQ(level.GameManager().CurrentTurn(), Turn::Player);
  ASSERT_TRUE(level.Play("Up"));
  EXPECT_EQ(level.AgentPosition(), (Vector3{4, 0, 4}));
}

TEST(TurnLoopTest, TwoGuardsOnTheAgentsTargetAreBothShotAndBothDie) {
  // The twin goes on the node where the level's own guard already stands, so a single step has two
  // targets.
  BoardLevel level({.agentStart = {2, 0, 2}, .customize = [](engine::Scene& scene, game::Board&) {
                      BoardLevel::AddGuard(scene, "Twin", 4, 2);
                    }});
  level.Start();
  std::vector<game::EnemyManager*> guards = level.World().FindComponents<game::EnemyManager>();
  ASSERT_EQ(guards.size(), 2u);
  level.Swipe().Invoke(engine::Argument(std::string("Right")));
  // Two shots of half a second each come before the step.
  level.Host().RunSeconds(0.95);
  // 0.95 s tells one shot from two: after a single shot the agent would have set off at 0.5 s and
  // could not still be exactly on its starting node.
  EXPECT_EQ(level.AgentPosition(), (Vector3{2, 0, 2}));
  ASSERT_TRUE(RunUntil(level, [&] { return level.IsAgentTurn(); }));
  EXPECT_EQ(level.AgentPosition(), (Vector3{4, 0, 2}));
  EXPECT_TRUE(guards[0]->IsDead());
  EXPECT_TRUE(guards[1]->IsDead());
  EXPECT_EQ(level.GameManager().CurrentTurn(), Turn::Player);
}

TEST(TurnLoopTest, AGuardThatSeesTheAgentLosesTheLevelAndKeepsTheTurn) {
  BoardLevel level;
  level.Start();
  game::EnemyManager& guard = *level.Enemy();
  // The catch is forced through the sensor's field, so the outcome does not depend on where the
  // guard faces. ASSERT ends the test if the field cannot be set, since everything below waits for
  // that catch.
  ASSERT_EQ(
      fixtures::SetFieldValue(*guard.GetObject().GetComponent<game::EnemySensor>(), "m_foundPlayer", true),
      "");
  EventProbe lost(level.GameManager().loseLevelEvent, level.World());
  // Negative means the move has not ended yet; the RunUntil below waits for a real game time to
  // replace it.
  double caughtAt = -1;
  level.Agent().finishMovementEvent.AddListener(
      [&](const engine::Argument&) { caughtAt = level.World().GetTime().GameTime(); });

  level.Swipe().Invoke(engine::Argument(std::string("Up")));
  ASSERT_TRUE(RunUntil(level, [&] { return caughtAt >= 0; }));
  // Two frames are enough for the guard's look, which comes one frame after the move, and far too
  // few for the loss event 1.5 s later. The checks that follow fall in that gap, where the loss is
  // known but not yet announced.
  level.Host().RunFrames(2);
  EXPECT_TRUE(level.World().Find("GuardAlarm")->ActiveSelf()) << "the catching guard's alarm comes on";
  EXPECT_EQ(level.GameManager().CurrentTurn(), Turn::Enemy);
  EXPECT_EQ(lost.raised, 0);
  EXPECT_TRUE(level.GameManager().HasLost()) << "the loss is known from the catch on";

  // Covers both waits in a row, 1.5 s to the loss event and 2 s more to the log line, 3.5 s
  // together, with room for the odd frames.
  level.Host().RunSeconds(4);
  EXPECT_EQ(lost.raised, 1);
  // The look comes one frame after the agent's move ends; the loss event 1.5 s after the look.
  EXPECT_NEAR(lost.lastTime - caughtAt, 1.5 + 1.0 / 60, 1.0 / 60 + 1e-6);
  const engine::LogLine* lose = FindLine("LOSE! =============================");
  ASSERT_NE(lose, nullptr);
  EXPECT_NEAR(lose->gameTime - lost.lastTime, 2.0, 1.0 / 60 + 1e-6);
  EXPECT_EQ(CountLogged("LOSE! ============================="), 1);

  // The guard never moved, the play phase goes on, and the agent never gets the turn back.
  EXPECT_EQ(guard.GetTransform().Position(), (Vector3{4, 0, 2}));
  // A lost level does not pass through the end phase; only a win logs "END LEVEL".
  EXPECT_EQ(FindLine("END LEVEL"), nullptr);
  EXPECT_TRUE(level.GameManager().IsGamePlaying());
  EXPECT_TRUE(level.GameManager().HasLost()) << "and stays known after the play phase's next frames";
  // The count is taken after the loss, so an equal count later shows that the swipe was not
  // accepted as a move.
  const int moves = level.Board().moveCounts;
  level.Swipe().Invoke(engine::Argument(std::string("Right")));
  level.Host().RunSeconds(1);
  EXPECT_EQ(level.Board().moveCounts, moves);
  EXPECT_EQ(level.AgentPosition(), (Vector3{0, 0, 2}));
  EXPECT_EQ(level.GameManager().CurrentTurn(), Turn::Enemy);
}

TEST(TurnLoopTest, TheAgentsDeathEventPlaysItsDeathAnimation) {
  BoardLevel level;
  level.Start();
  EventProbe death(level.AgentTurns().deathEvent, level.World());
  // Die is called with no guard involved, which limits the test to the link between the turn
  // manager's event and the agent's animator.
  level.AgentTurns().Die();
  EXPECT_EQ(death.raised, 1);
  EXPECT_TRUE(level.Agent().animPolice->IsTriggerSet("IsDead"));
}

TEST(TurnLoopTest, ReachingTheGoalWinsTheLevelInTheNextFrame) {
  BoardLevel level({.customize = [](engine::Scene& scene, game::Board& board) {
    // Chosen to differ from the five moves made below, so that finalMoveCounts could not pass by
    // picking up this figure.
    board.statsMoveCounts = 42;
    // The guard looks away from the agent's way along the top row.
    for (engine::Object* root : scene.RootObjects()) {
      if (root->Name() == "Guard") root->GetTransform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    }
  }});
  level.Start();
  EventProbe ended(level.GameManager().endLevelEvent, level.World());
  // Zero stands for "not arrived"; the listener fills it in only for the move that ends on the
  // goal node and ignores the four before it.
  uint64_t arrivalFrame = 0;
  level.Agent().finishMovementEvent.AddListener([&](const engine::Argument&) {
    if (level.Board().PlayerNode() == level.Board().GoalNode())
      arrivalFrame = level.World().GetTime().FrameCount();
  });

  // The way goes (0, 2), (0, 4), (2, 4), (4, 4), which stops one node short of the goal at (6, 4),
  // so the level must not have ended yet.
  for (const char* direction : {"Up", "Up", "Right", "Right"})
    ASSERT_TRUE(level.Play(direction)) << direction;
  EXPECT_EQ(ended.raised, 0);
  ASSERT_TRUE(level.Play("Right"));
  ASSERT_NE(arrivalFrame, 0u);
  EXPECT_EQ(level.AgentPosition(), (Vector3{6, 0, 4}));

  const engine::LogLine* end = FindLine("END LEVEL");
  ASSERT_NE(end, nullptr);
  // The arrival itself does not end the level: the play phase notices it one frame later, so an
  // arrival in frame 200 would log "END LEVEL" in frame 201.
  EXPECT_EQ(end->frame, arrivalFrame + 1);
  EXPECT_EQ(ended.raised, 1);
  EXPECT_FALSE(level.Input().InputEnabled());
  EXPECT_EQ(level.Board().statsIsLvlCompete, 1);
  EXPECT_EQ(level.Board().finalMoveCounts, 5) << "the moves made, not the level data's own figure";
  EXPECT_EQ(level.Board().moveCounts, 5);
  EXPECT_THAT(Log::Texts(), ElementsAre("LOAD_PREFS", "SETUP LEVEL", "START LEVEL", "PLAY LEVEL", "Up", "Up",
                                        "Right", "Right", "Right", "END LEVEL"));

  // Input stays off after the win; the level data ends the end phase.
  level.Swipe().Invoke(engine::Argument(std::string("Down")));
  level.Host().RunSeconds(1);
  EXPECT_EQ(level.AgentPosition(), (Vector3{6, 0, 4}));
  // Lets the end phase finish; the frames after it show that the phase is not entered a second
  // time.
  level.GameManager().HasLevelFinished(true);
  level.Host().RunFrames(2);
  EXPECT_EQ(CountLogged("END LEVEL"), 1);
}

TEST(TurnLoopTest, AGuardWatchingTheGoalDoesNotCatchTheAgentThatReachedIt) {
  // The guard stands below the goal, facing it: the agent's last step starts the guard's turn,
  // whose look finds the agent on the goal. The level is won, and only won.
  BoardLevel level({.customize = [](engine::Scene& scene, game::Board&) {
    for (engine::Object* root : scene.RootObjects()) {
      // Moved one node to the right of its usual place at (4, 0, 2), directly below the goal at
      // (6, 0, 4).
      if (root->Name() == "Guard") root->GetTransform().SetPosition({6, 0, 2});
    }
  }});
  level.Start();
  EventProbe ended(level.GameManager().endLevelEvent, level.World());
  EventProbe lost(level.GameManager().loseLevelEvent, level.World());
  EventProbe death(level.AgentTurns().deathEvent, level.World());
  for (const char* direction : {"Up", "Up", "Right", "Right", "Right"})
    ASSERT_TRUE(level.Play(direction)) << direction;
  // A loss takes about 3.5 s from the catch to its log line, so four seconds would bring out a
  // late one.
  level.Host().RunSeconds(4);
  EXPECT_EQ(level.AgentPosition(), (Vector3{6, 0, 4}));
  EXPECT_EQ(ended.raised, 1);
  EXPECT_EQ(lost.raised, 0);
  EXPECT_EQ(death.raised, 0);
  EXPECT_FALSE(level.GameManager().HasLost());
  EXPECT_EQ(FindLine("LOSE! ============================="), nullptr);
}

TEST(TurnLoopTest, TimerModeSpendsOneSingleAxisInputAsAWaitInPlace) {
  BoardLevel level;
  level.Start();
  game::Board& board = level.Board();
  // A timer above zero changes what an input does: it is used up as a wait instead of a step.
  board.timerValue = 1;
  engine::World& world = level.World();
  int finished = 0;
  level.Agent().finishMovementEvent.AddListener([&](const engine::Argument&) { ++finished; });

  // Paused, no fixed step clears the axes: an earlier "Right" and a new "Up" make both non-zero.
  world.GetTime().SetTimeScale(0);
  level.Host().RunFrames(1);
  level.Input().MyTestFromCodeTwo("Right");
  // Takes the "Right" in before "Up" is given, so that both axes hold a value when the frames run.
  level.Input().GetKeyInput();
  level.Input().MyTestFromCodeTwo("Up");
  level.Host().RunFrames(3);
  EXPECT_EQ(board.timerValue, 1) << "an input on both axes is ignored";
  EXPECT_EQ(board.moveCounts, 0);
  EXPECT_EQ(finished, 0);

  // Running again, the fixed step clears the axes and "Up" alone is spent as the wait.
  world.GetTime().SetTimeScale(1);
  // Ten frames instead of the default limit: the wait has to be spent almost at once, and a slow
  // response should fail.
  ASSERT_TRUE(RunUntil(
      level, [&] { return finished == 1; }, 10));
  EXPECT_EQ(board.timerValue, 0);
  // A wait is counted as a move and raises finishMovementEvent like one, yet position and node
  // stay as they were.
  EXPECT_EQ(board.moveCounts, 1);
  EXPECT_EQ(level.AgentPosition(), Vector3::Zero());
  EXPECT_EQ(board.PlayerNode(), &level.NodeAt(0, 0));
  EXPECT_EQ(level.GameManager().CurrentTurn(), Turn::Enemy) << "the wait ends the agent's turn like a step";
}

TEST(TurnLoopTest, AnEnemyTurnThatStartsAfterTheLossEndsWithoutFinishing) {
  BoardLevel level;
  level.Start();
  game::GameManager& manager = level.GameManager();
  // A loss raised as the agent's move ends, before the agent's turn manager hands the turn over.
  auto& bindings = level.Agent().finishMovementEvent.Bindings();
  // The place at the front is essential: appended at the end, LoseLevel would run after the turn
  // had been handed over, and the enemy turn would start before the loss.
  bindings.insert(bindings.begin(), {engine::Ref<engine::Component>(&manager), "LoseLevel", {}, false});
  // Play fails because the turn does not return to the agent: the guard's turn breaks off without
  // being marked complete. The step itself was made and counted.
  ASSERT_FALSE(level.Play("Up"));
  EXPECT_EQ(manager.CurrentTurn(), Turn::Enemy);
  EXPECT_FALSE(level.Enemy()->IsTurnComplete());
  EXPECT_EQ(level.Board().moveCounts, 1);
}

TEST(TurnLoopTest, AnEnemyThatNoLongerExistsTakesNoTurn) {
  BoardLevel level;
  level.Start();
  level.World().Destroy(level.Enemy()->GetObject());
  // Gives the destruction a frame to take effect before the agent's move makes the manager look
  // for enemies.
  level.Host().RunFrames(1);
  ASSERT_TRUE(level.Play("Up"));
  EXPECT_EQ(level.GameManager().CurrentTurn(), Turn::Player);
  // A second move shows that the loop is not left waiting for the enemy that was removed.
  ASSERT_TRUE(level.Play("Right"));
  EXPECT_EQ(level.AgentPosition(), (Vector3{2, 0, 2}));
}

TEST(TurnLoopTest, AnAgentOnNoNodeCapturesNoEnemyThatIsOnNoNodeEither) {
  // Nodes lie two units apart, so (1, 0, 1) falls between them and the agent has no node; the
  // stray guard at (11, 11) is off the board. The timer lets the agent end a turn without a step.
  BoardLevel level({.agentStart = {1, 0, 1}, .customize = [](engine::Scene& scene, game::Board& board) {
                      board.timerValue = 1;
                      BoardLevel::AddGuard(scene, "Stray", 11, 11);
                    }});
  level.Start();
  // The test means nothing unless the agent's node is null: the case to rule out is a null node
  // matching the stray guard's null node, which would count as standing on the same spot.
  ASSERT_EQ(level.Board().PlayerNode(), nullptr);
  level.Swipe().Invoke(engine::Argument(std::string("Up")));
  level.Host().RunFrames(3);
  EXPECT_EQ(level.Board().timerValue, 0) << "the input was spent as a wait in place";
  for (game::EnemyManager* enemy : level.World().FindComponents<game::EnemyManager>()) {
    EXPECT_FALSE(enemy->IsDead()) << enemy->GetObject().Name();
  }
}

}  // namespace
