// Sorting the soak's log lines into the expected and the faults.
#include "tests/soak/LogWatch.h"

namespace soak {

LogWatch::LogWatch() {
  engine::Log::SetCapture(false);
  // The sink holds this object's address, so the destructor has to clear it before the object goes
  // away.
  engine::Log::SetSink([this](const engine::LogLine& line) { Note(line); });
}

LogWatch::~LogWatch() { engine::Log::SetSink(nullptr); }

bool LogWatch::IsRefusedStep(const engine::LogLine& line) { return line.text.starts_with("MOVER Error:"); }

void LogWatch::Note(const engine::LogLine& line) {
  // Tested before the level, so a refused step logged as a warning never adds to the unexpected
  // count.
  if (IsRefusedStep(line)) {
    ++m_refusedSteps;
    return;
  }
  if (line.level != engine::LogLevel::Warning) return;
  ++m_unexpected;
  if (m_kept.size() < kKeptLines) m_kept.push_back("frame " + std::to_string(line.frame) + ": " + line.text);
}

}  // namespace soak
