// The developer console: a module of the world that opens a panel over the game on F1 (or a tap
// of three fingers), shows the latest log lines by level, and runs the line typed into it. While
// it is open it takes the keyboard, swipes and the interface's buttons from the game, so typing
// moves no agent and presses no button.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/console/ConsoleCommands.h"
#include "game/console/ScenarioReplay.h"

namespace engine {
class Component;
class Object;
class Text;
class World;
}  // namespace engine

namespace game {

class DeveloperConsole {
 public:
  // Made by world.Module<DeveloperConsole>() (Install); works in the frame's input slot.
  explicit DeveloperConsole(engine::World& world);
  ~DeveloperConsole();
  DeveloperConsole(const DeveloperConsole&) = delete;
  DeveloperConsole& operator=(const DeveloperConsole&) = delete;

  // Adds the console, and the recorder of the play (PlayRecorder), to the world; the console opens
  // only while the developer features are on (game/keys/DeveloperOptions), so a player who turns
  // them on in the settings has it at once.
  static void Install(engine::World& world);

  void Open();
  void Close();
  bool IsOpen() const { return m_panel.Get() != nullptr; }
  // Runs a line as if typed and entered.
  void Enter(const std::string& line);
  ConsoleCommands& Commands() { return m_commands; }
  // The view's lines as shown, oldest first, after the level filter.
  std::vector<std::string> ShownLines() const;
  const std::string& Typed() const { return m_typed; }

 private:
  static constexpr size_t kKeptLines = 200;

  void Update();
  bool ToggleRequested() const;
  void ReadTyping();
  void Silence(bool silent);
  void BuildPanel();
  void Refresh();

  engine::World& m_world;
  ScenarioReplay m_replay;
  ConsoleCommands m_commands;
  int m_logListener = 0;
  std::deque<engine::LogLine> m_lines;
  std::string m_typed;
  std::string m_lastEntered;
  int m_touchesLastFrame = 0;
  bool m_dirty = true;
  bool m_restorePending = false;        // closed: the game's inputs come back at the next frame
  engine::Ref<engine::Object> m_panel;  // the canvas, in the persistent scene while open
  engine::Ref<engine::Text> m_logText;
  engine::Ref<engine::Text> m_inputText;
  std::vector<engine::Ref<engine::Component>> m_silenced;  // the game's inputs switched off while open
};

}  // namespace game
