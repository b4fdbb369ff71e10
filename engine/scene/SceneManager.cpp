// The scene manager: the catalog of shipped scenes, loads at once and loads spread over frames.
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/DataPaths.h"
#include "engine/scene/SceneReader.h"

namespace engine {
namespace {

// The loading work, one step a frame, and the progress shown after each.
constexpr int kSteps = 4;
// Indexed by the step just finished: once CreateObjects, step 2, has succeeded, the load shows
// 0.7. The last move, from 0.9 to 1, belongs to the activation in StepPending.
constexpr float kProgressAfterStep[kSteps] = {0.2f, 0.4f, 0.7f, 0.9f};

}  // namespace

// A load in progress. It exists from LoadSceneAsync until activation, failure or replacement, and
// whoever ends it sets the operation's flags first, since the game may go on holding the
// operation.
struct SceneManager::PendingLoad {
  std::shared_ptr<SceneLoadOperation> operation;
  std::unique_ptr<SceneReader> reader;
  int stepsDone = 0;
  bool armed = false;  // complete and allowed at one frame's end: activates at the next
};

// The last finished frame starts at the current count, so a LoadScene made before the first frame
// counts as between frames and activates at once.
SceneManager::SceneManager(World& world, SceneManagerSettings settings)
    : m_world(world), m_lastFinishedFrame(world.GetTime().FrameCount()) {
  if (settings.sceneFolders.empty()) settings.sceneFolders.push_back(DataPaths::ScenesFolder());
  for (const std::string& folder : settings.sceneFolders) AddFolder(folder);
  m_world.AddSystem(FrameSlot::EndOfFrame, [this] { EndOfFrame(); });
  // Until this has run, the frame count differs from m_lastFinishedFrame, which is how LoadScene
  // knows that it was called during a frame.
  m_world.AddSystem(FrameSlot::Render, [this] { m_lastFinishedFrame = m_world.GetTime().FrameCount(); });
}

// Defined here, where Scene and PendingLoad are complete, because the unique_ptr members have to
// delete them.
SceneManager::~SceneManager() = default;

void SceneManager::AddFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) {
    Log::Warning("Scene folder ", folder, " cannot be read; it adds no scenes");
    return;
  }
  // increment with an error code turns a failed read into the end iterator, so the loop stops
  // quietly and keeps the scenes found so far.
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (path.extension() != ".json" || !it->is_regular_file(error)) continue;
    const std::string name = path.stem().string();
    // emplace leaves an existing name alone, which is what gives the earlier folder precedence.
    if (DataPaths::IsPlainName(name)) m_catalog.emplace(name, path.string());
  }
}

bool SceneManager::HasScene(std::string_view name) const { return m_catalog.find(name) != m_catalog.end(); }

std::vector<std::string> SceneManager::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : m_catalog) names.push_back(name);
  return names;
}

std::string SceneManager::SceneFile(std::string_view name) const {
  auto found = m_catalog.find(name);
  return found != m_catalog.end() ? found->second : std::string();
}

bool SceneManager::CheckName(const std::string& name) const {
  if (name.empty()) {
    Log::Warning("Cannot load scene \"\": a scene name is never empty");
  } else if (!DataPaths::IsPlainName(name)) {
    Log::Warning("Cannot load scene \"", name, "\": a scene name holds no \"/\", \"\\\" or \"..\"");
  } else if (!HasScene(name)) {
    Log::Warning("Cannot load scene \"", name, "\": no shipped scene has that name");
  } else {
    return true;
  }
  return false;
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!CheckName(name)) return false;
  if (m_expected.count(name) != 0) {
    Log::Warning("Cannot load scene \"", name, "\" yet: its file is still on its way");
    return false;
  }
  // Done before the file is read, so a file that then fails has still cost the earlier deferred or
  // asynchronous load.
  GiveUpPending();
  std::unique_ptr<Scene> scene = SceneReader::LoadFile(m_world, name, SceneFile(name));
  if (!scene) return false;
  const bool inFrame = m_world.GetTime().FrameCount() != m_lastFinishedFrame;
  if (inFrame) {
    m_deferred = std::move(scene);
  } else {
    Activate(std::move(scene));
  }
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto operation = std::make_shared<SceneLoadOperation>(name);
  if (!CheckName(name)) {
    operation->m_done = operation->m_failed = true;
    return operation;
  }
  // A refused name has returned by now, so it leaves an earlier pending load running.
  GiveUpPending();
  m_pending = std::make_unique<PendingLoad>();
  m_pending->operation = operation;
  m_pending->reader = std::make_unique<SceneReader>(m_world, name, SceneFile(name));
  return operation;
}

