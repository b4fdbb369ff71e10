// The board areas: each numbered area picks the level camera's viewpoint and the agent's control
// inversion while the agent is in it; a sniper-rifle node toggles the camera's top view instead.
// Told the agent's node by the board around every resolution.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/board/BoardAreas.h"

namespace engine {
class Object;
}  // namespace engine

namespace game {

class Board;
class LevelViews;
class Node;
class PlayerInput;

class AreasManager : public BoardAreas {
 public:
  // Seconds after the level's start at which the areas' node sets are filled: by then every
  // volume has scanned its box.
  static constexpr float kFillSeconds = 0.5f;
  // The tags of the five areas' volumes, area one first.
  static constexpr const char* kAreaTags[] = {"AreaOne", "AreaTwo", "AreaThree", "AreaFour", "AreaFive"};

  // Told the agent's node by the board, before and after every resolution: a sniper-rifle node
  // toggles the top view, an area's node selects that area's viewpoint and inversion, any other
  // node changes nothing.
  void CheckAreasManagerPlayerNode(Node* playerNode) override;
  // Appends every node of the volumes that `myList` does not hold yet, volumes in order.
  static void GOtoAreas(const std::vector<engine::Ref<engine::Object>>& areasArray,
                        std::vector<engine::Ref<Node>>& myList);
  // Sets the agent's control inversion; for the level's own wiring.
  void CheckInversion(bool checker);
  // The number of the area (1 to 5) whose node set holds the node, 0 for none.
  int AreaOf(const Node* node) const;

  // Fields, in declared order.
  std::vector<engine::Ref<engine::Object>> allAreasOne;
  bool controlsInvertOne = false;
  std::vector<engine::Ref<engine::Object>> allAreasTwo;
  bool controlsInvertTwo = false;
  std::vector<engine::Ref<engine::Object>> allAreasThree;
  bool controlsInvertThree = false;
  std::vector<engine::Ref<engine::Object>> allAreasFour;
  bool controlsInvertFour = false;
  std::vector<engine::Ref<engine::Object>> allAreasFive;
  bool controlsInvertFive = false;
  std::vector<engine::Ref<Node>> nodesOne;
  std::vector<engine::Ref<Node>> nodesTwo;
  std::vector<engine::Ref<Node>> nodesThree;
  std::vector<engine::Ref<Node>> nodesFour;
  std::vector<engine::Ref<Node>> nodesFive;
  engine::Ref<Board> m_board;
  engine::Ref<engine::Object> m_cameraOrbit;  // carries the level camera rig
  engine::Ref<PlayerInput> m_playerInput;

 protected:
  // Finds its partners and the volumes of each tag, and fills the node sets half a second later.
  void OnFirstEnable() override;

 private:
  engine::Routine FillAreas();
  LevelViews* Views() const;
  void SelectArea(bool invert, int viewpoint);
};

}  // namespace game
