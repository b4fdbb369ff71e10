// The one list of keys the game keeps in the preference store, with the helpers that build and update them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace game {

enum class PreferenceType { Int, Float, String };

// Fixed keys are stored exactly as written; composed keys are built by a helper below and their
// table entry holds the pattern, with the variable parts in angle brackets.
enum class KeyForm { Fixed, Composed };

enum class PreferenceGroup { Progress, Statistics, Achievements, Hints, Options, Graphics };

struct PreferenceKey {
  std::string_view key;
  KeyForm form;
  PreferenceType type;
  PreferenceGroup group;
  std::string_view absentReads;
  std::string_view meaning;
};

// A level, a level task or a chapter is open or done only when its key holds exactly this value.
inline constexpr int kOpenMarker = 3;

// Level progress and chapters. Level, task and hint keys are composed (LevelKey, TaskKey, HintKey).
inline constexpr std::string_view kLevelKeyPattern = "<chapter>_<index>";
inline constexpr std::string_view kTaskKeyPattern = "<chapter>_<index>_Task_<task>";
inline constexpr std::string_view kChapterTwoUnlocked = "ChapterTwo2Unlocked";
inline constexpr std::string_view kChapterThreeUnlocked = "ChapterThree3Unlocked";
inline constexpr std::string_view kChapterFourUnlocked = "ChapterFour4Unlocked";
inline constexpr std::string_view kChapterFiveUnlocked = "ChapterFive5Unlocked";

// Lifetime totals: they only grow, through PreferenceAdd, until the whole store is erased.
inline constexpr std::string_view kTotalMoves = "TotalMoves";
inline constexpr std::string_view kTotalEnemiesKilled = "TotalEnemiesKilled";
inline constexpr std::string_view kTotalLevelsCompleted = "TotalLevelsCompleted";
inline constexpr std::string_view kTotalCases = "TotalCases";
inline constexpr std::string_view kTotalDoors = "TotalDoors";
inline constexpr std::string_view kTotalQteAttempts = "TotalQTEAtempts";
inline constexpr std::string_view kTotalSniperShots = "TotalSniperShots";
inline constexpr std::string_view kTotalCameraCatches = "TotalCameraCatch";
inline constexpr std::string_view kTotalTerminals = "TotalTerminals";
inline constexpr std::string_view kTotalHintsUsed = "TotalHintsUsed";
inline constexpr std::string_view kTotalLockpicks = "TotalLockpicks";
inline constexpr std::string_view kTotalKeysFound = "TotalKeysYouFound";

inline constexpr std::string_view kAchievementProgress = "ACH_PROGRESS";

// The hint purse and its one-time bonuses.
inline constexpr std::string_view kHintPurse = "TotalHints";
inline constexpr std::string_view kHintKeyPattern = "<chapter>_<index>_Hints";
inline constexpr std::string_view kBonusHintOne = "plusHintOnceOne";
inline constexpr std::string_view kBonusHintTwo = "plusHintOnceTwo";
inline constexpr std::string_view kBonusHintThree = "plusHintOnceThree";
inline constexpr std::string_view kBonusHintFour = "plusHintOnceFour";

// The player's options.
inline constexpr std::string_view kMusicVolume = "mySoundMusic";
inline constexpr std::string_view kEffectsVolume = "mySoundEffects";
inline constexpr std::string_view kCameraFov = "myCameraFov";
inline constexpr std::string_view kControlScheme = "CONTROLS";
inline constexpr std::string_view kMovementSpeed = "SUPERSPEED";
// The localization library keeps the current language under this key; the game hands it the key.
inline constexpr std::string_view kCurrentLanguage = "CurrentLanguage";
inline constexpr std::string_view kChapterMusicTrack = "CurrentChapterMusic";
inline constexpr std::string_view kCameraScale = "ScaleCamera";
inline constexpr std::string_view kOrbitDistance = "DistanceSettings";
// 1: cut-scenes and briefings show their subtitles, 0: their labels stay off while the timing runs.
inline constexpr std::string_view kSubtitles = "mySubtitles";
// 1: the developer features answer in a player's build (a developer build has them on anyway).
inline constexpr std::string_view kDeveloperOptions = "DeveloperOptions";
// The chapters whose briefing has played, one bit each: chapter c is bit c - 1.
inline constexpr std::string_view kBriefingsSeen = "BriefingsSeen";

