// The scene loader: asynchronous loads handed to a progress screen in a named style.
#include "engine/scene/SceneLoader.h"

#include "engine/scene/SceneManager.h"

namespace engine {

// Starts loads through the manager, keeps the latest in m_shown and tells the listener of its
// start, progress and end. The manager calls ReportFrame at each frame's end; with no load shown
// it does nothing.
std::shared_ptr<SceneLoadOperation> SceneLoader::Load(const std::string& sceneName) {
  return Load(sceneName, m_style);
}

std::shared_ptr<SceneLoadOperation> SceneLoader::Load(const std::string& sceneName,
                                                      const std::string& styleName) {
  std::shared_ptr<SceneLoadOperation> operation = m_manager.LoadSceneAsync(sceneName);
  m_shown = operation;
  if (m_listener != nullptr) m_listener->OnLoadStarted(operation, styleName);
  return operation;
}

void SceneLoader::ReportFrame() {
  if (!m_shown) return;
  if (m_listener != nullptr) m_listener->OnLoadProgress(*m_shown);
  if (!m_shown->isDone()) return;
  // Let go of before the callback: a load the listener starts in OnLoadFinished sets m_shown anew
  // and must not be cleared afterwards.
  const std::shared_ptr<SceneLoadOperation> finished = std::move(m_shown);
  m_shown.reset();
  if (m_listener != nullptr) m_listener->OnLoadFinished(*finished);
}

}  // namespace engine
