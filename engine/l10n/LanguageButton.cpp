// A button that picks a language by its index.
#include "engine/l10n/LanguageButton.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"

namespace engine {

// Hooks a click listener onto the button of the same object, or does nothing when there is none.
// The listener tests its reference and the enabled state at each click, so disabling the component
// needs no unhooking.
void LanguageButton::OnCreate() {
  Button* button = GetObject().GetComponent<Button>();
  if (button == nullptr) return;
  Ref<LanguageButton> self(this);
  button->onClick.AddListener([self](const Argument&) {
    if (self && self->IsActiveAndEnabled()) self->ChooseLanguage();
  });
}

void LanguageButton::ChooseLanguage() {
  Localization& localization = Localization::Instance();
  if (languageId < 0 || languageId >= localization.LanguageCount()) return;
  localization.ChangeLanguage(localization.LanguageAt(languageId).code);
}

}  // namespace engine
