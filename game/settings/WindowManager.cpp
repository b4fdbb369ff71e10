// The screen resolution setting.
#include "game/settings/WindowManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

// Lets the player step through the screen's sizes and apply one. OnCreate builds the list and
// picks a starting index through RestoreIndex; the next and previous buttons move only that index
// and its label, and the window changes when one of the apply methods runs. These end in
// ApplyCurrentResolution, which checks the index before ApplyResolution changes the window and
// stores the index. currentResolutionIndex and resolutions are shared by all these steps and must
// agree.
std::vector<engine::Resolution> WindowManager::RemoveDuplicates(const std::vector<engine::Resolution>& a) {
  std::vector<engine::Resolution> kept;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only neighbours are compared: 800x600, 800x600, 1024x768, 800x600 keeps three entries, the
    // last one included.
    if (i > 0 && a[i].width == a[i - 1].width && a[i].height == a[i - 1].height) continue;
    kept.push_back(a[i]);
  }
  return kept;
}

void WindowManager::OnCreate() {
  // Leaving here keeps resolutions empty, so the stepping methods do nothing on such a host.
  if (!engine::Screen::OffersResolutionChoice()) {
    GetObject().SetActive(false);
    return;
  }
  resolutions = RemoveDuplicates(engine::Screen::Resolutions());
  if (fullScreenToggle) fullScreenToggle->SetIsOnWithoutNotify(engine::Screen::FullScreen());
  if (resolutions.empty()) {
    if (resolutionText) resolutionText->SetText("-");
    return;
  }
  // Must run before the label is set, since it chooses the index that the next line reads.
  const bool restored = RestoreIndex();
  SetResolutionText(resolutions[static_cast<std::size_t>(currentResolutionIndex)]);
  // A fallback index is only shown; applying it would resize the window and store a choice the
  // player didn't make.
  if (restored) ApplyCurrentResolution();
}

bool WindowManager::RestoreIndex() {
  engine::PreferenceStore& store = engine::Preferences::Store();
  const int count = static_cast<int>(resolutions.size());
  if (store.HasKey(RESOLUTION_PREF_KEY)) {
    const int stored = store.GetInt(RESOLUTION_PREF_KEY);
    // The store holds a position in the list, not a size, so it is checked against today's count:
    // with 5 entries, 0 to 4 pass, while -1 or 5 goes on to the search by size.
    if (stored >= 0 && stored < count) {
      currentResolutionIndex = stored;
      return true;
    }
  }
  const engine::Resolution current = engine::Screen::CurrentResolution();
  currentResolutionIndex = 0;
  for (int i = 0; i < count; ++i) {
    const engine::Resolution& mode = resolutions[static_cast<std::size_t>(i)];
    if (mode.width == current.width && mode.height == current.height) currentResolutionIndex = i;
  }
  // A usable stored index has already returned above, so a key found here is one out of range.
  if (store.HasKey(RESOLUTION_PREF_KEY)) {
    engine::Log::Warning("Sidestep: stored resolution ", store.GetInt(RESOLUTION_PREF_KEY),
                         " is not one of the ", count, " sizes this screen offers; showing ", current.width,
                         "x", current.height, " and keeping the window as it is");
  }
  return false;
}

void WindowManager::SetResolutionText(const engine::Resolution& resolution) {
  if (resolutionText)
    resolutionText->SetText(std::to_string(resolution.width) + "x" + std::to_string(resolution.height));
}

void WindowManager::SetNextResolution() {
  if (resolutions.empty()) return;
  // Wraps at the end: with 3 sizes, index 2 becomes (2 + 1) % 3 = 0.
  currentResolutionIndex = GetNextWrappedIndex(resolutions, currentResolutionIndex);
  SetResolutionText(resolutions[static_cast<std::size_t>(currentResolutionIndex)]);
}

void WindowManager::SetPreviousResolution() {
  if (resolutions.empty()) return;
  currentResolutionIndex = GetPreviousWrappedIndex(resolutions, currentResolutionIndex);
  SetResolutionText(resolutions[static_cast<std::size_t>(currentResolutionIndex)]);
}

void WindowManager::ApplyResolution(const engine::Resolution& resolution) {
  SetResolutionText(resolution);
  engine::Screen::SetResolution(resolution.width, resolution.height, engine::Screen::FullScreen());
  // Stores the member, not a position looked up from the argument, so a caller must set
  // currentResolutionIndex to match the resolution first.
  engine::Preferences::Store().SetInt(RESOLUTION_PREF_KEY, currentResolutionIndex);
}

void WindowManager::ApplyCurrentResolution() {
  // An empty list has size 0, so every index fails this test and the window stays as it is.
  if (currentResolutionIndex < 0 || currentResolutionIndex >= static_cast<int>(resolutions.size())) {
    engine::Log::Warning("Sidestep: no resolution ", currentResolutionIndex, " among the ",
                         resolutions.size(), " this screen offers; nothing changes");
    return;
  }
  ApplyResolution(resolutions[static_cast<std::size_t>(currentResolutionIndex)]);
}

void WindowManager::SetAndApplyResolution(int newResolutionIndex) {
  currentResolutionIndex = newResolutionIndex;
  ApplyCurrentResolution();
}

void WindowManager::ApplyChanges() { ApplyCurrentResolution(); }

void WindowManager::SetFullScreen(bool fullScreen) {
  if (fullScreen != engine::Screen::FullScreen()) engine::Screen::SetFullScreen(fullScreen);
}

}  // namespace game
