// Turns the bytes a terminal sends for key presses into the terminal player's commands: the arrow
// keys and W, A, S, D as direction texts, r to restart, n for the next level, p to pause or go on,
// q, Esc or Ctrl-C to leave; 1 to 9, 0 and - press the terminal keypad's keys 1 to 11.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct KeyCommand {
  enum class Kind { Direction, Restart, Next, Pause, Quit, Keypad };
  Kind kind = Kind::Direction;
  std::string direction;  // "Up", "Down", "Left" or "Right" for a direction
  int keypad = 0;         // the terminal keypad's key, 1 to 11
  bool operator==(const KeyCommand&) const = default;
};

class KeyDecoder {
 public:
  // Decodes one read's bytes. An escape sequence split across reads is completed by the next one;
  // an Esc alone at the end of a read is the Esc key. Bytes of no command are skipped.
  std::vector<KeyCommand> Decode(std::string_view bytes);

 private:
  std::string m_pending;  // the start of an escape sequence the last read ended in
};

}  // namespace sim
