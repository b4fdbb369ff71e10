// A security camera as the board sees it: the node it watches now, the node it watches next, and
// its breaking when the terminal is solved. The enemies' security camera implements it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Node;

class WatchingCamera : public engine::Component {
 public:
  // The node watched at the current heading, or none.
  virtual Node* WatchedNode() const = 0;
  // The node watched at the next heading, or none.
  virtual Node* NextWatchedNode() const = 0;
  // Stops the camera for good: it keeps its last rotation and shows itself broken.
  virtual void Break() = 0;
};

}  // namespace game
