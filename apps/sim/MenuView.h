// The main menu as text for the terminal player: the window on screen, its texts wrapped to the
// terminal's width, and its buttons numbered, with the selected one marked, so a player chooses
// chapters and levels by keys.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Button;
class World;
}  // namespace engine

namespace sim {

class MenuView {
 public:
  struct Screen {
    std::vector<std::string> rows;
    std::vector<engine::Button*> buttons;  // by number, the first as 1; valid until the next frame
  };

  // The screen for the menu in the world, or no rows when no menu window is on screen.
  static Screen Draw(engine::World& world, int width, int height);
  // Wraps text to lines of at most width characters (counted in UTF-8 code points).
  static std::vector<std::string> Wrap(const std::string& text, int width);
};

}  // namespace sim
