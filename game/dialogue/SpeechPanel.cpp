// The speech panel's line.
#include "game/dialogue/SpeechPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/l10n/ReplaceParameters.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr const char* kGhostName = "ghostName";

// The line unchanged: the label's own localized label, if any, lets go of its key first, so a
// language change does not bring back an earlier line over this one.
void ShowLiteral(engine::Text& text, const std::string& key) {
  if (auto* localized = text.GetObject().GetComponent<engine::LocalizedText>()) localized->SetKey("");
  text.SetText(engine::Localization::Instance().Translate(key));
}

void ShowWithGhost(engine::Text& text, const std::string& key, const std::string& ghostName) {
  if (auto* localized = text.GetObject().GetComponent<engine::LocalizedText>()) {
    localized->SetStringParameter(kGhostName, ghostName);
    localized->SetKey(key);
    return;
  }
  text.SetText(
      engine::ReplaceParameters(engine::Localization::Instance().Translate(key), {{kGhostName, ghostName}}));
}

}  // namespace

void ShowSpeech(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Object>& panel,
                const std::string& key, const std::string* ghostName) {
  const bool wasShown = panel && panel->ActiveSelf();
  const std::string before = label ? label->GetText() : std::string();
  // The panel first: its labels (the hero's name among them) are live when the line arrives.
  if (panel) panel->SetActive(true);
  if (label) {
    if (ghostName != nullptr) {
      ShowWithGhost(*label, key, *ghostName);
    } else {
      ShowLiteral(*label, key);
    }
  } else {
    engine::Log::Warning("DIALOG: no label for ", key);
  }
  // A ghost pacing through its area again brings nothing new to the log.
  if (label && (!wasShown || label->GetText() != before))
    engine::Log::Info("DIALOG ", key, ": ", label->GetText());
}

}  // namespace game
