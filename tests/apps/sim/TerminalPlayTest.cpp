// sidestep-sim play driven through a pseudo-terminal as a person drives it: keys move the agent on
// the screen, r restarts, and every way out leaves the terminal's settings as they were.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/apps/sim/SimProcess.h"

namespace {

using Screen = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

struct Position {
  int row = -1;
  int column = -1;
  bool operator==(const Position&) const = default;
};

// Drops the terminal's control sequences: ESC [ ... final byte, ESC ] ... BEL, and lone escapes.
std::string PlainText(const std::string& text) {
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\x1b') {
      plain += text[at];
      continue;
    }
    if (at + 1 < text.size() && text[at + 1] == '[') {
      at += 2;
      while (at < text.size() && !(text[at] >= 0x40 && text[at] <= 0x7e)) ++at;
    } else {
      ++at;
    }
  }
  return plain;
}

// The last whole frame of the output: each starts at the cursor's home and ends with a clear to
// the screen's end.
std::optional<Screen> LastFrame(const std::string& output) {
  const size_t end = output.rfind("\x1b[J");
  if (end == std::string::npos) return std::nullopt;
  const size_t start = output.rfind("\x1b[H", end);
  if (start == std::string::npos) return std::nullopt;
  const std::string text = PlainText(output.substr(start, end - start));
  Screen screen;
  for (size_t from = 0;;) {
    const size_t newline = text.find("\r\n", from);
    screen.push_back(text.substr(from, newline == std::string::npos ? std::string::npos : newline - from));
    if (newline == std::string::npos) break;
    from = newline + 2;
  }
  return screen;
}

bool Shows(const Screen& screen, const std::string& text) {
  for (const std::string& row : screen) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

// Where the agent's glyph is on the board (the legend, right of the board, has one too).
std::optional<Position> AgentOnScreen(const Screen& screen) {
  constexpr size_t kLegendColumn = 40;
  for (size_t row = 1; row < screen.size() && row < 16; ++row) {
    const size_t column = screen[row].find('@');
    if (column != std::string::npos && column < kLegendColumn) return Position{int(row), int(column)};
  }
  return std::nullopt;
}

bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The terminal player on a scene (the board fixture unless named), in an 80 x 24 pseudo-terminal
// of its own.
class PlaySession {
 public:
  // With no scene, play opens the main menu.
  explicit PlaySession(const char* scene = "BoardFixture", const char* dataFolder = "tests/fixtures") {
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    if (openpty(&m_master, &m_terminal, nullptr, nullptr, &size) != 0) return;
    tcgetattr(m_terminal, &m_before);
    const std::string binary = simtest::SimBinary();
    const std::string data = simtest::SourcePath(dataFolder);
    m_pid = fork();
    if (m_pid == 0) {
      close(m_master);
      login_tty(m_terminal);
      if (scene == nullptr) {
        execl(binary.c_str(), "sidestep-sim", "play", "--data", data.c_str(), nullptr);
      } else {
        execl(binary.c_str(), "sidestep-sim", "play", scene, "--data", data.c_str(), nullptr);
      }
      _exit(127);
    }
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
  }

  ~PlaySession() {
    if (m_pid > 0 && !m_exited) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    if (m_master >= 0) close(m_master);
    if (m_terminal >= 0) close(m_terminal);
  }

  bool Started() const { return m_pid > 0; }
  const termios& Before() const { return m_before; }
  termios Now() const {
    termios now{};
    tcgetattr(m_terminal, &now);
    return now;
  }
  pid_t Pid() const { return m_pid; }
  const std::string& Output() const { return m_output; }
  void Send(const std::string& keys) { (void)!write(m_master, keys.data(), keys.size()); }

  // Reads the output until the last frame satisfies the check; false when the time runs out.
  bool WaitForScreen(const std::function<bool(const Screen&)>& check, double seconds = 10) {
    const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(seconds));
    while (Clock::now() < until) {
      ReadFor(20);
      if (auto screen = LastFrame(m_output); screen && check(*screen)) return true;
    }
    return false;
  }

  // Keeps reading (so the player never blocks on a full terminal) for the given time.
  void Drain(double seconds) {
    const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(seconds));
    while (Clock::now() < until) ReadFor(20);
  }

  // Waits for the player to end; its wait status, or none when it is still running.
  std::optional<int> WaitForExit(double seconds = 5) {
    const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(seconds));
    while (Clock::now() < until) {
      ReadFor(20);
      int status = 0;
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_exited = true;
        ReadFor(20);
        return status;
      }
    }
    return std::nullopt;
  }

 private:
  void ReadFor(int milliseconds) {
    pollfd output{m_master, POLLIN, 0};
    if (poll(&output, 1, milliseconds) <= 0) return;
    char buffer[4096];
    for (ssize_t read = 0; (read = ::read(m_master, buffer, sizeof buffer)) > 0;) {
      m_output.append(buffer, static_cast<size_t>(read));
    }
  }

  int m_master = -1;
  int m_terminal = -1;
  termios m_before{};
  pid_t m_pid = -1;
  bool m_exited = false;
  std::string m_output;
};

