// One asynchronous scene load as the game sees it: how far it is, whether it is over, and the
// switch that holds the new scene back until the game lets it in (a loading screen shown for a
// second, say). The scene manager advances it a step per frame.
#pragma once

#include <string>

namespace engine {

class SceneLoadOperation {
 public:
  explicit SceneLoadOperation(std::string sceneName) : m_sceneName(std::move(sceneName)) {}

  // 0 to 1. Stops at 0.9 while the work is done but the activation is held back; 1 once active.
  float progress() const { return m_progress; }
  // True from the frame in which the scene became active, or once the load has failed.
  bool isDone() const { return m_done; }
  // While false, the loaded scene waits; set true to let it in (the frame after, at the end).
  bool allowSceneActivation = true;

  const std::string& SceneName() const { return m_sceneName; }
  // Done without a new scene: a refused name, a bad file, or given up for a later load.
  bool Failed() const { return m_failed; }

 private:
  friend class SceneManager;

  std::string m_sceneName;
  float m_progress = 0;
  bool m_done = false;
  bool m_failed = false;
};

}  // namespace engine
