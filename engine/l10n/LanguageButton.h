// A component on a button: while it is enabled, a click changes the language to the one at
// `languageId` in table order, when the table has that many languages.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class LanguageButton : public Component {
 public:
  int languageId = 0;  // scene-set: index into the table's languages

  // What a click does; also bindable on its own.
  void ChooseLanguage();

 protected:
  void OnCreate() override;
};

}  // namespace engine
