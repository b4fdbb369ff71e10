// The agent's compass: its arrows, which of them show, and their pulse.
#include "game/aids/PlayerCompass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"
#include "game/board/Board.h"
#include "game/board/Node.h"

namespace game {

// Arrows are created hidden, in the order of Board::directions, so that index i means the same
// direction in every loop. Each update then waits for the agent's node to gain links and shows the
// arrows once; after that, visibility changes only through calls to ShowArrows. Each such call
// sets which arrows are active, returns them to their resting places and restarts their pulses.
void PlayerCompass::OnCreate() {
  m_board = GetWorld().FindComponent<Board>();
  SetupArrows();
}

void PlayerCompass::OnUpdate() {
  // Any completed ShowArrows call ends this wait, even one that hides, so arrows hidden for a step
  // are not shown again from here. The count check avoids a warning from ShowArrows on every
  // frame.
  if (m_shown || !m_board || m_arrows.size() != Board::directions.size()) return;
  const Node* p = m_board->PlayerNode();
  if (p != nullptr && !p->LinkedNodes().empty()) ShowArrows(true);
}

// Resets the world rotation, not the local one, which cancels whatever turn the parent passed on.
void PlayerCompass::OnAfterUpdate() { GetTransform().SetRotation(engine::Quaternion::Identity()); }

// Maps the board's y to the world's z and drops the length: a direction of (0, 2) becomes (0, 0,
// 1).
engine::Vector3 PlayerCompass::DirectionOf(size_t i) {
  const engine::Vector2 d = Board::directions[i].Normalized();
  return {d.x, 0, d.y};
}

engine::Vector3 PlayerCompass::RestingPlace(size_t i) const { return DirectionOf(i) * startDistance; }

void PlayerCompass::SetupArrows() {
  if (!arrowPrefab) {
    engine::Log::Warning("PLAYERCOMPASS SetupArrows ERROR: Missing arrow prefab!");
    return;
  }
  // The arrows are placed in the compass's own space, which the ring keeps unturned.
  GetTransform().SetRotation(engine::Quaternion::Identity());
  for (size_t i = 0; i < Board::directions.size(); ++i) {
    engine::Object* arrow = GetWorld().Instantiate(*arrowPrefab.Get(), &GetObject());
    // A failed arrow leaves the list short, and the count checks in OnUpdate and ShowArrows then
    // keep the ring hidden.
    if (arrow == nullptr) continue;
    engine::Transform& transform = arrow->GetTransform();
    transform.SetLocalPosition(RestingPlace(i));
    // Points the arrow's local z axis outward; MoveArrow relies on this to find the pulse
    // direction.
    transform.SetLocalRotation(engine::Quaternion::LookRotation(DirectionOf(i)));
    transform.SetLocalScale({scale, scale, scale});
    // Hidden until the agent's node is linked and the compass shows the ways open from it.
    arrow->SetActive(false);
    m_arrows.emplace_back(arrow);
  }
}

void PlayerCompass::ShowArrows(bool state) {
  if (!m_board) {
    engine::Log::Warning("PLAYERCOMPASS ShowArrows ERROR: no Board found!");
    return;
  }
  if (m_arrows.size() != Board::directions.size()) {
    engine::Log::Warning("PLAYERCOMPASS ShowArrows ERROR: no arrows found!");
    return;
  }
  // Set only after both guards, so a refused call does not count as shown.
  m_shown = true;
  if (const Node* p = m_board->PlayerNode()) {
    for (size_t i = 0; i < m_arrows.size(); ++i) {
      const Node* n = p->FindNeighborAt(p->NeighborNodes(), Board::directions[i]);
      // Every grid neighbour the node links to: a closed door on the link does not hide its arrow.
      const auto& linked = p->LinkedNodes();
      const bool shown = state && n != nullptr &&
                         std::any_of(linked.begin(), linked.end(),
                                     [n](const engine::Ref<Node>& link) { return link.Get() == n; });
      if (m_arrows[i]) m_arrows[i]->SetActive(shown);
    }
  }
  // The reset must precede the new pulse, because MoveBy is relative: an arrow caught at 0.4 would
  // otherwise pulse on from there instead of from its resting distance.
  ResetArrows();
  MoveArrows();
}

void PlayerCompass::ResetArrows() {
  for (size_t i = 0; i < m_arrows.size(); ++i) {
    engine::Object* arrow = m_arrows[i].Get();
    if (arrow == nullptr) continue;
    engine::StopTweens(*arrow);
    arrow->GetTransform().SetLocalPosition(RestingPlace(i));
  }
}

void PlayerCompass::MoveArrows() {
  for (const engine::Ref<engine::Object>& arrow : m_arrows) {
    if (arrow) MoveArrow(*arrow);
  }
}

void PlayerCompass::MoveArrow(engine::Object& arrowInstance) {
  const engine::Transform& transform = arrowInstance.GetTransform();
  const engine::Vector3 forward = transform.LocalRotation() * engine::Vector3{0, 0, 1};
  // The travel is the gap between the two distances: with the defaults, 0.25 outward from 0.25 to
  // 0.5 in one second. The offset is built from the local rotation, so it has to be applied in
  // local space.
  engine::MoveBy(arrowInstance, forward * (endDistance - startDistance), moveTime,
                 {.ease = easeType, .loop = engine::LoopType::Loop, .space = engine::TweenSpace::Local});
}

}  // namespace game
