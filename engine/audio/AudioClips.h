// The loaded audio clips, one per asset path, made on first use: by the maker given for the path,
// else read from the data folder (WAVE or Ogg Vorbis files). A clip that cannot be read is logged
// once and plays as silence of length 0.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"

namespace engine {

class AudioClips {
 public:
  // The folder that asset paths are relative to; the working folder until set.
  void SetFolder(std::filesystem::path folder) { m_folder = std::move(folder); }
  const std::filesystem::path& Folder() const { return m_folder; }

  // The clip for the asset, loaded on first use; the same clip object for as long as it is kept.
  const AudioClip& Load(const AssetRef<AudioClipAsset>& asset);
  // Keeps a clip made in memory under its path, in place of any loaded before.
  void Put(AudioClip clip);
  // Makes the path's clip with `make` when it is first used, in place of reading a file; a clip
  // of that path loaded before is dropped. Making sounds as they are first played keeps the
  // start-up quick.
  void Provide(std::string path, std::function<AudioClip()> make);
  bool IsLoaded(const std::string& path) const { return m_clips.count(path) != 0; }
  // Whether the path's clip is loaded or has a maker.
  bool Has(const std::string& path) const { return IsLoaded(path) || m_makers.count(path) != 0; }
  // Drops every clip (the makers stay, to make them again); clips handed out before must no longer
  // be used.
  void Clear();
  // Told of each clip just before it is dropped (replaced or cleared), while it is still whole.
  void SetUnloadHook(std::function<void(const AudioClip&)> hook) { m_unloadHook = std::move(hook); }

 private:
  std::unique_ptr<AudioClip> Read(const std::string& path) const;
  // Drops the path's clip, telling the unload hook first.
  void Drop(const std::string& path);

  std::filesystem::path m_folder;
  std::unordered_map<std::string, std::unique_ptr<AudioClip>> m_clips;  // by asset path
  std::unordered_map<std::string, std::function<AudioClip()>> m_makers;  // by asset path
  std::function<void(const AudioClip&)> m_unloadHook;
};

}  // namespace engine
