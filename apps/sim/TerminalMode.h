// The terminal player's hold on the terminal: raw keys (no echo, no line editing), the alternate
// screen and a hidden cursor while it plays, and the settings it found put back on every way out:
// an ordinary exit, SIGINT, SIGTERM, SIGHUP and the crash signals it can catch.
#pragma once

namespace sim {

// A terminal's size in character cells.
struct TerminalSize {
  int width = 80;
  int height = 24;
};

class TerminalMode {
 public:
  TerminalMode() = default;
  ~TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;

  // Takes the terminal of standard input and output; false (terminal untouched) when either is no
  // terminal or its settings cannot be read or changed.
  bool Enter();
  // Puts back the settings found by Enter and leaves the alternate screen; safe to call again.
  static void Restore();
  // The size of the terminal on standard output, read afresh so a resized window redraws to fit;
  // 80 by 24 when it cannot be read.
  static TerminalSize Size();
};

}  // namespace sim