// Graphics and display, used when the settings are kept in the store rather than in the quality file.
inline constexpr std::string_view kResolutionIndex = "resolution";
inline constexpr std::string_view kGraphicsSaved = "prefsSaved";
inline constexpr std::string_view kGraphicsQuality = "graphicsSlider";
inline constexpr std::string_view kFpsDisplay = "FPSToggle";

// Stored option values.
inline constexpr std::string_view kControlsDpad = "DPAD";
inline constexpr std::string_view kControlsGestures = "GESTURES";
inline constexpr int kSpeedNormal = 1;
inline constexpr int kSpeedFast = 2;

// Defaults written by the first reader that finds its key absent.
inline constexpr float kDefaultMusicVolume = 0.15f;
inline constexpr float kDefaultEffectsVolume = 0.2f;
inline constexpr float kDefaultCameraFov = 45.0f;
inline constexpr std::string_view kDefaultControlScheme = kControlsDpad;
inline constexpr int kDefaultMovementSpeed = kSpeedNormal;
inline constexpr int kDefaultHintPurse = 1;
inline constexpr int kDefaultBonusHint = 0;
inline constexpr int kBonusHintGranted = 1;
inline constexpr int kDefaultSubtitles = 1;

// The one list of stored keys.
inline constexpr auto kPreferenceKeys = std::to_array<PreferenceKey>({
    {kLevelKeyPattern, KeyForm::Composed, PreferenceType::Int, PreferenceGroup::Progress, "0 (locked)",
     "3 = the level is open and can be started from the level selection"},
    {kTaskKeyPattern, KeyForm::Composed, PreferenceType::Int, PreferenceGroup::Progress, "0 (not done)",
     "3 = that task (1, 2 or 3) of that level has been achieved at least once"},
    {kChapterTwoUnlocked, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Progress, "0",
     "3 = chapter two unlocked"},
    {kChapterThreeUnlocked, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Progress, "0",
     "3 = chapter three unlocked"},
    {kChapterFourUnlocked, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Progress, "0",
     "3 = chapter four unlocked"},
    {kChapterFiveUnlocked, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Progress, "0",
     "3 = chapter five unlocked"},

    {kTotalMoves, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Statistics, "0",
     "moves of every level won, restarted or left before it was won"},
    {kTotalEnemiesKilled, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Statistics, "0",
     "enemies taken down in every level won, restarted or left before it was won"},
    {kTotalLevelsCompleted, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Statistics, "0",
     "levels won, counting a level won again"},
    {kTotalCases, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Statistics, "0", "briefcases taken"},
    {kTotalDoors, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Statistics, "0",
     "key nodes entered plus locks opened"},
    {kTotalQteAttempts, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Statistics, "0",
     "lock panels and terminal panels opened"},
    {kTotalSniperShots, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Statistics, "0",
     "sniper rifle nodes reached"},
    {kTotalCameraCatches, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Statistics, "0",
     "entries onto a security camera's catch node"},
    {kTotalTerminals, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Statistics, "0", "terminals solved"},
    {kTotalHintsUsed, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Statistics, "0",
     "presses of a level's hint button"},
    {kTotalLockpicks, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Statistics, "0",
     "lockpick nodes entered; nothing reads it"},
    {kTotalKeysFound, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Statistics, "0",
     "key nodes entered; nothing reads it"},

    {kAchievementProgress, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Achievements, "0",
     "achievement unlock requests made since the achievements component was created"},

    {kHintPurse, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Hints, "0",
     "hints the player owns: -1 per hint bought, +1 per one-time bonus; 1 written at the first level start"},
    {kHintKeyPattern, KeyForm::Composed, PreferenceType::Int, PreferenceGroup::Hints, "0",
     "1 once that level's hint has been bought"},
    {kBonusHintOne, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Hints, "0",
     "1 once the first bonus hint has been granted"},
    {kBonusHintTwo, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Hints, "0",
     "1 once the second bonus hint has been granted"},
    {kBonusHintThree, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Hints, "0",
     "1 once the third bonus hint has been granted"},
    {kBonusHintFour, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Hints, "0",
     "1 once the fourth bonus hint has been granted"},

    {kMusicVolume, KeyForm::Fixed, PreferenceType::Float, PreferenceGroup::Options, "0.0",
     "music volume 0 to 1; 0.15 written by its first reader"},
    {kEffectsVolume, KeyForm::Fixed, PreferenceType::Float, PreferenceGroup::Options, "0.0",
     "effects volume 0 to 1; 0.2 written by its first reader"},
    {kCameraFov, KeyForm::Fixed, PreferenceType::Float, PreferenceGroup::Options, "0.0",
     "camera field of view in degrees; 45 written by its first reader"},
    {kControlScheme, KeyForm::Fixed, PreferenceType::String, PreferenceGroup::Options, "empty",
     "\"DPAD\" or \"GESTURES\": the control scheme; \"DPAD\" written by its first reader"},
    {kMovementSpeed, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Options, "0",
     "1 = normal movement speed, 2 = fast agent; 1 written by its first reader"},
    {kCurrentLanguage, KeyForm::Fixed, PreferenceType::String, PreferenceGroup::Options, "empty",
     "the current language code (\"01\", \"02\", ...), kept by the localization library"},
    {kChapterMusicTrack, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Options, "0",
     "index of the chosen chapter music track"},
    {kCameraScale, KeyForm::Fixed, PreferenceType::Float, PreferenceGroup::Options,
     "not read when absent: the scene's value stays", "uniform scale of the level camera's pivot; nothing writes it"},
    {kOrbitDistance, KeyForm::Fixed, PreferenceType::Float, PreferenceGroup::Options, "0.0",
     "orbit camera distance; nothing writes it"},
    {kSubtitles, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Options, "1 (on; nothing written)",
     "1 = subtitles shown in cut-scenes and briefings, 0 = hidden; written by the settings' switch"},
    {kDeveloperOptions, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Options, "0 (off)",
     "1 = the console, level shortcut, music keys and play saving answer; written by the settings' switch"},
    {kBriefingsSeen, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Progress, "0",
     "bit c - 1 set once chapter c's briefing has played before its first level"},

    {kResolutionIndex, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Graphics, "0 (default passed explicitly)",
     "index into the list of distinct screen resolutions"},
    {kGraphicsSaved, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Graphics, "0",
     "1 = the graphics settings were saved to the store at least once"},
    {kGraphicsQuality, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Graphics, "0",
     "quality level index, read only when the graphics settings were saved"},
    {kFpsDisplay, KeyForm::Fixed, PreferenceType::Int, PreferenceGroup::Graphics, "0",
     "1 = frame-rate display on, 0 = off; nothing reads it"},
});

