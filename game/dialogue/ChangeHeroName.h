// Fills the hero's name into the "{heroName}" parameter of the localized label on this object.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class ChangeHeroName : public engine::Component {
 public:
  // Fields, in declared order.
  std::string heroName = "Max";  // scene-set

 protected:
  // Sets the parameter whenever the name differs from the one last set: a change shows from the
  // next frame on, and an unchanged name does not lay the label out again every frame.
  void OnUpdate() override;
  // A label that was hidden (a speech panel not shown yet) gets the name the moment it shows.
  void OnEnable() override;

 private:
  void ApplyIfChanged();

  std::optional<std::string> m_applied;  // the name last handed to the label
};

}  // namespace game
