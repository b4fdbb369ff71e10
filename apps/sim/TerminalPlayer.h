// sidestep-sim play: the level in a terminal, in real time. Draws the board (see BoardView), takes
// the arrow keys and W, A, S, D as the agent's direction texts, r to reload the scene, q or Esc to
// leave, and puts the terminal back as it found it.
#pragma once

#include <ostream>
#include <string>

namespace sim {

class TerminalPlayer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // The longest frame the game is handed: a stall (a suspended process, say) is not played out at once.
  static constexpr double kLongestFrame = 0.1;

  // Plays the scene until the player leaves. Returns the exit code: 0 after leaving, 1 when the
  // scene does not load or standard input and output are no terminal.
  static int Play(const std::string& sceneName, const std::string& dataFolder, std::ostream& err);
};

}  // namespace sim
