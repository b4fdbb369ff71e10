// Chapter unlocking and the story windows.
#include "game/menu/UnlockChapter.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "game/keys/PreferenceKeys.h"
#include "game/menu/Window.h"

namespace game {

// Brings the chapter selection up to date whenever the component becomes active. Markers for newly
// earned chapters are stored first and the stored markers are then turned into usable buttons and
// hidden locks, so a chapter just earned opens in the same pass. The preference store is the link
// between the two steps. The story windows are separate: an index is chosen, then the window at
// that index is shown.
void UnlockChapter::OnEnable() {
  OpenEarnedChapters();
  CheckChapter();
}

void UnlockChapter::CheckChapter() {
  const engine::PreferenceStore& store = engine::Preferences::Store();
  // The key comes from the scene, so it has to equal the one ChapterKey gives for the marker
  // stored by OpenEarnedChapters to be found.
  if (IsMarkedOpen(store, chapterTwo)) OpenChapterThings(chapterTwoLocks, blockTwoFiles);
  if (IsMarkedOpen(store, chapterThree)) OpenChapterThings(chapterThreeLocks, blockThreeFiles);
  if (IsMarkedOpen(store, chapterFour)) OpenChapterThings(chapterFourLocks, blockFourFiles);
  if (IsMarkedOpen(store, chapterFive)) OpenChapterThings(chapterFiveLocks, blockFiveFiles);
}

// Opens only; nothing here locks a chapter again. Empty references in either list are skipped.
void UnlockChapter::OpenChapterThings(const std::vector<engine::Ref<engine::Button>>& buttons,
                                      const std::vector<engine::Ref<engine::Object>>& otherObjects) {
  for (const engine::Ref<engine::Button>& button : buttons) {
    if (button) button->SetInteractable(true);
  }
  for (const engine::Ref<engine::Object>& object : otherObjects) {
    if (object) object->SetActive(false);
  }
}

void UnlockChapter::OpenChapterTwo() { MarkOpen(engine::Preferences::Store(), kChapterTwoUnlocked); }
void UnlockChapter::OpenChapterThree() { MarkOpen(engine::Preferences::Store(), kChapterThreeUnlocked); }
void UnlockChapter::OpenChapterFour() { MarkOpen(engine::Preferences::Store(), kChapterFourUnlocked); }
void UnlockChapter::OpenChapterFive() { MarkOpen(engine::Preferences::Store(), kChapterFiveUnlocked); }

void UnlockChapter::OpenEarnedChapters() {
  const engine::PreferenceStore& store = engine::Preferences::Store();
  // Chapter one has no predecessor, so the loop starts at two.
  for (int chapter = 2; chapter <= kChapterCount; ++chapter) {
    const int previous = chapter - 1;
    // Chapters count from one but the table and the levels from zero: for chapter 2, previous is
    // 1, the table entry is 0, and a count of 10 would give level 9.
    const std::string lastLevel = LevelKey(previous, kLevelsPerChapter[static_cast<std::size_t>(previous - 1)] - 1);
    // Task 3 is finishing the level: it is stored done by every win and never cleared.
    if (IsMarkedOpen(store, TaskKey(lastLevel, 3))) MarkOpen(engine::Preferences::Store(), ChapterKey(chapter));
  }
}

void UnlockChapter::SetStoryIndex(int index) { windowIndex = index; }

void UnlockChapter::OpenStoryIndex() {
  // The negative test comes first, because a negative index cast to size_t would turn into a huge
  // number.
  if (windowIndex < 0 || static_cast<std::size_t>(windowIndex) >= windowStroies.size() ||
      !windowStroies[static_cast<std::size_t>(windowIndex)]) {
    engine::Log::Warning("Sidestep: no story window ", windowIndex, "; the menu stays as it is");
    return;
  }
  windowStroies[static_cast<std::size_t>(windowIndex)]->ShowWindow();
  // Reached only after a window was shown, so a bad index earns no hint.
  if (GrantBonusHint(engine::Preferences::Store(), BonusHint::FirstStoryRead))
    engine::Log::Info("Sidestep: the first story read earns a hint");
}

}  // namespace game
