// Registers the localization components with the type registry.
#include "engine/l10n/L10nTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/l10n/LanguageButton.h"
#include "engine/l10n/LocalizedText.h"

namespace engine {

// Pairs the text names of the two localization components with their scene-set fields and with the
// methods offered as operations. SetStringParameter is not among them, so label parameters are not
// settable through this registration.
void RegisterL10nTypes(TypeRegistry& registry) {
  registry.Register<LocalizedText>("LocalizedText")
      .Field("key", &LocalizedText::key)
      .Operation("SetKey", &LocalizedText::SetKey)
      .Operation("Apply", &LocalizedText::Apply);
  registry.Register<LanguageButton>("LanguageButton")
      .Field("languageId", &LanguageButton::languageId)
      .Operation("ChooseLanguage", &LanguageButton::ChooseLanguage);
}

}  // namespace engine
