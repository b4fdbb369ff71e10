// A localized label: shows its key's translation in the current language on the text label of
// its object, with named "{parameter}" values filled in, and re-applies it on every language change.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class LocalizedText : public Component {
 public:
  std::string key;  // scene-set: the translation key shown

  // Shows the key's translation from now on.
  void SetKey(std::string newKey);
  // Keeps the value and re-applies the text with every "{name}" replaced by it.
  void SetStringParameter(const std::string& name, std::string value);
  // Writes the current translation to the label now.
  void Apply();
  // The text as last applied.
  const std::string& ShownText() const { return m_shown; }

  ~LocalizedText() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopListening();

  std::vector<std::pair<std::string, std::string>> m_parameters;
  std::string m_shown;
  int m_listener = 0;
};

}  // namespace engine
