// The hint marker's walk along the level's solution path.
#include "game/aids/Hints.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/board/Node.h"

namespace game {

void Hints::HintStep() {
  const bool onPath = hintsIndex >= 0 && hintsIndex < static_cast<int>(hintNodes.size());
  if (onPath && sphere && hintNodes[hintsIndex]) {
    const engine::Vector3 target = hintNodes[hintsIndex]->GetTransform().Position();
    const engine::Vector3 from = sphere->GetTransform().Position();
    // The marker keeps its own height above the board.
    engine::MoveTo(*sphere, {target.x, from.y, target.z}, kStepSeconds, {.ease = engine::EaseType::OutExpo});
  }
  ++hintsIndex;
}

void Hints::RecordStep(Node* node) { hintTempNodes.emplace_back(node); }

}  // namespace game
