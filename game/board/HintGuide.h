// The level's hint as the board sees it: whether the marker is walking the solution path, its step
// on each resolution of the agent's node, and the editor's recording of a path. The aids' hints
// implement it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Node;

class HintGuide : public engine::Component {
 public:
  // Whether the player has the hint shown, so the marker steps with the agent.
  virtual bool IsShowing() const = 0;
  // Moves the marker on to the next node of the path.
  virtual void HintStep() = 0;
  // Adds the agent's new node to the path being recorded in the editor.
  virtual void RecordStep(Node* node) = 0;
};

}  // namespace game
