// The controllers that animators play, loaded once per path from the data folder and shared.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorControllerCache {
 public:
  // The one cache of the process; everything runs on the main thread.
  static AnimatorControllerCache& Instance();

  // The folder controller paths are relative to; the host sets it at start.
  void SetDataFolder(std::string folder) { m_dataFolder = std::move(folder); }

  // The controller at the path, read and parsed on first use. A missing or malformed file, or a
  // path that leaves the data folder, logs one line and gives none, also on later calls.
  std::shared_ptr<const AnimatorController> Load(const std::string& path);
  // Forgets every loaded controller; animators keep the ones they hold.
  void Clear() { m_controllers.clear(); }

 private:
  std::shared_ptr<const AnimatorController> Read(const std::string& path) const;

  std::string m_dataFolder = ".";
  // Shared with the animators that play them; a failed path maps to none.
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> m_controllers;
};

}  // namespace engine
