// The screen resolution setting: the device's sizes, each shown once whatever its refresh rates,
// stepped through with wrapping and applied on request; the chosen index is kept in the store.
// A host that offers no choice (the web page, which follows its browser window) hides the row.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/PlatformBackend.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class WindowManager : public engine::Component {
 public:
  void SetNextResolution();
  void SetPreviousResolution();
  // Chooses the entry and applies it.
  void SetAndApplyResolution(int newResolutionIndex);
  void ApplyCurrentResolution();
  void ApplyChanges();
  // Switches full screen on or off at the current size. Bound to the full-screen toggle.
  void SetFullScreen(bool fullScreen);

  void ApplyResolution(const engine::Resolution& resolution);
  void SetResolutionText(const engine::Resolution& resolution);
  // The list without an entry whose width and height equal the entry just before it; the order
  // stays. A device lists each size's refresh rates together, so this shows each size once.
  static std::vector<engine::Resolution> RemoveDuplicates(const std::vector<engine::Resolution>& a);

  template <typename T>
  static int GetNextWrappedIndex(const std::vector<T>& collection, int currentIndex) {
    if (collection.empty()) return 0;
    return (currentIndex + 1) % static_cast<int>(collection.size());
  }
  template <typename T>
  static int GetPreviousWrappedIndex(const std::vector<T>& collection, int currentIndex) {
    if (collection.empty()) return 0;
    if (currentIndex - 1 < 0) return static_cast<int>(collection.size()) - 1;
    return (currentIndex - 1) % static_cast<int>(collection.size());
  }

 protected:
  void OnCreate() override;

 private:
  // The stored index when it names an entry of today's list; otherwise the entry of the current
  // size (or the first), which is then shown but not applied.
  bool RestoreIndex();

 public:
  // Fields, in declared order.
  static constexpr const char* RESOLUTION_PREF_KEY = "resolution";
  engine::Ref<engine::Text> resolutionText;
  std::vector<engine::Resolution> resolutions;
  int currentResolutionIndex = 0;
  // Shows the full-screen state when the row is made.
  engine::Ref<engine::Toggle> fullScreenToggle;
};

}  // namespace game
