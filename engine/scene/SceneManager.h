// The scene manager, one per world: the catalog of shipped scenes (name -> file, from the scene
// folders given at set-up) and loading by name, at once or spread over frames with progress and
// held-back activation. Persistent objects stay through every load. Names come from data and the
// preference store, so only names of shipped scenes are accepted. A shipped scene may be expected:
// its file is still on its way (the web page fetches later chapters after its first frame), and a
// load of it waits for the file.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneLoadOperation.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

class Scene;
class SceneReader;
class World;

struct SceneManagerSettings {
  // Folders whose <name>.json files are the shipped scenes; none means DataPaths::ScenesFolder().
  // A name found in two folders is taken from the first.
  std::vector<std::string> sceneFolders;
};

// A module of the world: install it right after making the world, before other engine modules
// add their systems, with world.InstallModule<SceneManager>(settings); world.FindModule finds it.
class SceneManager {
 public:
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  bool HasScene(std::string_view name) const;
  // Every shipped scene's name, in name order.
  std::vector<std::string> SceneNames() const;
  // The file a shipped scene is read from; empty for an unknown name.
  std::string SceneFile(std::string_view name) const;

  // Reads and builds the scene at once and makes it the active scene: straight away when called
  // between frames, at the end of the current frame when called during one (so nothing running
  // loses its objects mid-pass). A refused name or a bad file logs one warning, returns false and
  // leaves the running scene as it was. A pending asynchronous load is given up.
  bool LoadScene(const std::string& name);
  // Starts reading and building the scene over the next frames; it becomes active at the end of
  // the frame after its work is complete and its activation allowed. A refused name gives an
  // operation that is already done and failed. A later load gives up an earlier one still pending.
  //
  // Shared: the manager advances the operation while the game (a loading screen) watches it, and
  // either may be the last to let it go.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

  // Makes `name` a shipped scene whose file, `file`, is still on its way: an asynchronous load of
  // it waits at the start until SceneArrived, and a load at once is refused with one line. A name
  // already listed, or not a plain name, is left as it is (a warning for the latter).
  void ExpectScene(const std::string& name, std::string file);
  // The expected scene's file has come (true): a load waiting for it goes on. Or it will not come
  // (false): the name is no longer a shipped scene, and a load waiting for it fails with one line.
  void SceneArrived(const std::string& name, bool arrived);
  // How many expected scenes have not come yet.
  std::size_t ExpectedCount() const { return m_expected.size(); }

  // Called just before a loaded scene becomes the active one, with its name, so a recording of a
  // play can start from the state the scene starts from; one listener, none to stop.
  void SetBeforeActivate(std::function<void(const std::string&)> listener) {
    m_beforeActivate = std::move(listener);
  }

  // The name of the active scene ("" before the first load).
  const std::string& ActiveSceneName() const;

  SceneLoader& Loader() { return m_loader; }

 private:
  friend class World;
  explicit SceneManager(World& world, SceneManagerSettings settings = {});

  struct PendingLoad;

  void AddFolder(const std::string& folder);
  bool CheckName(const std::string& name) const;
  void Activate(std::unique_ptr<Scene> scene);
  void GiveUpPending();
  void EndOfFrame();
  void StepPending();

  World& m_world;
  std::map<std::string, std::string, std::less<>> m_catalog;  // scene name -> file
  std::set<std::string, std::less<>> m_expected;              // listed, their files not here yet
  std::unique_ptr<Scene> m_deferred;                          // built at once, activated at frame end
  std::function<void(const std::string&)> m_beforeActivate;
  std::unique_ptr<PendingLoad> m_pending;
  uint64_t m_lastFinishedFrame = 0;
  SceneLoader m_loader{*this};
};

}  // namespace engine
