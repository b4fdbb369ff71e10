// The language, control-scheme and movement-speed options: each stored the moment its button
// flips it, and shown by switching label objects on and off.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class HorizontalLayoutGroup;
class Object;
}  // namespace engine

namespace game {

class MyChageLanguag : public engine::Component {
 public:
  static constexpr const char* kEnglish = "01";
  static constexpr const char* kRussian = "02";

  // Switches between English and Russian; bound to the language button.
  void LanguageChange();
  // Chooses the language at that dropdown position: "0" followed by index + 1.
  void DropdownChanged(int index);
  // Switches between the direction pad and swipe gestures.
  void ControlsChange();
  // Switches between the normal and the fast agent.
  void SpeedChange();
  // Nudges the two bars' spacing between 59 and 60 so that their layout is rebuilt.
  void ChangeSpacing();

  // The language code a dropdown position selects.
  static std::string DropdownCode(int index);

 protected:
  void OnCreate() override;

 private:
  void ShowLanguage(const std::string& code);
  void ShowScheme(bool gestures);
  void ShowSpeed(bool fast);

 public:
  // Fields, in declared order.
  engine::Ref<engine::HorizontalLayoutGroup> topMenu;       // optional
  engine::Ref<engine::HorizontalLayoutGroup> settingsMenu;  // optional
  engine::Ref<engine::Object> langLbl_01;
  engine::Ref<engine::Object> langLbl_02;
  engine::Ref<engine::Object> lblGestures;
  engine::Ref<engine::Object> lblDPad;
  engine::Ref<engine::Object> lblSpeed;
  engine::Ref<engine::Object> lblSuperSpeed;
  engine::Ref<engine::Object> GESTURES;  // the gesture controls
  engine::Ref<engine::Object> DPAD;      // the on-screen direction pad
  std::string dpadKEY = "DPAD";
  std::string gesturesKey = "GESTURES";
  std::string speedKey = "SUPERSPEED";
};

}  // namespace game
