// The runner's scenarios that play a solver's moves: one swipe every few seconds (turned round where
// an area inverts the controls), a lock panel's minigame won by calling the move that ends it or
// lost by a press while the pointer is off the green zone, the terminal's puzzle solved by its
// winning call or left to run out, a sniper panel button's shot called once the enemies have moved, and the
// level's state printed just before each next move. `sidestep-solve --scripts` writes a level's winning and
// losing scripts with it; the tests play solutions through the game with it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "tools/solver/SolverLevel.h"
#include "tools/solver/TurnModel.h"

namespace solver {

class SolutionScript {
 public:
  static constexpr double kFirstMove = 1.5;
  // A step with a shot (2 s), then every enemy's step and turn (2 s), then a panel's end: the model
  // ends a panel after the enemies' turn, so the script ends it once they are done.
  static constexpr double kMoveSpacing = 5.0;
  static constexpr double kPanelDelay = 4.2;
  static constexpr double kSnapshotDelay = 4.9;
  // After the move, the lock panel's pointer has left the green zone for the first time: a press
  // then misses and breaks the lockpick.
  static constexpr double kMissDelay = 1.7;

  // The terminal's panel closes a second after its result: a solved one's move waits that long
  // more, a failed one's the whole countdown too.
  static constexpr double kTerminalSolvedSeconds = 2.0;
  static constexpr double kTerminalFailedExtra = 3.0;

  // When each move's swipe comes, and after the last, when the next one would: every few seconds,
  // longer after a move whose terminal panel is still open.
  static std::vector<double> MoveTimes(const std::vector<Move>& moves, const SolverLevel* level = nullptr);
  // The scenario that plays the moves in the scene. A timer's wait is spent by a swipe toward a
  // side of the timer's node with no link, when the level is given and the node has one: the game
  // plays a swipe that outlives the wait as a step of its own, and that step is then refused.
  static engine::Value Of(const std::string& scene, const std::vector<Move>& moves,
                          const SolverLevel* level = nullptr);
  // The loss a losing script shows: the win's moves up to the first position from which one step
  // loses at once, then that step; when no position of the win has one, the shortest play that
  // loses at all; none when nothing loses within `maxStates` positions.
  static std::optional<std::vector<Move>> Loss(const SolverLevel& level, const std::vector<Move>& win,
                                               size_t maxStates = 200000);

 private:
  static std::optional<std::vector<Move>> LossBeside(const TurnModel& model, const std::vector<Move>& win);
  static std::optional<std::vector<Move>> ShortestLoss(const TurnModel& model, size_t maxStates);
  // The swipe that spends a wait on the node: toward its first side with no link, else up.
  static const char* WaitSwipe(const SolverLevel* level, int node, bool inverted);
  // The seconds a move's panel keeps the agent's input beyond the usual spacing.
  static double PanelSeconds(const Move& move, const SolverLevel* level);
};

}  // namespace solver
