// The hero's name on a localized label.
#include "game/dialogue/ChangeHeroName.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/l10n/LocalizedText.h"

namespace game {

void ChangeHeroName::OnUpdate() { ApplyIfChanged(); }

void ChangeHeroName::OnEnable() { ApplyIfChanged(); }

void ChangeHeroName::ApplyIfChanged() {
  if (m_applied == heroName) return;
  auto* label = GetObject().GetComponent<engine::LocalizedText>();
  if (label == nullptr) {
    // Said once: the name is noted as handled, so the line does not repeat every frame.
    engine::Log::Warning("ChangeHeroName: ", GetObject().Name(), " has no localized label");
    m_applied = heroName;
    return;
  }
  label->SetStringParameter("heroName", heroName);
  m_applied = heroName;
}

}  // namespace game