// The game's five chapters and their levels.
inline constexpr int kChapterCount = 5;
inline constexpr std::array<int, kChapterCount> kLevelsPerChapter = {6, 9, 7, 10, 8};
inline constexpr std::array<std::string_view, 40> kLevelKeys = {
    "1_0", "1_1", "1_2", "1_3", "1_4", "1_5",                                //
    "2_0", "2_1", "2_2", "2_3", "2_4", "2_5", "2_6", "2_7", "2_8",           //
    "3_0", "3_1", "3_2", "3_3", "3_4", "3_5", "3_6",                         //
    "4_0", "4_1", "4_2", "4_3", "4_4", "4_5", "4_6", "4_7", "4_8", "4_9",    //
    "5_0", "5_1", "5_2", "5_3", "5_4", "5_5", "5_6", "5_7"};
// The first level of each chapter, opened by every chapter's level list whenever it is shown.
inline constexpr std::array<std::string_view, kChapterCount> kFirstLevelKeys = {"1_0", "2_0", "3_0", "4_0", "5_0"};
// Every lifetime total, in the order the statistics list them.
inline constexpr std::array<std::string_view, 12> kLifetimeTotals = {
    kTotalMoves,       kTotalEnemiesKilled, kTotalLevelsCompleted, kTotalCases,     kTotalDoors,     kTotalQteAttempts,
    kTotalSniperShots, kTotalCameraCatches, kTotalTerminals,       kTotalHintsUsed, kTotalLockpicks, kTotalKeysFound};
// The one-time bonus hints, each 1 once granted.
inline constexpr std::array<std::string_view, 4> kBonusHintKeys = {kBonusHintOne, kBonusHintTwo, kBonusHintThree,
                                                                   kBonusHintFour};
