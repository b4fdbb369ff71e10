// The game without its front-end: the registered types, the world with its scene manager, input,
// interface and sounds, and a level loaded by key from a data folder, stepped one frame at a time.
// Front-ends (the desktop window, the browser page, the headless runner, the terminal play) own
// the window or terminal, the events, the pacing and their options, and drive a session.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
class World;
}  // namespace engine

namespace game {

// How to start a session; a field left empty takes its default.
struct GameSessionDesc {
  std::string dataFolder;  // holds scenes/, templates/ and animators/; default "data"
  // Where the shipped scenes are, the first folder first; default the data folder's scenes/.
  // LevelCatalog::SceneFolders adds the build's compiled levels.
  std::vector<std::string> sceneFolders;
};

class GameSession {
 public:
  // Registers every component type, points the data paths at the folder and makes the world.
  explicit GameSession(GameSessionDesc desc = {});
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Loads the shipped level of that key as the active scene; false, with a log line, when the
  // key is unknown or its file is bad (the running level stays).
  bool LoadLevel(const std::string& key);
  // Runs one frame of the world lasting `seconds`.
  void Step(float seconds);

  engine::World& GetWorld() { return *m_world; }
  engine::SceneManager& GetScenes() { return *m_scenes; }
  const std::string& DataFolder() const { return m_dataFolder; }

 private:
  std::string m_dataFolder;
  std::unique_ptr<engine::World> m_world;
  engine::SceneManager* m_scenes = nullptr;  // owned by the world
};

}  // namespace game
