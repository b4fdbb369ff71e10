// The illustrated panel: a change covers the panel in about 0.3 seconds, swaps the picture and the
// texts behind the cover and uncovers it; the shown picture's button does nothing; a change the
// other way stops the running fades at their next step.
#include "game/flow/SwitchImages.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/session/GameTypes.h"

namespace {

// Drives a SwitchImages component on a small panel built in code, with time passing only through
// Play, which steps the world at sixty frames a second. Each test asks for a picture change or a
// fade, lets part of it run, and reads the cover's alpha, the picture and the texts at that
// moment. The checks depend on how much time has already been played, so the Play calls within a
// test can't be reordered or shortened freely.
constexpr float kPanelFrame = 1.0f / 60.0f;

class SwitchImagesTest : public testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    engine::Object& panel = m_world.CreateObject("Panel");
    m_cover = panel.AddComponent<engine::CanvasGroup>();
    m_background = m_world.CreateObject("Background", &panel).AddComponent<engine::Image>();
    m_textCover = m_world.CreateObject("TextCover", &panel).AddComponent<engine::CanvasGroup>();
    m_first = &m_world.CreateObject("FirstText", &panel);
    m_second = &m_world.CreateObject("SecondText", &panel);
    m_switch = panel.AddComponent<game::SwitchImages>();
    m_switch->myFadeInOut = m_cover;
    m_switch->myText = m_textCover;
    m_switch->myBackground = m_background;
    m_switch->myImages = {{"pictures/one"}, {"pictures/two"}, {"pictures/main"}};
    m_switch->myTexts1 = {m_first};
    m_switch->myTexts2 = {m_second};
    m_cover->SetAlpha(0);
    m_textCover->SetAlpha(0);
    Play(kPanelFrame);
  }
  void Play(float seconds) {
    // A part frame rounds up to a whole step, so Play(kPanelFrame) advances exactly one frame.
    for (float t = 0; t < seconds; t += kPanelFrame) m_world.Step(kPanelFrame);
  }

  engine::World m_world;
  engine::CanvasGroup* m_cover = nullptr;
  engine::CanvasGroup* m_textCover = nullptr;
  engine::Image* m_background = nullptr;
  engine::Object* m_first = nullptr;
  engine::Object* m_second = nullptr;
  game::SwitchImages* m_switch = nullptr;
};

TEST_F(SwitchImagesTest, AChangeCoversSwapsBehindTheCoverAndUncovers) {
  m_switch->ChangeBackground2();
  // Half of the 0.3 second cover has run; the wide bounds below leave room for a frame more or
  // less.
  Play(0.15f);
  EXPECT_GT(m_cover->Alpha(), 0.3f);
  EXPECT_LT(m_cover->Alpha(), 0.8f);
  EXPECT_EQ(m_background->sprite.path, "") << "the picture changes only behind the full cover";
  // Now about 0.35 seconds in, just past the full cover, so the swap has happened.
  Play(0.2f);
  EXPECT_EQ(m_background->sprite.path, "pictures/two");
  EXPECT_FALSE(m_first->ActiveSelf());
  EXPECT_TRUE(m_second->ActiveSelf());
  Play(0.4f);
  EXPECT_EQ(m_cover->Alpha(), 0);
  EXPECT_EQ(m_textCover->Alpha(), 0);
  EXPECT_EQ(m_switch->Index(), 1);
}

TEST_F(SwitchImagesTest, TheShownPicturesButtonDoesNothing) {
  m_switch->ChangeBackgroundMain();
  Play(1);
  EXPECT_EQ(m_background->sprite.path, "pictures/main");
  // A picture the switch doesn't know serves as a marker: a second swap would put "pictures/main"
  // back over it.
  m_background->SetSprite({"pictures/elsewhere"});
  m_switch->ChangeBackgroundMain();
  Play(0.2f);
  EXPECT_EQ(m_cover->Alpha(), 0) << "no cover for the picture on show";
  Play(0.5f);
  EXPECT_EQ(m_background->sprite.path, "pictures/elsewhere");
}

TEST_F(SwitchImagesTest, UncoveringStopsACoveringAtItsNextStepAndAlphaStaysInRange) {
  m_switch->FadeIn({m_cover});
  Play(0.1f);
  const float partway = m_cover->Alpha();
  ASSERT_GT(partway, 0);
  m_switch->FadeOut({m_cover});
  // One frame is enough to tell: a covering still running would push the alpha up against the
  // fade-out.
  Play(kPanelFrame);
  EXPECT_LT(m_cover->Alpha(), partway) << "only the fade-out moves it now";
  Play(1);
  EXPECT_EQ(m_cover->Alpha(), 0);
  m_switch->FadeIn({m_cover});
  Play(1);
  EXPECT_EQ(m_cover->Alpha(), 1);
  EXPECT_FALSE(m_cover->interactable) << "a full cover takes no input";
}

}  // namespace