// What erasing the graphics settings removes.
inline constexpr std::array<std::string_view, 3> kGraphicsSettingsKeys = {kGraphicsSaved, kFpsDisplay,
                                                                          kGraphicsQuality};

// The level key: chapter digit, "_", level index in decimal without leading zeros ("2_7").
std::string LevelKey(int chapter, int index);
// A level's task key: level key + "_Task_" + task number 1, 2 or 3 ("2_7_Task_2").
std::string TaskKey(std::string_view levelKey, int task);
// A level's hint key: level key + "_Hints" ("2_7_Hints").
std::string HintKey(std::string_view levelKey);
// The level that follows levelKey: the next of its chapter, else the first of the next chapter;
// empty after the last level and for a key that names no level of the game.
std::string_view FollowingLevelKey(std::string_view levelKey);
// The unlock key of chapter 2 to 5; empty for chapter 1, which needs none, and any other number.
std::string_view ChapterKey(int chapter);

// The table entry describing key, fixed or composed; nullptr for a key the game does not store.
const PreferenceKey* FindPreferenceKey(std::string_view key);

// True for exactly the open marker: every other value means locked or not done.
constexpr bool IsOpenMarker(int value) {
  return value == kOpenMarker;
}
// True when the level, task or chapter under key is open or done.
bool IsMarkedOpen(const engine::PreferenceStore& store, std::string_view key);
// Marks the level, task or chapter under key open or done; the only marker ever written is 3.
void MarkOpen(engine::PreferenceStore& store, std::string_view key);
// Opens the first level of every chapter.
void OpenFirstLevels(engine::PreferenceStore& store);

// Reads the int under key (0 when absent), adds value and writes the sum back. A sum beyond the
// int range stops at its end instead of wrapping a lifetime total to a negative number.
void PreferenceAdd(engine::PreferenceStore& store, std::string_view key, int value);

// Defaults on first use: the reader that finds key absent writes firstValue and gets it back. A
// key present with any value, even one of another type, is left as it is.
int GetIntOrWriteDefault(engine::PreferenceStore& store, std::string_view key, int firstValue);
float GetFloatOrWriteDefault(engine::PreferenceStore& store, std::string_view key, float firstValue);
std::string GetStringOrWriteDefault(engine::PreferenceStore& store, std::string_view key, std::string_view firstValue);

// Erases the graphics settings kept in the store ("prefsSaved", "FPSToggle", "graphicsSlider").
void DeleteGraphicsSettings(engine::PreferenceStore& store);
// Erases every stored key: progress, tasks, chapters, statistics, hints, options and the current
// language. Each default comes back when its reader next starts.
void DeleteAllPreferences(engine::PreferenceStore& store);

// The defaults that each first reader writes when it finds its keys absent, grouped by reader:
// the sound settings (music 0.15, effects 0.2, field of view 45), the control options ("DPAD",
// normal speed) and the hint purse at a level start (1 hint, no bonus granted).
void WriteSoundDefaults(engine::PreferenceStore& store);
void WriteControlDefaults(engine::PreferenceStore& store);
void WriteHintDefaults(engine::PreferenceStore& store);

// The four places where a player earns a one-time bonus hint, in the order of their keys.
enum class BonusHint { FirstStoryRead, NewsOpened, FirstChapterWon, SettingsSaved };
// Adds one hint to the purse and marks the bonus under bonusKey granted, unless it was granted
// before: each bonus pays once over the game's life. True when it paid now.
bool GrantBonusHint(engine::PreferenceStore& store, std::string_view bonusKey);
// The same for the bonus earned at that place; every place that grants one calls this.
bool GrantBonusHint(engine::PreferenceStore& store, BonusHint bonus);

// The stored scale of the level camera's pivot; none when absent, so the scene's scale stays.
std::optional<float> ReadCameraScale(const engine::PreferenceStore& store);

// The control scheme a stored "CONTROLS" text names; any other text names neither scheme.
enum class ControlScheme { Dpad, Gestures, Neither };
ControlScheme ControlSchemeOf(std::string_view stored);
// Only 2 under "SUPERSPEED" is the fast agent; every other value moves at normal speed.
constexpr bool IsFastMovement(int stored) {
  return stored == kSpeedFast;
}

}  // namespace game
