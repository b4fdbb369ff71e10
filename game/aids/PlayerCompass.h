// A ring of four arrows around the agent, one per board direction, showing the ways its node links
// on: hidden while the agent moves, pulsing outward once it has arrived. It is how a player sees
// that the turn is theirs. Sits on an object that travels with the agent.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "game/board/AgentCompass.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class Board;

class PlayerCompass : public AgentCompass {
 public:
  // Hidden (false) just before a step and shown (true) once the board has resolved it: then
  // exactly the arrows along the links of the agent's node show, each pulse restarted.
  void ShowArrows(bool state) override;
  // Makes the four arrows from the template, one per board direction.
  void SetupArrows();
  // Starts the arrow's endless pulse along its own forward axis.
  void MoveArrow(engine::Object& arrowInstance);
  void MoveArrows();
  // Stops every pulse and puts each arrow back at its resting place.
  void ResetArrows();
  // The unit direction of board direction i on the floor.
  static engine::Vector3 DirectionOf(size_t i);

  // Fields, in declared order.
  engine::Ref<Board> m_board;
  std::vector<engine::Ref<engine::Object>> m_arrows;
  engine::TemplateRef arrowPrefab;
  float scale = 1.0f;
  float startDistance = 0.25f;
  float endDistance = 0.5f;
  float moveTime = 1.0f;
  engine::EaseType easeType = engine::EaseType::InOutExpo;

 protected:
  void OnCreate() override;
  // The arrows wait hidden for the board's reveal to link the agent's node, then show: the
  // player sees the ways open from the level's first turn, not only after the first step.
  void OnUpdate() override;
  // The ring keeps the board's directions whichever way the agent turns.
  void OnAfterUpdate() override;

 private:
  engine::Vector3 RestingPlace(size_t i) const;

  bool m_shown = false;  // the mover has shown or hidden the arrows at least once
};

}  // namespace game
