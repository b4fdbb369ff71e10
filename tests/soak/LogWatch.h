// The soak's log: it keeps the first few warnings a run should not have written, and counts the
// lines random play writes by design.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace soak {

class LogWatch {
 public:
  // Warnings kept word for word; the rest are only counted.
  static constexpr size_t kKeptLines = 10;

  // Becomes the log's sink, with the log keeping no lines of its own (a long run would fill it).
  LogWatch();
  ~LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  // A step refused by the board (no link that way, a closed door) writes this line, at whatever
  // level: random play asks for such steps all the time.
  static bool IsRefusedStep(const engine::LogLine& line);

  void Note(const engine::LogLine& line);
  int RefusedSteps() const { return m_refusedSteps; }
  int UnexpectedWarnings() const { return m_unexpected; }
  // The first unexpected warnings, with the frame each came in.
  const std::vector<std::string>& FirstUnexpected() const { return m_kept; }

 private:
  int m_refusedSteps = 0;
  int m_unexpected = 0;
  std::vector<std::string> m_kept;
};

}  // namespace soak
