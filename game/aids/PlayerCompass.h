// Arrows around the agent that point along its open links. Their behaviour comes with the
// compass's own work; for now it carries its fields and receives the mover's show and hide.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/tween/Ease.h"
#include "game/board/AgentCompass.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class Board;

class PlayerCompass : public AgentCompass {
 public:
  // Hidden (false) just before a step and shown (true) once the board has resolved it. Not built
  // yet: it does nothing.
  void ShowArrows(bool state) override;

  // Fields, in declared order.
  engine::Ref<Board> m_board;
  std::vector<engine::Ref<engine::Object>> m_arrows;
  engine::TemplateRef arrowPrefab;
  float scale = 1.0f;
  float startDistance = 0.25f;
  float endDistance = 0.5f;
  float moveTime = 1.0f;
  engine::EaseType easeType = engine::EaseType::InOutExpo;
};

}  // namespace game
