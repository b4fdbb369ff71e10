// A localized label that follows the current language.
#include "engine/l10n/LocalizedText.h"

#include "engine/core/Object.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/ReplaceParameters.h"
#include "engine/ui/Text.h"

namespace engine {

// Keeps a label registered for language changes only while it is enabled. Enabling, a language
// change, a new key and a new parameter value all go through Apply, which translates the key,
// fills in the parameters and writes the result to the label.
LocalizedText::~LocalizedText() { StopListening(); }

void LocalizedText::SetKey(std::string newKey) {
  key = std::move(newKey);
  Apply();
}

void LocalizedText::SetStringParameter(const std::string& name, std::string value) {
  for (auto& parameter : m_parameters) {
    if (parameter.first == name) {
      parameter.second = std::move(value);
      Apply();
      return;
    }
  }
  m_parameters.emplace_back(name, std::move(value));
  Apply();
}

void LocalizedText::Apply() {
  // Without a key, the label keeps the text it already has.
  if (key.empty()) return;
  m_shown = ReplaceParameters(Localization::Instance().Translate(key), m_parameters);
  if (Text* label = GetObject().GetComponent<Text>()) label->SetText(m_shown);
}

void LocalizedText::OnEnable() {
  // Drops any earlier registration, so enabling twice cannot leave two listeners.
  StopListening();
  Ref<LocalizedText> self(this);
  m_listener = Localization::Instance().AddLanguageListener([self] {
    if (self) self->Apply();
  });
  Apply();
}

void LocalizedText::OnDisable() { StopListening(); }

void LocalizedText::StopListening() {
  // Makes repeated calls harmless, as when the destructor follows OnDisable.
  if (m_listener == 0) return;
  Localization::Instance().RemoveLanguageListener(m_listener);
  m_listener = 0;
}

}  // namespace engine