TEST(TerminalPlayTest, KeysMoveTheAgentOnScreenRestartPutsItBackAndQLeaves) {
  PlaySession session;
  ASSERT_TRUE(session.Started());
  Position start;
  ASSERT_TRUE(session.WaitForScreen([&](const Screen& screen) {
    // The reveal links the board a node a frame after play starts; the agent's links come first.
    if (!Shows(screen, "Phase: playing") || !Shows(screen, "@^ ----")) return false;
    start = AgentOnScreen(screen).value_or(Position{});
    return start.row >= 0;
  })) << session.Output();
  EXPECT_FALSE(session.Now().c_lflag & (ECHO | ICANON)) << "keys are read raw while playing";

  // Up is one node up the screen: two rows; then D, the keyboard's right, is eight columns on.
  session.Send("\x1b[A");
  const Position up{start.row - 2, start.column};
  ASSERT_TRUE(session.WaitForScreen([&](const Screen& screen) { return AgentOnScreen(screen) == up; }))
      << session.Output();
  session.Drain(1.5);  // the step and the guard's turn play out in real time
  session.Send("d");
  const Position right{up.row, up.column + 8};
  ASSERT_TRUE(session.WaitForScreen([&](const Screen& screen) {
    return AgentOnScreen(screen) == right && Shows(screen, "Moves: 2");
  })) << session.Output();

  session.Send("r");
  ASSERT_TRUE(session.WaitForScreen([&](const Screen& screen) {
    return AgentOnScreen(screen) == start && Shows(screen, "Moves: 0");
  })) << session.Output();

  session.Send("q");
  const std::optional<int> status = session.WaitForExit();
  ASSERT_TRUE(status.has_value()) << "q leaves";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_TRUE(SameSettings(session.Now(), session.Before()));
  EXPECT_NE(session.Output().rfind("\x1b[?25h"), std::string::npos) << "the cursor is shown again";
}

TEST(TerminalPlayTest, TheMenuAsTextChoosesAChapterAndALevelByKeysAndMComesBack) {
  PlaySession session(nullptr, "data");
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) {
    return Shows(screen, "SIDESTEP") && Shows(screen, "> 1) Play") && Shows(screen, "8) Quit");
  })) << session.Output();
  session.Send("1");
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) {
    return Shows(screen, "Chapters") && Shows(screen, "2) 2. The Harbour  Locked  (locked)");
  })) << session.Output();
  session.Send("2");  // a locked chapter refuses the key as its button refuses a tap
  session.Drain(0.5);
  session.Send("1");
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) {
    return Shows(screen, "1) 1  0/3") && Shows(screen, "2) 2  0/3  Locked  (locked)");
  })) << session.Output();
  session.Send("1");
  // A fresh store briefs chapter 1 before its first level; Enter skips the briefing.
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) {
    return Shows(screen, "Sidestep: Briefing_1");
  })) << session.Output();
  session.Send("\r");
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) { return Shows(screen, "Phase: playing"); }))
      << session.Output();
  session.Send("m");
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) {
    return Shows(screen, "1. The Embassy") && Shows(screen, "1) 1  0/3") && Shows(screen, "Read the story");
  })) << "back on the chapter page: " << session.Output();
  session.Send("\x1b");  // Esc goes back a window in the menu
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) { return Shows(screen, "Continue where you left off"); }))
      << session.Output();
  session.Send("q");
  const std::optional<int> status = session.WaitForExit();
  ASSERT_TRUE(status.has_value()) << "q leaves the menu";
  EXPECT_TRUE(SameSettings(session.Now(), session.Before()));
}

