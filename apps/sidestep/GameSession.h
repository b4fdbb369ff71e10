// The game without its host: the registered types, the world with its scene manager, input and
// interface, a level loaded by name from a data folder and dressed with its board models, and one
// frame at a time stepped and drawn. Hosts (the desktop window, the browser page) own the window,
// the events, the pacing and their options, and drive a session frame by frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
class World;
class WorldRenderer;
}  // namespace engine

namespace sidestep {

// How to start a session; a field left empty takes its default.
struct GameSessionDesc {
  std::string dataFolder;  // holds scenes/ and templates/; default "data"
  // Where the shipped scenes are, the first folder first; default the data folder's scenes/. The
  // game adds the build's compiled levels.
  std::vector<std::string> sceneFolders;
};

class GameSession {
 public:
  // Registers every component type, points the data paths at the folder and makes the world.
  explicit GameSession(GameSessionDesc desc = {});
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Loads the shipped level of that name as the active scene; false, with a log line, when the
  // name is unknown or its file is bad (the running level stays).
  bool LoadLevel(const std::string& name);
  // The size in pixels of the pictures to come, so a level is framed for them before its first
  // drawing; Render keeps it up to date after that. Until told, a portrait 540 x 960.
  void SetPictureSize(int width, int height);
  // Runs one frame of the world lasting `seconds`; the level is dressed at the end of the frame.
  void Step(float seconds);
  // Draws the world through the renderer into a picture of the size in pixels, at the quality
  // level the settings chose.
  void Render(engine::WorldRenderer& renderer, int width, int height);
  // Step then Render: one whole frame.
  void Frame(float seconds, engine::WorldRenderer& renderer, int width, int height);

  engine::World& GetWorld() { return *m_world; }
  engine::SceneManager& GetScenes() { return *m_scenes; }

 private:
  std::unique_ptr<engine::World> m_world;
  engine::SceneManager* m_scenes = nullptr;        // owned by the world
  float m_aspect;                                  // width / height of the pictures, for framing the board
};

}  // namespace sidestep
