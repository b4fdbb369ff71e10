// The terminal player's loop: keys, one frame of the game, and a redraw when the screen changed.
#include "apps/sim/TerminalPlayer.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include "apps/sim/BoardView.h"
#include "apps/sim/GameState.h"
#include "apps/sim/KeyDecoder.h"
#include "apps/sim/SimRunner.h"
#include "apps/sim/TerminalMode.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"
#include "game/session/LevelWatcher.h"

namespace sim {
namespace {

using Clock = std::chrono::steady_clock;

void WriteAll(const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, data, left);
    if (written <= 0) return;
    data += written;
    left -= static_cast<size_t>(written);
  }
}

// The whole screen from its top left corner, each line cleared to its end; "\x1b[J" ends a frame.
std::string FrameText(const std::vector<std::string>& rows) {
  std::string text = "\x1b[H";
  for (size_t i = 0; i < rows.size(); ++i) {
    text += rows[i] + "\x1b[K";
    if (i + 1 < rows.size()) text += "\r\n";
  }
  return text + "\x1b[J";
}

// What is waiting on standard input, without blocking.
std::string ReadKeys() {
  std::string bytes;
  pollfd input{STDIN_FILENO, POLLIN, 0};
  char buffer[64];
  while (::poll(&input, 1, 0) > 0 && (input.revents & POLLIN) != 0) {
    const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (read <= 0) break;
    bytes.append(buffer, static_cast<size_t>(read));
  }
  return bytes;
}

}  // namespace

int TerminalPlayer::Play(const std::string& sceneName, const std::string& dataFolder, std::ostream& err) {
  const std::string data = DataFolderOf(dataFolder);
  std::deque<std::string> logLines;
  engine::Log::SetCapture(false);
  engine::Log::SetSink([&logLines](const engine::LogLine& line) {
    logLines.push_back((line.level == engine::LogLevel::Warning ? "warning: " : "") + line.text);
    if (logLines.size() > BoardView::kLogLines) logLines.pop_front();
  });
  engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());

  game::GameSession session({data, game::LevelCatalog::SceneFolders(data).sceneFolders});
  engine::World& world = session.GetWorld();
  engine::SceneManager& scenes = session.GetScenes();
  // Directions go in the input slot of the frame, as the runner's timed directions do.
  std::vector<std::string> directions;
  world.AddSystem(engine::FrameSlot::Input, [&] {
    for (const std::string& direction : directions) RaiseDirection(world, direction);
    directions.clear();
  });
  if (!scenes.LoadScene(sceneName)) {
    engine::Log::SetSink(nullptr);
    err << "sidestep-sim: the scene \"" << sceneName << "\" did not load\n";
    for (const std::string& line : logLines) err << line << "\n";
    return 1;
  }
  TerminalMode terminal;
  if (!terminal.Enter()) {
    engine::Log::SetSink(nullptr);
    err << "sidestep-sim: play needs a terminal on standard input and output\n";
    return 1;
  }

  KeyDecoder keys;
  game::LevelWatcher source(game::LevelCatalog::SourceOf(data, sceneName), scenes.SceneFile(sceneName));
  std::string shown;
  Clock::time_point last = Clock::now();
  for (bool playing = true; playing;) {
    const Clock::time_point frameStart = Clock::now();
    for (const KeyCommand& command : keys.Decode(ReadKeys())) {
      if (command.kind == KeyCommand::Kind::Quit) playing = false;
      if (command.kind == KeyCommand::Kind::Direction) directions.push_back(command.direction);
      if (command.kind == KeyCommand::Kind::Restart) {
        logLines.clear();
        directions.clear();
        scenes.LoadScene(sceneName);
      }
    }
    if (!playing) break;
    // An edited level source plays from its start again.
    if (source.Poll()) {
      directions.clear();
      scenes.LoadScene(sceneName);
    }
    const double elapsed = std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    world.Step(static_cast<float>(std::min(elapsed, kLongestFrame)));
    const TerminalSize size = TerminalMode::Size();
    const std::string frame =
        FrameText(BoardView::Draw(sceneName, ReadGameState(world), logLines, size.width, size.height));
    if (frame != shown) {
      WriteAll(frame);
      shown = frame;
    }
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(kFrameSeconds)));
  }
  TerminalMode::Restore();
  engine::Log::SetSink(nullptr);
  return 0;
}

}  // namespace sim
