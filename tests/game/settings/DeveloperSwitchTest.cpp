// The settings' developer options: the tick box stores the player's choice at once, the features
// read it on their next frame, and a build that carries them anyway shows the box ticked and locked.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Toggle.h"
#include "game/keys/DeveloperOptions.h"
#include "game/keys/PreferenceKeys.h"
#include "game/session/GameTypes.h"
#include "game/settings/DeveloperSwitch.h"

namespace {

class DeveloperSwitchTest : public testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
  }

  // The row as the settings window holds it: a tick box bound to the switch, wired before the row
  // is first active, as a loaded scene is.
  game::DeveloperSwitch& Row() {
    engine::Object& row = m_world.CreateObject("DeveloperRow");
    row.SetActive(false);
    engine::Toggle* toggle = m_world.CreateObject("DeveloperToggle", &row).AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    auto* developer = row.AddComponent<game::DeveloperSwitch>();
    developer->developerToggle = toggle;
    m_toggle = toggle;
    row.SetActive(true);
    return *developer;
  }

  engine::World m_world;
  engine::Toggle* m_toggle = nullptr;
};

TEST_F(DeveloperSwitchTest, TheChoiceIsStoredAtOnceAndReadBackEitherWay) {
  game::DeveloperSwitch& row = Row();
  row.SetDeveloperOptions(true);
  EXPECT_EQ(engine::Preferences::Store().GetInt(game::kDeveloperOptions, -1), 1);
  EXPECT_TRUE(game::DeveloperOptions::On());
  row.SetDeveloperOptions(false);
  EXPECT_EQ(engine::Preferences::Store().GetInt(game::kDeveloperOptions, -1), 0);
  // Off in the store leaves them on only where the build carries them.
  EXPECT_EQ(game::DeveloperOptions::On(), game::DeveloperOptions::BuiltIn());
}

TEST_F(DeveloperSwitchTest, TheBoxShowsWhetherTheFeaturesAnswerAndLocksWhenTheBuildCarriesThem) {
  engine::Preferences::Store().SetInt(game::kDeveloperOptions, 0);
  Row();
  EXPECT_EQ(m_toggle->IsOn(), game::DeveloperOptions::BuiltIn());
  EXPECT_EQ(m_toggle->IsInteractable(), !game::DeveloperOptions::BuiltIn());
  EXPECT_EQ(engine::Preferences::Store().GetInt(game::kDeveloperOptions, -1), 0) << "showing it stores nothing";
}

}  // namespace
