// What the developer console does with a typed line: look a type up in the type registry, select
// an object, read and set its components' fields and call their operations by name, load a
// scene, change the time scale, replay a scenario file, save the play recorded since the scene loaded. Every
// answer is one log line (warnings for refusals), so the console's view, the runner and the tests read the
// same.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Component;
class Object;
class World;
}  // namespace engine

namespace game {

class ScenarioReplay;

// Which lines the console's view shows.
enum class LogFilter { All, Info, Warning };

class ConsoleCommands {
 public:
  // The replay is the console's own; both outlive these commands.
  ConsoleCommands(engine::World& world, ScenarioReplay& replay);

  // Runs one typed line; an empty line does nothing.
  void Run(std::string_view line);

  engine::Object* Selected() const { return m_selected.Get(); }
  LogFilter Filter() const { return m_filter; }

 private:
  using Words = std::vector<std::string>;

  void Help();
  void Type(const Words& words);
  void Select(const Words& words);
  void Get(const Words& words);
  void Set(const Words& words);
  void Call(const Words& words);
  void Load(const Words& words);
  void TimeScale(const Words& words);
  void Replay(const Words& words);
  void Record(const Words& words);
  void Log(const Words& words);
  void Services(const Words& words, const std::string& name);
  // "Type.member" on the selected object: the component, with the member's name; none, with one
  // warning naming what is missing.
  engine::Component* Target(const std::string& text, const char* usage, std::string& member) const;

  engine::World& m_world;
  ScenarioReplay& m_replay;
  engine::Ref<engine::Object> m_selected;
  LogFilter m_filter = LogFilter::All;
};

}  // namespace game
