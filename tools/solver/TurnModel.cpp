// One turn of the game, rule by rule, in the order the game resolves them.
#include "tools/solver/TurnModel.h"

#include <algorithm>

namespace solver {
namespace {

std::uint8_t Byte(int node) { return node == kNoNode ? kNone : static_cast<std::uint8_t>(node); }
int NodeOf(std::uint8_t byte) { return byte == kNone ? kNoNode : byte; }
std::uint32_t Bit(size_t index) { return 1u << index; }

}  // namespace

SearchState TurnModel::Start() const {
  SearchState state;
  state.agent = Byte(m_level.Agent());
  const std::vector<DoorRules>& doors = m_level.Doors();
  for (size_t door = 0; door < doors.size(); ++door) {
    // A door that starts open still lists its nodes as restricted until it is first shut.
    if (doors[door].startsOpen)
      state.stickyDoors |= Bit(door);
    else
      state.closedDoors |= Bit(door);
  }
  state.timers = static_cast<std::uint8_t>((1u << m_level.Timers().size()) - 1);
  state.locks = static_cast<std::uint8_t>((1u << m_level.Locks().size()) - 1);
  state.rifles = static_cast<std::uint8_t>((1u << m_level.Rifles().size()) - 1);
  state.enemyCount = static_cast<std::uint8_t>(m_level.Enemies().size());
  for (size_t i = 0; i < m_level.Enemies().size(); ++i) {
    const EnemyRules& rules = m_level.Enemies()[i];
    EnemyState& enemy = state.enemies[i];
    enemy.node = Byte(rules.start);
    enemy.facing = static_cast<std::uint8_t>(rules.facing);
    enemy.Set(EnemyState::kAlive, true);
    enemy.Set(EnemyState::kSpinUp, rules.clockwise);
  }
  return state;
}

Move TurnModel::MoveFrom(const SearchState& state, int action) {
  Move move;
  move.action = static_cast<std::uint8_t>(action);
  move.inverted = state.Has(SearchState::kInverted);
  return move;
}

int TurnModel::ActionOfSwipe(const SearchState& state, int swipe) {
  if (state.Has(SearchState::kWaitNext)) return kWait;
  return state.Has(SearchState::kInverted) ? (swipe + 2) % 4 : swipe;
}

Outcome TurnModel::Play(const SearchState& state, int action, std::vector<Successor>& next,
                        LossCause& cause) const {
  next.clear();
  const bool waiting = state.Has(SearchState::kWaitNext);
  const int to = StepTarget(state, action);
  if (to == kNoNode) return Outcome::Refused;
  SearchState after = state;
  after.agent = Byte(to);
  after.Set(SearchState::kWaitNext, false);
  CheckAreas(after, NodeOf(state.agent), to);
  const Arrival arrival = ResolveNode(after, waiting);
  const Move move = MoveFrom(state, action);
  // On the goal the level is won: the agent still takes down a guard standing there, but the
  // enemies' turn the step started ends before any look, shot or move.
  if (to == m_level.Goal()) {
    CaptureAt(after, to);
    next.push_back({move, after});
    return Outcome::Won;
  }
  if (Catches(after, cause)) return Outcome::Lost;
  EnemiesAndCamerasMove(after, state.Has(SearchState::kMoved) ? NodeOf(state.agent) : kNoNode);
  CloseOpenedPanels(after, move, arrival, next);
  return next.empty() ? Outcome::Stuck : Outcome::Going;
}

int TurnModel::StepTarget(const SearchState& state, int action) const {
  const int from = NodeOf(state.agent);
  // While a timer holds the agent, every swipe is the wait and nothing else is.
  if (state.Has(SearchState::kWaitNext)) return action == kWait ? from : kNoNode;
  if (action == kWait) return kNoNode;
  const int to = m_level.LinkedToward(from, action);
  if (to == kNoNode) return kNoNode;
  const int door = m_level.DoorBetween(from, to);
  if (door >= 0 && (state.closedDoors & Bit(static_cast<size_t>(door))) != 0) return kNoNode;
  return to;
}

bool TurnModel::Catches(SearchState& state, LossCause& cause) const {
  // The marksmen look as the agent's move ends, before anyone is taken down.
  for (size_t sniper = 0; sniper < m_level.SniperLines().size(); ++sniper) {
    if (Shoots(state, static_cast<int>(sniper))) {
      cause = {LossCause::Kind::Shot, static_cast<int>(sniper)};
      return true;
    }
  }
  const int agent = NodeOf(state.agent);
  CaptureAt(state, agent);
  // Every living enemy looks first, all in the same frame; only then do they move.
  for (size_t i = 0; i < state.enemyCount; ++i) {
    if (Sees(state, static_cast<int>(i), agent)) {
      cause = {LossCause::Kind::Seen, static_cast<int>(i)};
      return true;
    }
  }
  return false;
}

void TurnModel::EnemiesAndCamerasMove(SearchState& state, int previousAgent) const {
  for (size_t i = 0; i < state.enemyCount; ++i) {
    EnemyState& enemy = state.enemies[i];
    if (enemy.Has(EnemyState::kAlive)) MoveEnemy(enemy, m_level.Enemies()[i], state, previousAgent);
  }
  for (size_t camera = 0; camera < m_level.Cameras().size() && !state.Has(SearchState::kCamerasBroken);
       ++camera) {
    const size_t headings = std::max<size_t>(m_level.Cameras()[camera].size(), 1);
    state.cameraSteps[camera] = static_cast<std::uint8_t>((state.cameraSteps[camera] + 1) % headings);
  }
  state.Set(SearchState::kMoved, true);
}

void TurnModel::CheckAreas(SearchState& state, int from, int to) const {
  // The board asks the areas twice as it resolves the agent's node: for the node it held until
  // then, and for the one the agent stands on now. A node outside every area leaves the controls.
  CheckArea(state, from);
  CheckArea(state, to);
}

void TurnModel::CheckArea(SearchState& state, int node) const {
  // A rifle not yet taken puts the camera over the board and the controls the right way round.
  for (size_t rifle = 0; rifle < m_level.Rifles().size(); ++rifle) {
    if (m_level.Rifles()[rifle] == node && (state.rifles & Bit(rifle)) != 0) {
      state.Set(SearchState::kInverted, false);
      return;
    }
  }
  const int area = m_level.AreaOf(node);
  if (area != 0) state.Set(SearchState::kInverted, m_level.AreaInverts(area));
}

TurnModel::Arrival TurnModel::ResolveNode(SearchState& state, bool waiting) const {
  const int agent = NodeOf(state.agent);
  Arrival arrival;
  // A key opens its doors every time the agent ends a move on it, also after a camera shut them.
  for (size_t group = 0; group < m_level.KeyNodes().size(); ++group) {
    if (m_level.KeyNodes()[group] == agent) OpenKeyGroup(state, static_cast<int>(group) + 1);
  }
  for (size_t i = 0; i < m_level.Briefcases().size(); ++i) {
    if (m_level.Briefcases()[i] == agent) state.cases |= static_cast<std::uint8_t>(Bit(i));
  }
  for (size_t camera = 0; camera < m_level.Cameras().size(); ++camera) {
    if (CameraTest(state, static_cast<int>(camera)) == agent) CloseKeyGroups(state);
  }
  if (std::find(m_level.Lockpicks().begin(), m_level.Lockpicks().end(), agent) != m_level.Lockpicks().end())
    state.Set(SearchState::kHasPick, true);
  for (size_t lock = 0; lock < m_level.Locks().size(); ++lock) {
    if (m_level.Locks()[lock].node == agent && (state.locks & Bit(lock)) != 0 &&
        state.Has(SearchState::kHasPick))
      arrival.lock = static_cast<int>(lock);
  }
  for (size_t timer = 0; timer < m_level.Timers().size(); ++timer) {
    if (m_level.Timers()[timer] != agent || (state.timers & Bit(timer)) == 0) continue;
    state.timers &= static_cast<std::uint8_t>(~Bit(timer));
    state.Set(SearchState::kWaitNext, true);
  }
  // The terminal opens its panel once a level, on the first move that ends on its node.
  if (agent == m_level.Terminal() && !state.Has(SearchState::kTerminalUsed)) {
    state.Set(SearchState::kTerminalUsed, true);
    arrival.terminal = true;
  }
  // A rifle counts on the first arrival only; a wait on its node raises no second panel.
  for (size_t rifle = 0; rifle < m_level.Rifles().size() && !waiting; ++rifle) {
    if (m_level.Rifles()[rifle] != agent || (state.rifles & Bit(rifle)) == 0) continue;
    state.rifles &= static_cast<std::uint8_t>(~Bit(rifle));
    arrival.rifle = true;
    break;
  }
  return arrival;
}

void TurnModel::OpenKeyGroup(SearchState& state, int group) const {
  for (size_t door = 0; door < m_level.Doors().size(); ++door) {
    if (m_level.Doors()[door].group == group) state.closedDoors &= ~Bit(door);
  }
}

void TurnModel::CloseKeyGroups(SearchState& state) const {
  // A camera's catch shuts every key door again; the lock doors stay as they are.
  for (size_t door = 0; door < m_level.Doors().size(); ++door) {
    if (m_level.Doors()[door].group == 0) continue;
    state.closedDoors |= Bit(door);
    state.stickyDoors &= ~Bit(door);
  }
}

int TurnModel::CameraTest(const SearchState& state, int camera) const {
  const std::vector<int>& watched = m_level.Cameras()[static_cast<size_t>(camera)];
  // A camera the terminal broke is tested no more.
  if (watched.empty() || state.Has(SearchState::kCamerasBroken)) return kNoNode;
  const size_t steps = state.cameraSteps[static_cast<size_t>(camera)];
  const bool stepped = state.Has(SearchState::kMoved);
  // The first camera tests the node it turns to next, which it has none of before its first step;
  // the second tests the node it watches now, its first one from the start.
  if (camera == 0) return stepped ? watched[steps] : kNoNode;
  return stepped ? watched[(steps + watched.size() - 1) % watched.size()] : watched[0];
}

bool TurnModel::IsRestricted(const SearchState& state, int node) const {
  const std::uint32_t listed = state.closedDoors | state.stickyDoors;
  for (size_t door = 0; door < m_level.Doors().size(); ++door) {
    if ((listed & Bit(door)) != 0 && m_level.DoorTouches(static_cast<int>(door), node)) return true;
  }
  return false;
}

bool TurnModel::Shoots(const SearchState& state, int sniper) const {
  const std::vector<int>& line = m_level.SniperLines()[static_cast<size_t>(sniper)];
  const int agent = NodeOf(state.agent);
  for (size_t i = 0; i < line.size(); ++i) {
    // Two restricted nodes in a row (a closed door across the line) cut the line at the first.
    if (IsRestricted(state, line[i]) && i + 1 < line.size() && IsRestricted(state, line[i + 1])) return false;
    if (line[i] != agent) continue;
    // The ray only reaches the agent on the marksman's own first node; a living enemy nearer the
    // post on the open line takes the shot for the agent.
    if (i == 0) return false;
    for (size_t nearer = 0; nearer < i; ++nearer) {
      for (size_t e = 0; e < state.enemyCount; ++e) {
        const EnemyState& enemy = state.enemies[e];
        if (enemy.Has(EnemyState::kAlive) && NodeOf(enemy.node) == line[nearer]) return false;
      }
    }
    return true;
  }
  return false;
}

void TurnModel::CaptureAt(SearchState& state, int node) const {
  for (size_t e = 0; e < state.enemyCount; ++e) {
    if (NodeOf(state.enemies[e].node) == node) state.enemies[e].Set(EnemyState::kAlive, false);
  }
}

std::vector<int> TurnModel::Watched(const SearchState& state, int enemy) const {
  std::vector<int> watched;
  ForEachWatched(state, enemy, [&watched](int node) {
    watched.push_back(node);
    return false;
  });
  return watched;
}

template <typename Visit>
void TurnModel::ForEachWatched(const SearchState& state, int enemyIndex, Visit&& visit) const {
  const EnemyState& enemy = state.enemies[static_cast<size_t>(enemyIndex)];
  const EnemyRules& rules = m_level.Enemies()[static_cast<size_t>(enemyIndex)];
  if (!enemy.Has(EnemyState::kAlive)) return;
  if (rules.movement == Movement::NewSpinner || rules.movement == Movement::NewSpinner360) {
    if (enemy.catchNode != kNone) visit(NodeOf(enemy.catchNode));
    return;
  }
  if (enemy.facing == kAskew) return;
  const int at = NodeOf(enemy.node);
  // An extra side with no linked node there blinds the guard altogether, also in front.
  const int sides[] = {rules.seesBack ? 2 : -1, rules.seesRight ? 1 : -1, rules.seesLeft ? 3 : -1};
  for (const int side : sides) {
    if (side >= 0 && m_level.LinkedToward(at, (enemy.facing + side) % 4) == kNoNode) return;
  }
  for (const int side : sides) {
    if (side >= 0 && visit(m_level.LinkedToward(at, (enemy.facing + side) % 4))) return;
  }
  const int front = m_level.LinkedToward(at, enemy.facing);
  if (front != kNoNode) visit(front);
}

bool TurnModel::Sees(const SearchState& state, int enemy, int agent) const {
  bool seen = false;
  ForEachWatched(state, enemy, [&](int node) {
    seen = node == agent;
    return seen;
  });
  return seen;
}

void TurnModel::MoveEnemy(EnemyState& enemy, const EnemyRules& rules, const SearchState& state,
                          int previousAgent) const {
  switch (rules.movement) {
    case Movement::Stationary:
      return;
    case Movement::Patrol:
      Patrol(enemy, state);
      return;
    case Movement::Spinner:
      enemy.facing = static_cast<std::uint8_t>((enemy.facing + 1) % 4);
      return;
    case Movement::LeftPatrol:
      LoopPatrol(enemy, rules, kLeft);
      return;
    case Movement::RightPatrol:
      LoopPatrol(enemy, rules, kRight);
      return;
    case Movement::NewSpinner:
      NewSpinner(enemy, rules);
      return;
    case Movement::NewSpinner360:
      NewSpinner360(enemy, rules);
      return;
    case Movement::Interceptor:
      Interceptor(enemy, state, previousAgent);
      return;
  }
}

void TurnModel::Patrol(EnemyState& enemy, const SearchState& state) const {
  // The walker steps ahead whatever door stands there; it turns back where the way beyond its new
  // node ends, is not linked or is shut by a door. A refused step leaves it facing the wall.
  const int start = NodeOf(enemy.node);
  const int ahead = m_level.LinkedToward(start, enemy.facing);
  if (ahead == kNoNode) return;
  enemy.node = Byte(ahead);
  const int beyond = m_level.NodeToward(start, enemy.facing, 2);
  const int door = m_level.DoorBetween(ahead, beyond);
  const bool shut = door >= 0 && (state.closedDoors & Bit(static_cast<size_t>(door))) != 0;
  if (beyond == kNoNode || !m_level.IsLinked(ahead, beyond) || shut)
    enemy.facing = static_cast<std::uint8_t>((enemy.facing + 2) % 4);
}

void TurnModel::LoopPatrol(EnemyState& enemy, const EnemyRules& rules, int side) const {
  // The loop walker steps ahead and turns into the branch on its side when one opens there.
  const int ahead = m_level.LinkedToward(NodeOf(enemy.node), enemy.facing);
  if (ahead == kNoNode) return;
  enemy.node = Byte(ahead);
  const int sideHeading = (enemy.facing + side) % 4;
  const int branch = m_level.LinkedToward(ahead, sideHeading);
  if (branch == kNoNode) return;
  if (std::find(rules.skipped.begin(), rules.skipped.end(), branch) != rules.skipped.end()) return;
  enemy.facing = static_cast<std::uint8_t>(sideHeading);
}

void TurnModel::FaceHeadingNode(EnemyState& enemy, const EnemyRules& rules) const {
  const int headingNodes[] = {rules.left, rules.front, rules.right, rules.back};
  if (enemy.spin > 3) return;
  const int node = headingNodes[enemy.spin];
  // A heading without a node, or one under the spinner itself, leaves it facing as it was.
  if (node == kNoNode || node == NodeOf(enemy.node)) return;
  enemy.facing = static_cast<std::uint8_t>(m_level.HeadingToward(NodeOf(enemy.node), node));
}

void TurnModel::NewSpinner(EnemyState& enemy, const EnemyRules& rules) const {
  // The sweep runs its heading index up to the last heading and back down again.
  int s = enemy.spin;
  bool up = enemy.Has(EnemyState::kSpinUp);
  if (up && s + 1 != rules.headings) {
    ++s;
  } else if (up) {
    up = false;
    --s;
  } else if (s == 1 && rules.left == kNoNode) {
    up = true;  // without a left node the sweep turns back at the front
    s = 2;
  } else if (s == 0) {
    up = true;
    s = 1;
  } else {
    --s;
  }
  enemy.spin = static_cast<std::uint8_t>(s);
  enemy.Set(EnemyState::kSpinUp, up);
  FaceHeadingNode(enemy, rules);
  // The node it watches next is not always the one it turned to: the game's sweep reads so.
  switch (s) {
    case 0:
    case 2:
      enemy.catchNode = Byte(rules.front);
      return;
    case 1:
      if (up)
        enemy.catchNode = Byte(rules.right != kNoNode ? rules.right : rules.left);
      else
        enemy.catchNode = Byte(rules.left != kNoNode ? rules.left : rules.right);
      return;
    case 3:
      if (rules.back != kNoNode) enemy.catchNode = Byte(rules.back);
      return;
    default:
      return;
  }
}

void TurnModel::NewSpinner360(EnemyState& enemy, const EnemyRules& rules) const {
  const bool up = enemy.Has(EnemyState::kSpinUp);
  const int last = rules.headings - 1;
  int s = enemy.spin;
  if (up)
    s = s == last ? 0 : s + 1;
  else
    s = s == 0 ? last : s - 1;
  enemy.spin = static_cast<std::uint8_t>(s);
  FaceHeadingNode(enemy, rules);
  const int upward[] = {rules.front, rules.right, rules.back, rules.left};
  const int downward[] = {rules.back, rules.left, rules.front, rules.right};
  if (s >= 0 && s <= 3) enemy.catchNode = Byte(up ? upward[s] : downward[s]);
}

void TurnModel::Interceptor(EnemyState& enemy, const SearchState& state, int previousAgent) const {
  const int start = NodeOf(enemy.node);
  const int facing = enemy.facing;
  const levelc::GridPoint startPoint = m_level.PointOf(start);
  const levelc::GridPoint step = facing == kAskew ? levelc::GridPoint{0, 0} : levelc::kClockwiseSteps[facing];
  const levelc::GridPoint aheadPoint{startPoint.column + step.column, startPoint.row + step.row};
  if (!enemy.Has(EnemyState::kAlerted)) {
    // It stands guard until the agent stands two nodes ahead of it, linked or not.
    const int agent = NodeOf(state.agent);
    if (facing != kAskew && agent != kNoNode && m_level.NodeToward(start, facing, 2) == agent)
      enemy.Set(EnemyState::kAlerted, true);
    return;
  }
  if (facing == kAskew) return;
  const int ahead = m_level.LinkedToward(start, facing);
  if (ahead != kNoNode) enemy.node = Byte(ahead);
  // Then it turns toward the side of the node it meant to reach where the agent stood a move ago.
  for (const int side : {(facing + 1) % 4, (facing + 3) % 4}) {
    const levelc::GridPoint sideStep = levelc::kClockwiseSteps[side];
    const int sideNode = m_level.NodeAt({aheadPoint.column + sideStep.column, aheadPoint.row + sideStep.row});
    if (sideNode == kNoNode || sideNode != previousAgent) continue;
    // Turned from a refused step, it faces a point between the grid's lines and is done.
    enemy.facing = static_cast<std::uint8_t>(ahead != kNoNode ? side : kAskew);
    return;
  }
}

void TurnModel::CloseOpenedPanels(const SearchState& state, Move move, const Arrival& arrival,
                                  std::vector<Successor>& next) const {
  if (!arrival.terminal) {
    CloseLockOrRifle(state, move, arrival, next);
    return;
  }
  // Solved, the terminal breaks every camera on the board for good; failed, it changes nothing.
  SearchState solved = state;
  solved.Set(SearchState::kCamerasBroken, true);
  solved.cameraSteps = {};
  Move solvedMove = move;
  solvedMove.terminal = 1;
  CloseLockOrRifle(solved, solvedMove, arrival, next);
  Move failedMove = move;
  failedMove.terminal = 0;
  CloseLockOrRifle(state, failedMove, arrival, next);
}

void TurnModel::CloseLockOrRifle(const SearchState& state, Move move, const Arrival& arrival,
                                 std::vector<Successor>& next) const {
  if (arrival.lock >= 0) {
    SearchState opened = state;
    opened.closedDoors &= ~Bit(static_cast<size_t>(m_level.Locks()[static_cast<size_t>(arrival.lock)].door));
    opened.locks &= static_cast<std::uint8_t>(~Bit(static_cast<size_t>(arrival.lock)));
    if (m_rules.secondLockShutsFirst) opened.locks &= static_cast<std::uint8_t>(~1u);
    Move won = move;
    won.lock = static_cast<std::int8_t>(arrival.lock);
    won.lockOpened = true;
    next.push_back({won, opened});
    // A failed minigame breaks every lockpick held; the door stays shut and the lock stays.
    SearchState failed = state;
    failed.Set(SearchState::kHasPick, false);
    Move lost = won;
    lost.lockOpened = false;
    next.push_back({lost, failed});
    return;
  }
  if (!arrival.rifle) {
    next.push_back({move, state});
    return;
  }
  // The sniper panel's buttons each fire once; the panel closes with the shot.
  for (size_t target = 0; target < m_level.Targets().size(); ++target) {
    if ((state.targetsUsed & Bit(target)) != 0) continue;
    SearchState shot = state;
    shot.targetsUsed |= static_cast<std::uint8_t>(Bit(target));
    CaptureAt(shot, m_level.Targets()[target]);
    Move fired = move;
    fired.target = static_cast<std::int8_t>(target);
    next.push_back({fired, shot});
  }
}

}  // namespace solver
