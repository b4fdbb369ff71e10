// Scripted arrow-key presses pushed into the window's event queue.
#include "apps/sidestep/KeyScript.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/desktop/DesktopHost.h"

namespace sidestep {
namespace {

// How long a scripted key stays down: a few frames, like a quick tap.
constexpr double kHoldSeconds = 0.1;

engine::Key ArrowOf(std::string_view name) {
  if (name == "Up") return engine::Key::Up;
  if (name == "Down") return engine::Key::Down;
  if (name == "Left") return engine::Key::Left;
  if (name == "Right") return engine::Key::Right;
  // The HUD's keys: Enter presses the selected button, Escape the pause button.
  if (name == "Enter") return engine::Key::Enter;
  if (name == "Escape") return engine::Key::Escape;
  // The level camera's viewpoint keys: 1 to 5 the area views, 6 the top view.
  static constexpr engine::Key kViewKeys[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3,
                                              engine::Key::Digit4, engine::Key::Digit5, engine::Key::Digit6};
  if (name.size() == 1 && name[0] >= '1' && name[0] <= '6') return kViewKeys[name[0] - '1'];
  // Any other key by its name ("F1", "A", "Shift", "Period"): the developer console is typed into.
  return engine::KeyFromName(name);
}

}  // namespace

std::optional<KeyScript> KeyScript::Parse(std::string_view text) {
  KeyScript script;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view entry = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // from_chars for double is missing on some standard libraries; strtod reads the same form.
    const std::string seconds(entry.substr(0, colon));
    char* end = nullptr;
    const double at = std::strtod(seconds.c_str(), &end);
    const engine::Key key = ArrowOf(entry.substr(colon + 1));
    if (seconds.empty() || end != seconds.c_str() + seconds.size() || at < 0 || key == engine::Key::None)
      return std::nullopt;
    script.m_events.push_back({at, key, true});
    script.m_events.push_back({at + kHoldSeconds, key, false});
  }
  std::stable_sort(script.m_events.begin(), script.m_events.end(),
                   [](const KeyEvent& a, const KeyEvent& b) { return a.at < b.at; });
  return script;
}

void KeyScript::Pump(double seconds, engine::DesktopHost& host) {
  for (; m_next < m_events.size() && m_events[m_next].at <= seconds; ++m_next) {
    const KeyEvent& event = m_events[m_next];
    host.PushKey(event.key, event.down);
  }
}

}  // namespace sidestep
