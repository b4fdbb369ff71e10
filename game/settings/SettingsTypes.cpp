// The settings' registrations.
#include "game/settings/SettingsTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/settings/DeveloperSwitch.h"
#include "game/settings/FPSDisplay.h"
#include "game/settings/SubtitlesSwitch.h"
#include "game/settings/WindowManager.h"
#include "game/settings/settingsMenu.h"

namespace game {

// Registers the settings' component types and the saveFormat enum with the type registry, then
// describes their fields and operations by name. The work has two stages: the constructor
// registers each type and keeps the returned builder in m_builders, and AddFields later uses those
// builders. The Builders struct carries the state between the two stages, one typed builder per
// component, so the object must live until AddFields has run.
struct SettingsTypes::Builders {
  engine::TypeBuilder<settingsMenu> menu;
  engine::TypeBuilder<FPSDisplay> fps;
  engine::TypeBuilder<WindowManager> window;
  engine::TypeBuilder<SubtitlesSwitch> subtitles;
  engine::TypeBuilder<DeveloperSwitch> developer;
};

// The braced list fills Builders by position, so its entries must follow the order of the struct's
// members; a new component needs a member there, an entry here and a chain in AddFields.
SettingsTypes::SettingsTypes(engine::TypeRegistry& registry)
    : m_builders(new Builders{registry.Register<settingsMenu>("settingsMenu"),
                              registry.Register<FPSDisplay>("FPSDisplay"),
                              registry.Register<WindowManager>("WindowManager"),
                              registry.Register<SubtitlesSwitch>("SubtitlesSwitch"),
                              registry.Register<DeveloperSwitch>("DeveloperSwitch")}) {
  // Registered here rather than in AddFields, so the enum is already known when the menu's saveAs
  // field, which has this type, is described.
  registry.RegisterEnum<saveFormat>(
      "saveFormat", {{"preferences", saveFormat::preferences}, {"iniFile", saveFormat::iniFile}});
}

// Defaulted in this file because Builders is a complete type here, as a smart pointer needs in
// order to delete it.
SettingsTypes::~SettingsTypes() = default;

// Each chain pairs a name with a member pointer. Templates bind to these names, so renaming a C++
// member should leave its string alone unless the templates change too.
void SettingsTypes::AddFields() {
  // The settings rows' slider, buttons and toggles are bound to these in their template.
  m_builders->menu.Field("saveAs", &settingsMenu::saveAs)
      .Field("pauseTimeWhenMenuOpen", &settingsMenu::pauseTimeWhenMenuOpen)
      .Field("qualityLevelSlider", &settingsMenu::qualityLevelSlider)
      .Field("qualityText", &settingsMenu::qualityText)
      .Field("menuTransform", &settingsMenu::menuTransform)
      .Field("canvasCamera", &settingsMenu::canvasCamera)
      .Field("outPut", &settingsMenu::outPut)
      .Field("splitLine", &settingsMenu::splitLine)
      .Field("inPut", &settingsMenu::inPut)
      .Field("lineToRead", &settingsMenu::lineToRead)
      .Field("lineCounter", &settingsMenu::lineCounter)
      .Field("setMenu", &settingsMenu::setMenu)
      .Field("openMenu", &settingsMenu::openMenu)
      .Field("showFPS", &settingsMenu::showFPS)
      .Field("fullScreenMode", &settingsMenu::fullScreenMode)
      .Operation("OpenQualitySettingMenu", &settingsMenu::OpenQualitySettingMenu)
      .Operation("SetQuality", &settingsMenu::SetQuality)
      .Operation("ShowFPS", &settingsMenu::ShowFPS)
      .Operation("SetValues", &settingsMenu::SetValues)
      .Operation("ApplyChanges", &settingsMenu::ApplyChanges)
      .Operation("SavePreferences", &settingsMenu::SavePreferences)
      .Operation("LoadPreferences", &settingsMenu::LoadPreferences)
      .Operation("DeletePreferences", &settingsMenu::DeletePreferences)
      .Operation("QuitGame", &settingsMenu::QuitGame);
  m_builders->fps.Field("avgFrameRate", &FPSDisplay::avgFrameRate)
      .Field("display_Text", &FPSDisplay::display_Text);
  // The resolutions list is left out because OnCreate fills it from the screen; with a list that
  // isn't empty, RestoreIndex also replaces any currentResolutionIndex loaded from data.
  m_builders->window.Field("resolutionText", &WindowManager::resolutionText)
      .Field("currentResolutionIndex", &WindowManager::currentResolutionIndex)
      .Field("fullScreenToggle", &WindowManager::fullScreenToggle)
      .Operation("SetNextResolution", &WindowManager::SetNextResolution)
      .Operation("SetPreviousResolution", &WindowManager::SetPreviousResolution)
      .Operation("SetAndApplyResolution", &WindowManager::SetAndApplyResolution)
      .Operation("ApplyCurrentResolution", &WindowManager::ApplyCurrentResolution)
      .Operation("ApplyChanges", &WindowManager::ApplyChanges)
      .Operation("SetFullScreen", &WindowManager::SetFullScreen);
  m_builders->subtitles.Field("subtitlesToggle", &SubtitlesSwitch::subtitlesToggle)
      .Operation("SetSubtitles", &SubtitlesSwitch::SetSubtitles);
  // OnCreate tests the toggle reference before using it, so a template may leave this field unset.
  m_builders->developer.Field("developerToggle", &DeveloperSwitch::developerToggle)
      .Operation("SetDeveloperOptions", &DeveloperSwitch::SetDeveloperOptions);
}

}  // namespace game
