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
#include "apps/common/GameState.h"
#include "apps/sim/KeyDecoder.h"
#include "apps/sim/MenuView.h"
#include "apps/sim/SimRunner.h"
#include "apps/sim/TerminalMode.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/aids/QuestButtonPC.h"
#include "game/cutscene/ChapterBriefing.h"
#include "game/flow/StartGame.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"
#include "game/session/LevelWatcher.h"

namespace sim {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kCanvasTrace = "ENABLE";

// Plays one scene in the terminal in real time. Play sets up the types, data folder, log sink and
// preferences, then builds the world and loads the scene, and takes over the terminal only once
// that load has worked. Each pass of its loop reads the waiting keys, reloads the scene if asked
// to or if its source changed, steps the world by the time that passed, and writes the board if
// its text differs from what is shown. The log sink fills a list local to Play, so it is removed
// before each return.
void WriteAll(const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, data, left);
    // A write may take only part of the text, so the loop goes on from where it stopped; an error
    // gives up the rest.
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
    // The last row gets no line break, which on a full screen would scroll the picture up by a
    // line.
    if (i + 1 < rows.size()) text += "\r\n";
  }
  return text + "\x1b[J";
}

// What is waiting on standard input, without blocking.
std::string ReadKeys() {
  std::string bytes;
  pollfd input{STDIN_FILENO, POLLIN, 0};
  char buffer[64];
  // The zero timeout makes poll answer at once, so an idle keyboard never holds up the frame. With
  // 150 bytes waiting, the reads take 64, 64 and 22.
  while (::poll(&input, 1, 0) > 0 && (input.revents & POLLIN) != 0) {
    const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (read <= 0) break;
    bytes.append(buffer, static_cast<size_t>(read));
  }
  return bytes;
}

// A HUD button pressed as a tap presses it: refused while it is hidden or its canvas is locked.
void PressButton(engine::World& world, const char* name) {
  engine::Object* object = world.Find(name);
  engine::Button* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
  if (button != nullptr) button->Press();
}

// A terminal keypad key (1 to 11) pressed as a tap presses it: selected first, so the terminal
// knows which key it was; nothing while the panel is shut or the key hidden. The key is taken from
// the terminal's own keypad, not by name: a level's key items are named "Key1" too.
void PressKeypad(engine::World& world, int key) {
  const auto* terminal = world.FindComponent<game::QuestButtonPC>();
  if (terminal == nullptr || key < 1 || key > static_cast<int>(terminal->selectableButtons.size())) return;
  engine::Button* button = terminal->selectableButtons[static_cast<size_t>(key - 1)].Get();
  engine::EventSystem* events = engine::EventSystem::Current(world);
  if (button == nullptr || events == nullptr || !button->GetObject().ActiveInHierarchy()) return;
  events->SetSelectedGameObject(&button->GetObject());
  button->Press();
}

// The texts of the window or panel on screen, one line, with the keys that answer it.
std::vector<std::string> PanelLines(const engine::World& world) {
  struct Panel {
    const char* name;
    const char* keys;
  };
  static const Panel kPanels[] = {{"Tutorial", "enter: got it"},
                                  {"PauseWindow", "p: continue, r: restart"},
                                  {"CaughtPanel", "r: restart"},
                                  {"CompletePanel", "n: next level, r: restart"}};
  std::vector<std::string> lines;
  for (const Panel& panel : kPanels) {
    const engine::Object* object = world.Find(panel.name);
    if (object == nullptr) continue;
    std::string line;
    for (const engine::Text* text : object->GetComponentsInChildren<engine::Text>()) {
      line += (line.empty() ? "" : " | ") + text->GetText();
    }
    lines.push_back("== " + line + " ==  (" + panel.keys + ")");
  }
  return lines;
}

// The level leads on itself (Next, Restart): the player follows the scene that is active.
void RestartLevel(engine::World& world, engine::SceneManager& scenes) {
  if (game::StartGame* start = world.FindComponent<game::StartGame>(); start != nullptr) {
    start->RestartLevel();
    return;
  }
  scenes.LoadScene(scenes.ActiveSceneName());
}

// Keys the menu's own navigation answers, as a keyboard's would: pressed in one frame's input slot,
// let go in the next.
class MenuKeys {
 public:
  void Press(engine::Key key) { m_pressed.push_back(key); }
  void Deliver(engine::Input& input) {
    for (engine::Key key : m_released) input.QueueKey(key, false);
    m_released = std::move(m_pressed);
    m_pressed.clear();
    for (engine::Key key : m_released) input.QueueKey(key, true);
  }

 private:
  std::vector<engine::Key> m_pressed;
  std::vector<engine::Key> m_released;
};

engine::Key ArrowKey(const std::string& direction) {
  if (direction == "Up") return engine::Key::Up;
  if (direction == "Down") return engine::Key::Down;
  if (direction == "Left") return engine::Key::Left;
  return engine::Key::Right;
}

