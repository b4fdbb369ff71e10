// Dresses a loaded level for the screen: the board's pieces carry game logic only, so each frame
// the presenter gives every node, link, agent, enemy and obstacle it finds its board model, and
// adds a board slab and a key light when the level has none. A level's own camera rig frames the
// board for the screen (the presenter gives its camera a lens and keeps the framing on the lens's
// field of view); only a scene with no level camera at all gets a fixed one from the presenter.
#pragma once

#include <string_view>

namespace engine {
class World;
}  // namespace engine

namespace game {

class BoardPresenter {
 public:
  // The name of the child object that carries a piece's model; a piece with one is dressed.
  static constexpr const char* kLookName = "Look";

  // Dresses what is not dressed yet, once; `aspect` (width / height) is the picture's, for framing
  // the board. The game session calls this at the end of every frame.
  static void Present(engine::World& world, float aspect);
  // The model an enemy of the movement type (its name as registered) is drawn with.
  static std::string_view EnemyModel(int movementType);
};

}  // namespace game
