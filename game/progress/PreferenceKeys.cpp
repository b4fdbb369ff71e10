// The composed keys of levels, tasks, hints and chapters, and the store's shared read and write steps.
#include "game/progress/PreferenceKeys.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

namespace {

// Builds and recognises the text keys under which progress and settings are stored, and wraps the
// store operations that follow a shared rule. Task and hint keys extend a level key, and
// FindPreferenceKey works the other way: it tries the fixed table rows, then has ComposedPattern
// split off the level part and classify the rest. MarkOpen writes the open marker that
// IsMarkedOpen tests. The default writers go through the OrWriteDefault helpers, so a key already
// stored is left alone. Nothing here saves the store; that is up to the caller.
constexpr std::string_view kTaskInfix = "_Task_";
constexpr std::string_view kHintSuffix = "_Hints";

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the level key that key starts with (a chapter digit, "_", an index without leading
// zeros), or 0 when it starts with none.
std::size_t LevelKeyLength(std::string_view key) {
  // The size test must come first, since the tests after it read the first three characters.
  if (key.size() < 3 || key[0] < '1' || key[0] > '9' || key[1] != '_' || !IsDigit(key[2])) {
    return 0;
  }
  // A zero ends the index at once: "2_05" gives 3 and leaves "5", which fits no composed pattern,
  // while "2_10" goes through the loop below and gives 4.
  if (key[2] == '0') {
    return 3;
  }
  std::size_t end = 3;
  while (end < key.size() && IsDigit(key[end])) {
    ++end;
  }
  return end;
}

// Compares the exact text row by row. The result points at the table's own row, or is null when no
// row matches.
const PreferenceKey* EntryFor(std::string_view tableKey) {
  for (const PreferenceKey& entry : kPreferenceKeys) {
    if (entry.key == tableKey) {
      return &entry;
    }
  }
  return nullptr;
}

// The composed pattern that key follows; empty when it follows none.
std::string_view ComposedPattern(std::string_view key) {
  const std::size_t levelLength = LevelKeyLength(key);
  if (levelLength == 0) {
    return {};
  }
  const std::string_view rest = key.substr(levelLength);
  if (rest.empty()) {
    return kLevelKeyPattern;
  }
  if (rest == kHintSuffix) {
    return kHintKeyPattern;
  }
  // The rest must be the six characters of the infix plus one digit from 1 to 3: "_Task_2" passes,
  // while "_Task_12" fails on length and "_Task_4" on the digit.
  const bool isTask = rest.size() == kTaskInfix.size() + 1 && rest.substr(0, kTaskInfix.size()) == kTaskInfix &&
                      rest.back() >= '1' && rest.back() <= '3';
  return isTask ? kTaskKeyPattern : std::string_view();
}

}  // namespace

// The index is written without padding, the form LevelKeyLength accepts: chapter 2 and index 10
// give "2_10".
std::string LevelKey(int chapter, int index) {
  return std::to_string(chapter) + "_" + std::to_string(index);
}

std::string TaskKey(std::string_view levelKey, int task) {
  return std::string(levelKey) + std::string(kTaskInfix) + std::to_string(task);
}

std::string HintKey(std::string_view levelKey) {
  return std::string(levelKey) + std::string(kHintSuffix);
}

std::string_view FollowingLevelKey(std::string_view levelKey) {
  // Stops one entry early because a match returns its neighbour. The last level therefore gives an
  // empty view, as does a key that is not in the list.
  for (std::size_t i = 0; i + 1 < kLevelKeys.size(); ++i) {
    if (kLevelKeys[i] == levelKey) return kLevelKeys[i + 1];
  }
  return {};
}

std::string_view ChapterKey(int chapter) {
  switch (chapter) {
    case 2:
      return kChapterTwoUnlocked;
    case 3:
      return kChapterThreeUnlocked;
    case 4:
      return kChapterFourUnlocked;
    case 5:
      return kChapterFiveUnlocked;
    // Chapter 1 and numbers outside 2 to 5 have no key here, so callers must be ready for an empty
    // view.
    default:
      return {};
  }
}

const PreferenceKey* FindPreferenceKey(std::string_view key) {
  const PreferenceKey* fixed = EntryFor(key);
  // The table also holds rows for the composed patterns, looked up below by their pattern text.
  // The form test keeps such a row from matching as if its pattern were a literal key.
  if (fixed != nullptr && fixed->form == KeyForm::Fixed) {
    return fixed;
  }
  const std::string_view pattern = ComposedPattern(key);
  return pattern.empty() ? nullptr : EntryFor(pattern);
}

bool IsMarkedOpen(const engine::PreferenceStore& store, std::string_view key) {
  return IsOpenMarker(store.GetInt(key));
}

void MarkOpen(engine::PreferenceStore& store, std::string_view key) {
  store.SetInt(key, kOpenMarker);
}

void OpenFirstLevels(engine::PreferenceStore& store) {
  for (const std::string_view levelKey : kFirstLevelKeys) {
    MarkOpen(store, levelKey);
  }
}

void PreferenceAdd(engine::PreferenceStore& store, std::string_view key, int value) {
  // The sum is made in 64 bits and then held to the range of int, so a total stops at the limit
  // instead of overflowing: 2147483647 plus 1 stores 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(store.GetInt(key)) + value;
  const std::int64_t lowest = std::numeric_limits<int>::min();
  const std::int64_t highest = std::numeric_limits<int>::max();
  store.SetInt(key, static_cast<int>(sum < lowest ? lowest : (sum > highest ? highest : sum)));
}

int GetIntOrWriteDefault(engine::PreferenceStore& store, std::string_view key, int firstValue) {
  // Presence is tested rather than the value, so a stored 0 counts as set and is not replaced by
  // the default.
  if (!store.HasKey(key)) {
    store.SetInt(key, firstValue);
    return firstValue;
  }
  return store.GetInt(key, firstValue);
}

float GetFloatOrWriteDefault(engine::PreferenceStore& store, std::string_view key, float firstValue) {
  if (!store.HasKey(key)) {
    store.SetFloat(key, firstValue);
    return firstValue;
  }
  return store.GetFloat(key, firstValue);
}

std::string GetStringOrWriteDefault(engine::PreferenceStore& store, std::string_view key, std::string_view firstValue) {
  if (!store.HasKey(key)) {
    store.SetString(key, firstValue);
    return std::string(firstValue);
  }
  return store.GetString(key, firstValue);
}

void DeleteGraphicsSettings(engine::PreferenceStore& store) {
  for (const std::string_view key : kGraphicsSettingsKeys) {
    store.DeleteKey(key);
  }
}

void DeleteAllPreferences(engine::PreferenceStore& store) {
  store.DeleteAll();
}

void WriteSoundDefaults(engine::PreferenceStore& store) {
  // These calls are made for their writing alone; the returned values are dropped.
  GetFloatOrWriteDefault(store, kMusicVolume, kDefaultMusicVolume);
  GetFloatOrWriteDefault(store, kEffectsVolume, kDefaultEffectsVolume);
  GetFloatOrWriteDefault(store, kCameraFov, kDefaultCameraFov);
}

void WriteControlDefaults(engine::PreferenceStore& store) {
  GetStringOrWriteDefault(store, kControlScheme, kDefaultControlScheme);
  GetIntOrWriteDefault(store, kMovementSpeed, kDefaultMovementSpeed);
}

void WriteHintDefaults(engine::PreferenceStore& store) {
  GetIntOrWriteDefault(store, kHintPurse, kDefaultHintPurse);
  for (const std::string_view key : kBonusHintKeys) {
    GetIntOrWriteDefault(store, key, kDefaultBonusHint);
  }
}

bool GrantBonusHint(engine::PreferenceStore& store, std::string_view bonusKey) {
  // A bonus key that reads anything but 0 (or absent) has paid already.
  if (store.GetInt(bonusKey) != kDefaultBonusHint) return false;
  // The add creates the purse key if it is absent, counting from 0, and WriteHintDefaults would
  // then leave it as it is. The purse default therefore has to be written before the first grant.
  PreferenceAdd(store, kHintPurse, 1);
  store.SetInt(bonusKey, kBonusHintGranted);
  return true;
}

bool GrantBonusHint(engine::PreferenceStore& store, BonusHint bonus) {
  // The enumerator's number is the index, so BonusHint and kBonusHintKeys must keep the same
  // order.
  return GrantBonusHint(store, kBonusHintKeys[static_cast<std::size_t>(bonus)]);
}

std::optional<float> ReadCameraScale(const engine::PreferenceStore& store) {
  if (!store.HasKey(kCameraScale)) {
    return std::nullopt;
  }
  // A value of another kind (the store logs it) leaves the scene's scale too.
  const float scale = store.GetFloat(kCameraScale, std::numeric_limits<float>::quiet_NaN());
  // NaN serves as the fallback because it cannot be mistaken for a usable scale; it equals
  // nothing, itself included, hence isnan instead of a comparison.
  if (std::isnan(scale)) {
    return std::nullopt;
  }
  return scale;
}

ControlScheme ControlSchemeOf(std::string_view stored) {
  if (stored == kControlsDpad) {
    return ControlScheme::Dpad;
  }
  if (stored == kControlsGestures) {
    return ControlScheme::Gestures;
  }
  // The match is exact, so text that differs even in letter case ends here.
  return ControlScheme::Neither;
}

}  // namespace game
