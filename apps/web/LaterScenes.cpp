// The later scenes' packs: listed before the first frame, fetched and unpacked after it.
#include "LaterScenes.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "engine/platform/web/WebFetch.h"
#include "engine/scene/FilePack.h"
#include "engine/scene/SceneManager.h"

namespace {

// "later/chapter2.pack 2_0 2_1 ...": a pack's address and the scenes it brings, space-separated.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

}  // namespace

LaterScenes::LaterScenes(engine::SceneManager& scenes, std::string dataFolder)
    : m_scenes(scenes), m_dataFolder(std::move(dataFolder)) {
  std::string list;
  std::string error;
  if (!engine::WholeFile::Read(m_dataFolder + "/later.txt", list, error)) {
    engine::Log::Warning("Sidestep: no list of later scenes (", error, "); only the first download's scenes play");
    return;
  }
  std::size_t at = 0;
  while (at < list.size()) {
    const std::size_t end = std::min(list.find('\n', at), list.size());
    std::vector<std::string> words = Words(list.substr(at, end - at));
    at = end + 1;
    if (words.empty()) continue;
    Pack pack{words.front(), std::vector<std::string>(words.begin() + 1, words.end())};
    for (const std::string& scene : pack.scenes) m_scenes.ExpectScene(scene, m_dataFolder + "/scenes/" + scene + ".json");
    m_packs.push_back(std::move(pack));
  }
}

void LaterScenes::FetchAll() {
  for (const Pack& pack : m_packs) {
    engine::WebFetch::Get(pack.url, [this, &pack](std::optional<std::string> bytes) {
      if (bytes) {
        Unpack(pack, *bytes);
      } else {
        Failed(pack);
      }
    });
  }
}

void LaterScenes::Unpack(const Pack& pack, const std::string& bytes) {
  std::string error;
  const std::optional<std::vector<engine::PackedFile>> files = engine::FilePack::Read(bytes, error);
  if (!files) {
    engine::Log::Warning("Sidestep: ", pack.url, " cannot be read (", error, "); its scenes do not play");
    Failed(pack);
    return;
  }
  std::set<std::string> written;
  for (const engine::PackedFile& file : *files) {
    // A pack's path is a folder and a plain name (FilePack checks it); mkdir makes the folder when
    // it is missing and leaves it when it is there.
    const std::string folder = m_dataFolder + "/" + file.path.substr(0, file.path.find('/'));
    mkdir(folder.c_str(), 0755);
    const std::string path = m_dataFolder + "/" + file.path;
    if (engine::WholeFile::Write(path, file.bytes, error)) {
      written.insert(file.path);
    } else {
      engine::Log::Warning("Sidestep: ", path, " from ", pack.url, ": ", error);
    }
  }
  for (const std::string& scene : pack.scenes) {
    // A scene the pack should have brought but did not is not coming either.
    const bool there = written.count("scenes/" + scene + ".json") != 0;
    if (!there) engine::Log::Warning("Sidestep: ", pack.url, " did not bring scene ", scene);
    m_scenes.SceneArrived(scene, there);
  }
}

void LaterScenes::Failed(const Pack& pack) {
  for (const std::string& scene : pack.scenes) m_scenes.SceneArrived(scene, false);
}
