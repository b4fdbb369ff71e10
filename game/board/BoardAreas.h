// The board areas as the board sees them: told the agent's node around every resolution. The aids'
// areas manager implements it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Node;

class BoardAreas : public engine::Component {
 public:
  // Told the agent's node by the board, before and after every resolution.
  virtual void CheckAreasManagerPlayerNode(Node* playerNode) = 0;
};

}  // namespace game