// In the menu the keys move its selection and press its buttons; false when the player leaves.
bool AnswerInMenu(const KeyCommand& command, const MenuView::Screen& screen, MenuKeys& keys) {
  switch (command.kind) {
    case KeyCommand::Kind::Quit: return false;
    case KeyCommand::Kind::Direction: keys.Press(ArrowKey(command.direction)); break;
    case KeyCommand::Kind::Enter: keys.Press(engine::Key::Enter); break;
    case KeyCommand::Kind::Back: keys.Press(engine::Key::Escape); break;
    case KeyCommand::Kind::Keypad: {
      const std::size_t number = static_cast<std::size_t>(command.keypad);
      // A locked level's button refuses the press, as it refuses a tap.
      if (number >= 1 && number <= screen.buttons.size()) screen.buttons[number - 1]->Press();
      break;
    }
    default: break;
  }
  return true;
}

}  // namespace

int TerminalPlayer::Play(const std::string& sceneName, const std::string& dataFolder, std::ostream& err) {
  const std::string data = DataFolderOf(dataFolder);
  std::deque<std::string> logLines;
  engine::Log::SetCapture(false);
  engine::Log::SetSink([&logLines](const engine::LogLine& line) {
    // The HUD canvases' trace of coming on tells a player nothing and would push the lines that do
    // (a reload, the level's phases) off the few the screen shows.
    if (line.text == kCanvasTrace) return;
    logLines.push_back((line.level == engine::LogLevel::Warning ? "warning: " : "") + line.text);
    if (logLines.size() > BoardView::kLogLines) logLines.pop_front();
  });
  engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());

  game::GameSession session({data, game::LevelCatalog::SceneFolders(data).sceneFolders});
  engine::World& world = session.GetWorld();
  engine::SceneManager& scenes = session.GetScenes();
  // Directions go in the input slot of the frame, as the runner's timed directions do.
  std::vector<std::string> directions;
  MenuKeys menuKeys;
  world.AddSystem(engine::FrameSlot::Input, [&] {
    for (const std::string& direction : directions) RaiseDirection(world, direction);
    directions.clear();
    menuKeys.Deliver(world.Module<engine::Input>());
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
  std::string level = sceneName;
  auto source = std::make_unique<game::LevelWatcher>(game::LevelCatalog::SourceOf(data, level),
                                                     scenes.SceneFile(level));
  std::string shown;
  MenuView::Screen menu;
  Clock::time_point last = Clock::now();
  for (bool playing = true; playing;) {
    const Clock::time_point frameStart = Clock::now();
    const bool inMenu = scenes.ActiveSceneName() == game::StartGame::kMenuScene;
    for (const KeyCommand& command : keys.Decode(ReadKeys())) {
      if (inMenu) {
        playing = playing && AnswerInMenu(command, menu, menuKeys);
        continue;
      }
      if (command.kind == KeyCommand::Kind::Quit || command.kind == KeyCommand::Kind::Back) playing = false;
      if (command.kind == KeyCommand::Kind::Menu) {
        if (auto* start = world.FindComponent<game::StartGame>()) start->MenuLevel();
      }
      if (command.kind == KeyCommand::Kind::Direction) directions.push_back(command.direction);
      if (command.kind == KeyCommand::Kind::Pause) PressButton(world, "PauseButton");
      if (command.kind == KeyCommand::Kind::Next) PressButton(world, "NextButton");
      // Enter skips a chapter's briefing, as a tap does, and closes the first level's how-to-play
      // panel as its Got it button does; Esc leaves the play here.
      if (command.kind == KeyCommand::Kind::Enter) {
        if (auto* briefing = world.FindComponent<game::ChapterBriefing>()) {
          briefing->Skip();
        } else {
          PressButton(world, "GotItButton");
        }
      }
      if (command.kind == KeyCommand::Kind::Keypad) PressKeypad(world, command.keypad);
      if (command.kind == KeyCommand::Kind::Restart) {
        logLines.clear();
        directions.clear();
        RestartLevel(world, scenes);
      }
    }
    if (!playing) break;
    if (scenes.ActiveSceneName() != level) {
      level = scenes.ActiveSceneName();
      source = std::make_unique<game::LevelWatcher>(game::LevelCatalog::SourceOf(data, level),
                                                    scenes.SceneFile(level));
    }
    // An edited level source plays from its start again.
    if (source->Poll()) {
      directions.clear();
      scenes.LoadScene(level);
    }
    const double elapsed = std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    world.Step(static_cast<float>(std::min(elapsed, kLongestFrame)));
    const TerminalSize size = TerminalMode::Size();
    std::deque<std::string> lines = logLines;
    for (const std::string& line : PanelLines(world)) lines.push_back(line);
    std::vector<std::string> rows;
    if (scenes.ActiveSceneName() == game::StartGame::kMenuScene) {
      menu = MenuView::Draw(world, size.width, size.height);
      rows = menu.rows;
    } else {
      menu = {};
      const GameState state = ReadGameState(world);
      for (const std::string& line : AidsLines(state.aids)) lines.push_back(line);
      rows = BoardView::Draw(level, state, lines, size.width, size.height);
    }
    const std::string frame = FrameText(rows);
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
