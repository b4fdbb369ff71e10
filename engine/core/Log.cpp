// The engine's log: information and warning lines, kept in memory for tests and handed to the host.
#include "engine/core/Log.h"

#include <utility>

namespace engine {
namespace {

struct LogState {
  std::vector<LogLine> lines;
  Log::Sink sink;
  std::vector<std::pair<int, Log::Sink>> listeners;
  int nextListener = 1;
  bool capture = true;
  uint64_t frame = 0;
  double gameTime = 0;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
  LogState& state = State();
  // Names and texts from data end up in lines: none may break a line in two.
  LogLine line{level, EscapeControlCharacters(text), state.frame, state.gameTime};
  if (state.sink) state.sink(line);
  // A copy: a listener may remove itself, or write a line of its own, while it is told.
  const auto listeners = state.listeners;
  for (const auto& [handle, listener] : listeners) listener(line);
  if (state.capture) state.lines.push_back(std::move(line));
}

// This is the live list, so later writes and clears show through it; Texts returns copies.
const std::vector<LogLine>& Log::Lines() { return State().lines; }

std::vector<std::string> Log::Texts() {
  std::vector<std::string> texts;
  for (const LogLine& line : State().lines) texts.push_back(line.text);
  return texts;
}

void Log::Clear() { State().lines.clear(); }

void Log::SetCapture(bool capture) {
  State().capture = capture;
  if (!capture) State().lines.clear();
}

void Log::SetSink(Sink sink) { State().sink = std::move(sink); }

int Log::AddListener(Sink listener) {
  LogState& state = State();
  state.listeners.emplace_back(state.nextListener, std::move(listener));
  return state.nextListener++;
}

void Log::RemoveListener(int handle) {
  auto& listeners = State().listeners;
  std::erase_if(listeners, [handle](const auto& entry) { return entry.first == handle; });
}

void Log::SetClock(uint64_t frame, double gameTime) {
  State().frame = frame;
  State().gameTime = gameTime;
}

}  // namespace engine
