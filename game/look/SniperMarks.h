// The rifle's targets on the board while the sniper panel is open: a glowing outline round each
// target node, its shape the button's (a triangle for 1, a square for 2, a diamond for 3), drawn
// larger and in the hints' blue for the target of the button the player is on.
#pragma once

#include <string>

namespace engine {
class World;
}  // namespace engine

namespace game {

class SniperMarks {
 public:
  // The object that holds the marks.
  static constexpr const char* kRootName = "Sniper Marks";
  // How much larger the highlighted target's outline is drawn.
  static constexpr float kHighlightScale = 1.22f;

  // Lays an outline on each target the open panel offers, reusing the objects of the last frame;
  // hides them all while no panel is open.
  static void Show(engine::World& world);
  // The model of button `number`'s outline.
  static std::string ModelOf(int number);
};

}  // namespace game
