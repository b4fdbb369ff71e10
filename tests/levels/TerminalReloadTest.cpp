// sidestep-sim play in a pseudo-terminal: saving the level's source while it plays reloads the
// level within a second, as the screen shows.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/apps/sim/SimProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/levelc/LevelCompiler.h"

namespace {

using Clock = std::chrono::steady_clock;

// The agent starts on the left, then on the right of the bottom row.
constexpr const char* kReloadLevel = "board\n  g-o-o\n  | | |\n  a-o-o\nend\nagent a up\ngoal g\n";
constexpr const char* kReloadMoved = "board\n  g-o-o\n  | | |\n  o-o-a\nend\nagent a up\ngoal g\n";

// The column of the agent's glyph on the board part of the screen (left of the legend), or -1.
int AgentColumn(const std::string& frame) {
  constexpr size_t kLegendColumn = 40;
  size_t lineStart = 0;
  for (int row = 0; lineStart < frame.size() && row < 16; ++row) {
    const size_t lineEnd = frame.find("\r\n", lineStart);
    const std::string line = frame.substr(lineStart, lineEnd - lineStart);
    if (row > 0) {
      const size_t column = line.find('@');
      if (column != std::string::npos && column < kLegendColumn) return static_cast<int>(column);
    }
    if (lineEnd == std::string::npos) break;
    lineStart = lineEnd + 2;
  }
  return -1;
}

// The last whole frame the player drew, with its control sequences left in but harmless for
// finding a glyph: frames start at the cursor's home and end with a clear to the screen's end.
std::string LastFrame(const std::string& output) {
  const size_t end = output.rfind("\x1b[J");
  if (end == std::string::npos) return "";
  const size_t start = output.rfind("\x1b[H", end);
  return start == std::string::npos ? "" : output.substr(start + 3, end - start - 3);
}

class Player {
 public:
  Player(const std::string& level, const std::string& data) {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    if (openpty(&m_master, &m_terminal, nullptr, nullptr, &size) != 0) return;
    const std::string binary = simtest::SimBinary();
    m_pid = fork();
    if (m_pid == 0) {
      close(m_master);
      login_tty(m_terminal);
      execl(binary.c_str(), "sidestep-sim", "play", level.c_str(), "--data", data.c_str(), nullptr);
      _exit(127);
    }
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
  }
  ~Player() {
    if (m_pid > 0) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    if (m_master >= 0) close(m_master);
    if (m_terminal >= 0) close(m_terminal);
  }

  // Reads the output until the last frame passes the check; false when the time runs out.
  bool WaitFor(const std::function<bool(const std::string&)>& check, double seconds) {
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < until) {
      pollfd output{m_master, POLLIN, 0};
      if (poll(&output, 1, 20) > 0) {
        char buffer[4096];
        for (ssize_t read = 0; (read = ::read(m_master, buffer, sizeof buffer)) > 0;) {
          m_output.append(buffer, static_cast<size_t>(read));
        }
      }
      if (check(LastFrame(m_output))) return true;
    }
    return false;
  }
  const std::string& Output() const { return m_output; }

 private:
  int m_master = -1;
  int m_terminal = -1;
  pid_t m_pid = -1;
  std::string m_output;
};

TEST(TerminalReload, SavingTheSourceReloadsTheLevelWithinASecond) {
  testsupport::TempFolder data("terminal-reload");
  for (const char* folder : {"templates", "animators"}) {
    std::filesystem::copy(simtest::SourcePath(std::string("data/") + folder), data.Path() / folder,
                          std::filesystem::copy_options::recursive);
  }
  std::filesystem::create_directories(data.Path() / "levels");
  std::filesystem::create_directories(data.Path() / "scenes");
  const auto source = data.Path() / "levels" / "9_0.level";
  std::ofstream(source) << kReloadLevel;
  ASSERT_EQ(
      levelc::LevelCompiler::CompileFile(source.string(), (data.Path() / "scenes" / "9_0.json").string()),
      "");

  Player player("9_0", data.Path().string());
  int start = -1;
  ASSERT_TRUE(player.WaitFor([&](const std::string& frame) { return (start = AgentColumn(frame)) >= 0; }, 10))
      << player.Output();

  const auto before = std::filesystem::last_write_time(source);
  std::ofstream(source, std::ios::trunc) << kReloadMoved;
  std::filesystem::last_write_time(source, before + std::chrono::seconds(1));
  int moved = -1;
  EXPECT_TRUE(player.WaitFor(
      [&](const std::string& frame) {
        moved = AgentColumn(frame);
        return moved > start;
      },
      1.0))
      << "the agent still stands at column " << moved;
  EXPECT_NE(player.Output().find("Reloaded"), std::string::npos) << "the log on screen says so";
}

}  // namespace
