// The end-of-game summary.
#include "game/menu/EndGameScreen.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/prefs/Preferences.h"
#include "game/flow/MyLoadingScreen.h"
#include "game/keys/PreferenceKeys.h"
#include "game/menu/MainMenuNavigation.h"

namespace game {
namespace {

// Fills the localized summary text with stored totals and starts the ending scene on request. A
// table pairs each text parameter with its preference key, and the first enable walks it once, so
// totals that change later are not picked up by a text already filled. Playing the ending is
// independent of that text and needs only the world.
struct SummaryEntry {
  std::string_view parameter;
  std::string_view key;
};
// A new statistic needs a row here and a larger array size; its parameter must match the
// placeholder name used in the localized text.
constexpr std::array<SummaryEntry, 9> kSummary = {{{"movesTotal", kTotalMoves},
                                                   {"briefcasesTotal", kTotalCases},
                                                   {"doorsTotal", kTotalDoors},
                                                   {"doorsqteTotal", kTotalQteAttempts},
                                                   {"enemiesTotal", kTotalEnemiesKilled},
                                                   {"snipershotsTotal", kTotalSniperShots},
                                                   {"terminalsTotal", kTotalTerminals},
                                                   {"camerasTotal", kTotalCameraCatches},
                                                   {"hintsTotal", kTotalHintsUsed}}};

}  // namespace

void EndGameScreen::OnFirstEnable() {
  localizeEnd = GetObject().GetComponent<engine::LocalizedText>();
  if (!localizeEnd) return;
  // The mission count is a constant, so it is set apart from the totals read from the store.
  localizeEnd->SetStringParameter("missionsTotal", kMissionsTotal);
  const engine::PreferenceStore& store = engine::Preferences::Store();
  for (const SummaryEntry& entry : kSummary) {
    localizeEnd->SetStringParameter(std::string(entry.parameter), std::to_string(store.GetInt(entry.key)));
  }
}

// The return window is held in static state of the menu navigation, so it outlasts this scene and
// is there when the next menu is created.
void EndGameScreen::PlayEnding() {
  // The ending seen again from the summary comes back to the summary.
  MainMenuNavigation::SetReturnWindow(MainMenuNavigation::kEndGameWindowName);
  MyLoadingScreen::LoadScene(GetWorld(), kEndingScene, MyLoadingScreen::kCrossfireStyle);
}

}  // namespace game
