// The viewer's scene, built in code: a board of node discs and links with every piece model on
// it, one camera, the key light and fog, a label on an interface canvas, and the places a test
// looks at.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class World;
class Object;
}  // namespace engine

namespace viewer {

// A piece of the showcase and where it stands.
struct ShowcasePiece {
  std::string name;  // the object's name, also its model's
  engine::Vector3 position;
};

class BoardShowcase {
 public:
  // Where some pieces stand.
  static constexpr engine::Vector3 kAgentNode{0, 0, -4};
  static constexpr engine::Vector3 kGuardNode{2, 0, -2};
  static constexpr engine::Vector3 kGoalNode{4, 0, 6};
  static constexpr engine::Vector3 kMarksmanNode{-2, 0, 4};
  // Doors stand on links, halfway between two nodes.
  static constexpr engine::Vector3 kKeyDoor{4, 0, 3};
  static constexpr engine::Vector3 kLockDoor{-2, 0, -1};
  // The camera looks at the board's middle, between nodes, where no link runs.
  static constexpr engine::Vector3 kBoardCentre{1, 0, 0};

  static constexpr const char* kDefaultLabel = "Открыта?  Open?";

  // Registers the components it uses, installs the interface and fills the world's active scene;
  // the label's second line reads `label`.
  static void Build(engine::World& world, const std::string& label = kDefaultLabel);
  // The pieces, doors and items the scene holds, by object name.
  static std::vector<ShowcasePiece> Pieces();
};

}  // namespace viewer
