// A security camera: it turns through a cycle of headings, one heading per step, and watches one
// node for each; the board compares the agent's node with its watched nodes. Breaking it (the
// board does, when the terminal is solved) clears canRotate for good: it keeps its last rotation and watches nothing more.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/board/WatchingCamera.h"

namespace game {

class Board;
class Node;

class EnemyCamera : public WatchingCamera {
 public:
  Node* WatchedNode() const override;
  Node* NextWatchedNode() const override;
  // Clears canRotate and plays the model's "CameraBroke".
  void Break() override;
  // One step: take the next heading, watch its node, and name the node of the heading after it.
  void cameraStep();
  // catchNodeTwo becomes the watched node of the next heading.
  void SetCatchNodeTwo();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  static constexpr float kTurnTime = 1.0f;

  // Turns the camera to the Euler angles over kTurnTime, unless it already faces them.
  engine::Routine CameraRotate(engine::Vector3 target);
  // The watched node of heading index, or none when the level data gave fewer nodes.
  Node* WatchedNodeOf(int index) const;

  // Fields, in declared order.
 public:
  engine::Ref<Board> m_board;
  bool canRotate = false;
  std::vector<engine::Vector3> targets;         // the headings, as Euler angles in degrees
  std::vector<engine::Ref<Node>> targetsNodes;  // the watched node of each heading
  engine::Ref<Node> catchNode;                  // watched at the current heading
  engine::Ref<Node> catchNodeTwo;               // watched at the next heading
  int cameraCond = 0;                           // index of the next heading to take
  bool playerCatch = false;                     // kept for the level data
  engine::Ref<Node> myPlayerNode;
};

}  // namespace game
