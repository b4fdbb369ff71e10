// Timed key presses for tests: "1.5:Up,3:Left,9:Enter" presses the key (an arrow, Enter, Escape, or
// any key by its engine name, "F1", "A", "Shift")
// at each time (seconds into the run) and lets it go a moment later, through the window's own
// event queue, as a person's keys arrive.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"

namespace engine {
class DesktopHost;
}  // namespace engine

namespace sidestep {

class KeyScript {
 public:
  // The script, or none when an entry is not "SECONDS:KEY" with a key the engine names.
  static std::optional<KeyScript> Parse(std::string_view text);
  // Pushes every press and release due by `seconds` into the window's event queue.
  void Pump(double seconds, engine::DesktopHost& host);
  bool Done() const { return m_next == m_events.size(); }

 private:
  struct KeyEvent {
    double at = 0;
    engine::Key key = engine::Key::None;
    bool down = true;
  };
  std::vector<KeyEvent> m_events;  // in time order
  std::size_t m_next = 0;
};

}  // namespace sidestep
