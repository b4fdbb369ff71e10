// The engine's log: information and warning lines, kept in memory for tests and handed to the host.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogText.h"

namespace engine {

enum class LogLevel { Info, Warning };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
  uint64_t frame = 0;   // frame number when the line was written
  double gameTime = 0;  // scaled game time in seconds when the line was written
};

// One log for the process: everything runs on the main thread.
class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  // Writes an information line made of the text forms of the parts.
  template <class... Parts>
  static void Info(const Parts&... parts) {
    Write(LogLevel::Info, Join(parts...));
  }
  // Writes a warning line made of the text forms of the parts.
  template <class... Parts>
  static void Warning(const Parts&... parts) {
    Write(LogLevel::Warning, Join(parts...));
  }

  static void Write(LogLevel level, std::string text);

  // Lines kept since the last Clear(); tests assert on them.
  static const std::vector<LogLine>& Lines();
  static std::vector<std::string> Texts();
  static void Clear();
  // Stops keeping lines in memory (long runs print through the sink instead).
  static void SetCapture(bool capture);
  // Where the host prints lines; none by default.
  static void SetSink(Sink sink);
  // Also hands every line to the listener (the developer console's view), beside the sink;
  // returns the handle that removes it again.
  static int AddListener(Sink listener);
  static void RemoveListener(int handle);
  // The clock the lines are stamped with; the world sets it each frame.
  static void SetClock(uint64_t frame, double gameTime);

 private:
  template <class... Parts>
  static std::string Join(const Parts&... parts) {
    std::string text;
    (text.append(LogText(parts)), ...);
    return text;
  }
};

}  // namespace engine
