// Raw terminal mode and its restoration on every way out.
#include "apps/sim/TerminalMode.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>

namespace sim {
namespace {

constexpr int kCaughtSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr char kEnterScreen[] = "\x1b[?1049h\x1b[?25l\x1b[2J";
constexpr char kLeaveScreen[] = "\x1b[?25h\x1b[?1049l";

// Read by the signal handlers, so plain data only: the settings to put back and whether to.
termios g_saved;
volatile sig_atomic_t g_active = 0;

void WriteAll(const char* text, size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, text, length);
    if (written <= 0) return;
    text += written;
    length -= static_cast<size_t>(written);
  }
}

// Uses only async-signal-safe calls, because the handlers run it.
void RestoreNow() {
  if (!g_active) return;
  g_active = 0;
  WriteAll(kLeaveScreen, sizeof kLeaveScreen - 1);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
}

// Puts the terminal back, then lets the signal do what it would have done.
void OnSignal(int signal) {
  RestoreNow();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void RestoreAtExit() { RestoreNow(); }

}  // namespace

TerminalMode::~TerminalMode() { Restore(); }

bool TerminalMode::Enter() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return false;
  termios raw;
  if (::tcgetattr(STDIN_FILENO, &g_saved) != 0) return false;
  raw = g_saved;
  // Keys arrive one by one, unechoed and untranslated; Ctrl-C still raises SIGINT, and output
  // still turns "\n" into a new line.
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  static bool handlersInstalled = false;
  if (!handlersInstalled) {
    handlersInstalled = true;
    std::atexit(RestoreAtExit);
    for (int signal : kCaughtSignals) std::signal(signal, OnSignal);
  }
  // Marked first, so a signal that comes while the settings change still puts them back.
  g_active = 1;
  if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0) {
    g_active = 0;
    return false;
  }
  WriteAll(kEnterScreen, sizeof kEnterScreen - 1);
  return true;
}

void TerminalMode::Restore() { RestoreNow(); }

TerminalSize TerminalMode::Size() {
  winsize cells{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &cells) != 0 || cells.ws_col == 0 || cells.ws_row == 0) return {};
  return {cells.ws_col, cells.ws_row};
}

}  // namespace sim
