// The loaded audio clips, one per asset path.
#include "engine/audio/AudioClips.h"

#include "engine/audio/VorbisReader.h"
#include "engine/audio/WavReader.h"
#include "engine/core/DataPath.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace engine {
namespace {

// The web ships no sound files (its sounds and music are made in the page), so its build links
// neither decoder.
bool DecodeClipFile(const std::string& bytes, AudioClip& clip, std::string& error) {
#if SIDESTEP_FILE_DECODERS
  // Ogg data is recognised by its first four bytes, not by the file's extension; everything else
  // goes to the WAVE reader. A file shorter than four bytes simply fails to match.
  const bool ogg = bytes.compare(0, 4, "OggS") == 0;
  return ogg ? VorbisReader::Decode(bytes, clip, error) : WavReader::Decode(bytes, clip, error);
#else
  (void)bytes;
  (void)clip;
  error = "this build reads no sound files";
  return false;
#endif
}

}  // namespace

const AudioClip& AudioClips::Load(const AssetRef<AudioClipAsset>& asset) {
  auto found = m_clips.find(asset.path);
  if (found != m_clips.end()) return *found->second;
  // The map holds pointers, so references handed out earlier stay valid when it grows.
  auto& slot = m_clips[asset.path];
  auto maker = m_makers.find(asset.path);
  if (maker != m_makers.end()) {
    slot = std::make_unique<AudioClip>(maker->second());
    // Set after the maker has run, so the clip carries its key whatever path the maker filled in.
    slot->path = asset.path;
  } else {
    slot = Read(asset.path);
  }
  return *slot;
}

void AudioClips::Provide(std::string path, std::function<AudioClip()> make) {
  // Must come before the path is moved from. Without the drop, Load would keep finding the old
  // clip and never call the new maker.
  Drop(path);
  m_makers[std::move(path)] = std::move(make);
}

void AudioClips::Drop(const std::string& path) {
  auto found = m_clips.find(path);
  if (found == m_clips.end()) return;
  if (m_unloadHook) m_unloadHook(*found->second);
  m_clips.erase(found);
}

void AudioClips::Put(AudioClip clip) {
  std::unique_ptr<AudioClip>& slot = m_clips[clip.path];
  // The hook sees the old clip before the assignment below destroys it.
  if (slot && m_unloadHook) m_unloadHook(*slot);
  slot = std::make_unique<AudioClip>(std::move(clip));
}

void AudioClips::Clear() {
  if (m_unloadHook) {
    for (const auto& entry : m_clips) m_unloadHook(*entry.second);
  }
  m_clips.clear();
}

std::unique_ptr<AudioClip> AudioClips::Read(const std::string& path) const {
  auto clip = std::make_unique<AudioClip>();
  clip->path = path;
  // This text is what gets logged when the path is empty, as nothing below replaces it.
  std::string error = "no path given";
  if (!path.empty()) {
    const std::optional<std::string> file = DataPath::Resolve(m_folder.string(), path, "Audio clip", "it plays as silence");
    if (!file) return clip;  // refused, with its own line
    std::string bytes;
    if (WholeFile::Read(*file, bytes, error) && DecodeClipFile(bytes, *clip, error)) return clip;
  }
  Log::Warning("Cannot load audio clip \"", path, "\": ", error, "; it plays as silence");
  // A decoder may fail after filling part of the clip, so a fresh one with only the path takes its
  // place and its length is 0.
  AudioClip silence;
  silence.path = path;
  *clip = std::move(silence);
  return clip;
}

}  // namespace engine