void SceneManager::ExpectScene(const std::string& name, std::string file) {
  if (!DataPaths::IsPlainName(name)) {
    Log::Warning("Cannot expect scene \"", name, "\": a scene name holds no \"/\", \"\\\" or \"..\"");
    return;
  }
  // A name that a folder already supplied is not marked as expected, so its loads do not wait.
  if (m_catalog.emplace(name, std::move(file)).second) m_expected.insert(name);
}

void SceneManager::SceneArrived(const std::string& name, bool arrived) {
  // Zero means the name was not being waited for, so a repeated or stray report changes nothing.
  if (m_expected.erase(name) == 0) return;
  if (arrived) return;
  m_catalog.erase(name);
  if (m_pending && m_pending->operation->SceneName() == name) {
    Log::Warning("Cannot load scene \"", name, "\": its file did not come");
    m_pending->operation->m_done = m_pending->operation->m_failed = true;
    m_pending.reset();
  }
}

const std::string& SceneManager::ActiveSceneName() const { return m_world.ActiveScene().Name(); }

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
  if (m_beforeActivate) m_beforeActivate(scene->Name());
  m_world.ActivateScene(std::move(scene));
}

void SceneManager::GiveUpPending() {
  m_deferred.reset();
  if (!m_pending) return;
  SceneLoadOperation& operation = *m_pending->operation;
  Log::Info("Loading of scene \"", operation.SceneName(), "\" given up for a later load");
  operation.m_done = operation.m_failed = true;
  m_pending.reset();
}

void SceneManager::EndOfFrame() {
  // Moving into Activate's parameter empties m_deferred before the new scene's hooks run, so a
  // scene they defer is kept for the next frame's end.
  if (m_deferred) Activate(std::move(m_deferred));
  if (m_pending) StepPending();
  m_loader.ReportFrame();
  // Allowed by now, the progress screen's word included: the scene comes in at the next frame's end.
  if (m_pending)
    m_pending->armed = m_pending->stepsDone == kSteps && m_pending->operation->allowSceneActivation;
}

// With activation allowed throughout, a load requested during frame 10 takes its four steps at the
// ends of frames 10 to 13, is armed at the end of 13 and activates at the end of 14.
void SceneManager::StepPending() {
  PendingLoad& load = *m_pending;
  SceneLoadOperation& operation = *load.operation;
  // Asked again here because the game may have withdrawn its permission since the load was armed.
  if (load.armed && operation.allowSceneActivation) {
    std::unique_ptr<Scene> scene = load.reader->TakeScene();
    operation.m_progress = 1;
    operation.m_done = true;
    m_pending.reset();  // before the new scene's hooks run: they may start the next load
    Activate(std::move(scene));
    return;
  }
  // An expected scene's file is read once it has come.
  if (load.stepsDone == 0 && m_expected.count(operation.SceneName()) != 0) return;
  if (load.stepsDone < kSteps) {
    SceneReader& reader = *load.reader;
    const int step = load.stepsDone;
    const bool ok = step == 0   ? reader.ReadFile()
                    : step == 1 ? reader.Parse()
                    : step == 2 ? reader.CreateObjects()
                                : reader.SetFields();
    if (!ok) {
      Log::Warning(reader.Error());
      operation.m_done = operation.m_failed = true;
      m_pending.reset();
      return;
    }
    operation.m_progress = kProgressAfterStep[step];
    ++load.stepsDone;
  }
}

}  // namespace engine
