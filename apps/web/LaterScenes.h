// The scenes the page fetches after its first frame: each chapter's levels, and the cut-scenes with
// their subtitles, a pack each (site/later/*.pack). later.txt in the first download names
// every pack and its scenes, so the scene manager lists them from the start and a load of one
// waits for its pack; once fetched, the service worker keeps the packs for playing offline.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

class LaterScenes {
 public:
  // Reads the list of packs in `dataFolder` and makes each of their scenes expected by `scenes`,
  // which must outlive this.
  LaterScenes(engine::SceneManager& scenes, std::string dataFolder);

  // Fetches every pack; each one's files are written into the data folder as it comes and its
  // scenes told arrived (or not coming, when the pack cannot be fetched or read).
  void FetchAll();

 private:
  struct Pack {
    std::string url;
    std::vector<std::string> scenes;
  };

  void Unpack(const Pack& pack, const std::string& bytes);
  void Failed(const Pack& pack);

  engine::SceneManager& m_scenes;
  std::string m_dataFolder;
  std::vector<Pack> m_packs;
};
