// Scripted arrow-key presses pushed into SDL's event queue.
#include "apps/sidestep/KeyScript.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace sidestep {
namespace {

// How long a scripted key stays down: a few frames, like a quick tap.
constexpr double kHoldSeconds = 0.1;

int ScancodeOf(std::string_view name) {
  if (name == "Up") return SDL_SCANCODE_UP;
  if (name == "Down") return SDL_SCANCODE_DOWN;
  if (name == "Left") return SDL_SCANCODE_LEFT;
  if (name == "Right") return SDL_SCANCODE_RIGHT;
  return SDL_SCANCODE_UNKNOWN;
}

}  // namespace

std::optional<KeyScript> KeyScript::Parse(std::string_view text) {
  KeyScript script;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view entry = text.substr(0, comma);
    // Without a comma the entry was all the remaining text, and emptying it ends the loop. A
    // trailing comma is accepted, but an empty entry between two commas has no colon and is
    // refused.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    // from_chars for double is missing on some standard libraries; strtod reads the same form.
    const std::string seconds(entry.substr(0, colon));
    char* end = nullptr;
    const double at = std::strtod(seconds.c_str(), &end);
    const int scancode = ScancodeOf(entry.substr(colon + 1));
    // strtod consumes nothing from an empty string, which would satisfy the end check, so
    // emptiness is tested separately.
    if (seconds.empty() || end != seconds.c_str() + seconds.size() || at < 0 || scancode == SDL_SCANCODE_UNKNOWN)
      return std::nullopt;
    // "1.5:Up" becomes a press at 1.5 and a release at 1.6.
    script.m_events.push_back({at, scancode, true});
    script.m_events.push_back({at + kHoldSeconds, scancode, false});
  }
  // Pump needs time order, while entries may be written in any order and their holds may overlap.
  // The stable sort keeps events with equal times in script order.
  std::stable_sort(script.m_events.begin(), script.m_events.end(),
                   [](const KeyEvent& a, const KeyEvent& b) { return a.at < b.at; });
  return script;
}

// m_next carries over between calls, so an event is pushed once; a late call pushes the whole
// backlog in order.
void KeyScript::Pump(double seconds) {
  for (; m_next < m_events.size() && m_events[m_next].at <= seconds; ++m_next) {
    const KeyEvent& key = m_events[m_next];
    SDL_Event event{};
    event.type = key.down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = key.down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(key.scancode);
    event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
    SDL_PushEvent(&event);
  }
}

}  // namespace sidestep