TEST(TerminalPlayTest, TheLevelsPanelsShowTheirTextsAndAnswerTheirKeys) {
  PlaySession session("1_1", "data");
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) { return Shows(screen, "Phase: playing"); }))
      << session.Output();
  session.Send("p");
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) { return Shows(screen, "== Paused"); }))
      << session.Output();
  session.Send("p");
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) { return !Shows(screen, "== Paused"); }))
      << session.Output();
  session.Send("\x1b[A");  // up, into the guard's sight
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) { return Shows(screen, "== You were caught"); }))
      << session.Output();
  session.Send("r");
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) {
    return !Shows(screen, "You were caught") && Shows(screen, "Moves: 0");
  })) << session.Output();
  session.Send("q");
  EXPECT_TRUE(session.WaitForExit().has_value());
}

// The first level opens with its how-to-play panel, shown as a line of its texts, and Enter closes
// it as the panel's own button does.
TEST(TerminalPlayTest, TheFirstLevelsTutorialShowsAndEnterClosesIt) {
  PlaySession session("1_0", "data");
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) { return Shows(screen, "== How to play | Swipe"); }))
      << session.Output();
  session.Send("\r");
  ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) {
    return !Shows(screen, "How to play") && Shows(screen, "Phase: playing");
  })) << session.Output();
  session.Send("q");
  EXPECT_TRUE(session.WaitForExit().has_value());
}

TEST(TerminalPlayTest, EveryWayOutPutsTheTerminalBack) {
  struct Case {
    const char* name;
    std::function<void(PlaySession&)> leave;
    int signal;  // the signal the player ends by, or 0 for an ordinary exit
  };
  const std::vector<Case> cases = {
      {"Esc", [](PlaySession& session) { session.Send("\x1b"); }, 0},
      {"Ctrl-C", [](PlaySession& session) { session.Send("\x03"); }, SIGINT},
      {"SIGINT", [](PlaySession& session) { kill(session.Pid(), SIGINT); }, SIGINT},
      {"SIGTERM", [](PlaySession& session) { kill(session.Pid(), SIGTERM); }, SIGTERM},
      {"a crash", [](PlaySession& session) { kill(session.Pid(), SIGSEGV); }, SIGSEGV},
  };
  for (const Case& each : cases) {
    PlaySession session;
    ASSERT_TRUE(session.Started());
    ASSERT_TRUE(session.WaitForScreen([](const Screen& screen) { return AgentOnScreen(screen).has_value(); }))
        << each.name << "\n" << session.Output();
    ASSERT_FALSE(SameSettings(session.Now(), session.Before())) << each.name << ": the player took the terminal";
    each.leave(session);
    const std::optional<int> status = session.WaitForExit();
    ASSERT_TRUE(status.has_value()) << each.name;
    if (each.signal == 0) {
      EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << each.name;
    } else {
      EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == each.signal) << each.name;
    }
    EXPECT_TRUE(SameSettings(session.Now(), session.Before())) << each.name;
  }
}

TEST(TerminalPlayTest, WithoutATerminalOrWithAMissingScenePlaySaysSoAndExitsWithOne) {
  const std::string data = " --data " + simtest::SourcePath("tests/fixtures") + " < /dev/null";
  const simtest::SimRun noTerminal = simtest::RunSim("play BoardFixture" + data);
  EXPECT_EQ(noTerminal.exitCode, 1);
  EXPECT_NE(noTerminal.out.find("play needs a terminal"), std::string::npos) << noTerminal.out;
  const simtest::SimRun missing = simtest::RunSim("play Nowhere" + data);
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.out.find("did not load"), std::string::npos) << missing.out;
}

}  // namespace
