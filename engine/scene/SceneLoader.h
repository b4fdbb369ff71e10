// The scene loader with a progress screen and named loading styles: it starts an asynchronous load
// and hands it to a listener (the game's loading overlay), which shows the progress in the style
// named and may hold the activation back.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneLoadOperation.h"

namespace engine {

class SceneManager;

// What a progress screen hears of the loads it shows.
class SceneLoadListener {
 public:
  virtual ~SceneLoadListener() = default;
  // A load has begun; the listener may set its allowSceneActivation to false to hold it back.
  virtual void OnLoadStarted(const std::shared_ptr<SceneLoadOperation>& operation,
                             const std::string& styleName) = 0;
  // Once a frame while the load runs, after the frame's share of loading work.
  virtual void OnLoadProgress(const SceneLoadOperation& operation) = 0;
  // The load is over: its scene has just become active, or it failed.
  virtual void OnLoadFinished(const SceneLoadOperation& operation) = 0;
};

class SceneLoader {
 public:
  static constexpr const char* kDefaultStyle = "Default";

  explicit SceneLoader(SceneManager& manager) : m_manager(manager) {}

  // The progress screen; none shows nothing. Not owned: a listener that goes sets none first.
  void SetListener(SceneLoadListener* listener) { m_listener = listener; }
  // The style of later loads that name none.
  void SetStyle(std::string styleName) { m_style = std::move(styleName); }
  const std::string& Style() const { return m_style; }

  // Loads the scene asynchronously behind the progress screen, in the current style.
  std::shared_ptr<SceneLoadOperation> Load(const std::string& sceneName);
  // The same, in the named style, for this load only.
  std::shared_ptr<SceneLoadOperation> Load(const std::string& sceneName, const std::string& styleName);

  // The manager's end-of-frame report: progress of the load shown, and its end.
  void ReportFrame();

 private:
  SceneManager& m_manager;
  SceneLoadListener* m_listener = nullptr;
  std::string m_style = kDefaultStyle;
  std::shared_ptr<SceneLoadOperation> m_shown;  // shared with the manager and the game
};

}  // namespace engine
