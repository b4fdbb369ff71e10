// The level HUD's own layout on phone and desktop screens, portrait and landscape: in each of its
// states (playing, the first level's tutorial, paused, caught, complete) every graphic stands
// inside the screen, every button a finger can reach is at least 48 dp each way and overlaps no
// other reachable one, and every text reads at 4.5:1 or better against what is drawn under it.
// A layout broken on purpose shows that the checks catch each fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/flow/ShowPanel.h"
#include "game/session/GameSession.h"
#include "game/session/LevelCatalog.h"
#include "tests/game/flow/ScenePath.h"

namespace {

using engine::CanvasItem;
using engine::Color;
using engine::Rect;

constexpr float kHudFrame = 1.0f / 60.0f;
// Seconds after which a level's opening fade has cleared.
constexpr float kPastTheFade = 2.6f;
constexpr float kTouchTargetDp = 48;
constexpr float kTextContrast = 4.5f;
// A graphic at least this opaque drawn over a button hides part of it.
constexpr float kSeenAlpha = 0.3f;
// A screen of 360 dp across its short side, as a phone's is: pixels per dp.
float PixelsPerDp(float width, float height) { return std::min(width, height) / 360; }

// WCAG's relative luminance and contrast ratio.
float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
float Contrast(Color a, Color b) {
  const float la = Luminance(a);
  const float lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
Color Over(Color top, Color under) {
  return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
          top.b * top.a + under.b * (1 - top.a), 1};
}

bool Contains(const Rect& rect, engine::Vector2 point) {
  return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y && point.y <= rect.y + rect.height;
}
float OverlapArea(const Rect& a, const Rect& b) {
  const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float up = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return across > 0 && up > 0 ? across * up : 0;
}

std::string NameOf(const engine::Object& object) {
  return object.Parent() != nullptr ? NameOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

// Everything the screen's canvases draw, in drawing order: canvases by sorting order, equal ones in
// scene order, each canvas's graphics in its own order.
std::vector<CanvasItem> DrawnItems(engine::World& world) {
  std::vector<engine::Canvas*> canvases;
  for (engine::Canvas* canvas : world.FindComponents<engine::Canvas>()) {
    if (canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay && canvas->IsRootCanvas())
      canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const engine::Canvas* a, const engine::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<CanvasItem> items;
  for (const engine::Canvas* canvas : canvases) {
    for (const CanvasItem& item : canvas->Items()) {
      if (item.graphic && item.color.a > 0) items.push_back(item);
    }
  }
  return items;
}

// The sorting order of the screen canvas the widget is drawn on.
int SortingOrder(const engine::Component& widget) {
  int order = 0;
  for (const engine::Object* at = &widget.GetObject(); at != nullptr; at = at->Parent()) {
    if (const auto* canvas = at->GetComponent<engine::Canvas>(); canvas != nullptr && canvas->IsRootCanvas())
      order = canvas->sortingOrder;
  }
  return order;
}

// What is wrong with the layout on screen now, one line a fault.
std::vector<std::string> LayoutFaults(engine::World& world, float width, float height) {
  engine::EventSystem* events = engine::EventSystem::Current(world);
  if (events == nullptr) return {"no event system"};
  events->ForceLayoutUpdate();
  const std::vector<CanvasItem> items = DrawnItems(world);
  std::vector<std::string> faults;
  for (const CanvasItem& item : items) {
    const Rect& box = item.bounds;
    if (box.x < -0.5f || box.y < -0.5f || box.x + box.width > width + 0.5f || box.y + box.height > height + 0.5f)
      faults.push_back(NameOf(item.graphic->GetObject()) + " reaches off the screen");
  }
  // The buttons a finger can press: interactable, and the topmost widget at their own centre.
  struct Target {
    const engine::Selectable* selectable;
    Rect box;
    size_t drawn;  // its graphic's place in the drawing order
  };
  std::vector<Target> targets;
  for (size_t i = 0; i < items.size(); ++i) {
    const auto* selectable = items[i].graphic->GetObject().GetComponent<engine::Selectable>();
    if (selectable == nullptr || !selectable->IsActiveAndEnabled() || !selectable->IsInteractable()) continue;
    // Under a window on a canvas above, the button cannot be pressed, which is sound; under
    // another button of its own layer it is a fault.
    const engine::Selectable* hit = events->SelectableAt(items[i].bounds.Center());
    if (hit != nullptr && hit != selectable && SortingOrder(*hit) == SortingOrder(*selectable))
      faults.push_back(NameOf(selectable->GetObject()) + " is covered by " + NameOf(hit->GetObject()));
    if (hit != selectable) continue;
    targets.push_back({selectable, items[i].bounds, i});
  }
  // A panel drawn over part of a button a finger can still press hides what it does.
  for (const Target& target : targets) {
    for (size_t j = target.drawn + 1; j < items.size(); ++j) {
      const engine::Object& over = items[j].graphic->GetObject();
      if (engine::ComponentAs<engine::Text>(items[j].graphic.Get()) || items[j].color.a < kSeenAlpha ||
          over.IsChildOf(target.selectable->GetObject()) || OverlapArea(target.box, items[j].bounds) == 0)
        continue;
      faults.push_back(NameOf(target.selectable->GetObject()) + " is drawn under " + NameOf(over));
    }
  }
  const float minimum = kTouchTargetDp * PixelsPerDp(width, height) - 0.5f;
  for (size_t i = 0; i < targets.size(); ++i) {
    const std::string name = NameOf(targets[i].selectable->GetObject());
    if (targets[i].box.width < minimum || targets[i].box.height < minimum)
      faults.push_back(name + " is smaller than 48 dp");
    for (size_t j = i + 1; j < targets.size(); ++j) {
      if (OverlapArea(targets[i].box, targets[j].box) > 0)
        faults.push_back(name + " overlaps " + NameOf(targets[j].selectable->GetObject()));
    }
  }
  // Each text against what lies under its middle, the level's void at the bottom.
  for (size_t i = 0; i < items.size(); ++i) {
    const auto* text = engine::ComponentAs<engine::Text>(items[i].graphic.Get());
    if (text == nullptr || text->GetText().find_first_not_of(' ') == std::string::npos) continue;
    Color under = engine::palette::kVoid;
    for (size_t j = 0; j < i; ++j) {
      if (!engine::ComponentAs<engine::Text>(items[j].graphic.Get()) && Contains(items[j].bounds, items[i].bounds.Center()))
        under = Over(items[j].color, under);
    }
    const float ratio = Contrast(Over(items[i].color, under), under);
    if (ratio < kTextContrast)
      faults.push_back(NameOf(text->GetObject()) + " \"" + text->GetText() + "\" reads at only " + std::to_string(ratio) + ":1");
  }
  return faults;
}

bool IsReachable(engine::World& world, const engine::Object& button) {
  engine::EventSystem* events = engine::EventSystem::Current(world);
  const auto* selectable = button.GetComponent<engine::Selectable>();
  for (const CanvasItem& item : DrawnItems(world)) {
    if (&item.graphic->GetObject() == &button)
      return selectable != nullptr && selectable->IsInteractable() && events->SelectableAt(item.bounds.Center()) == selectable;
  }
  return false;
}

struct ScreenSize {
  int width;
  int height;
};

// The first level on a fresh store (so with the direction pad), on a screen of the given size.
class HudLayout : public testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    m_previous = engine::Platform::Install(std::make_unique<engine::HeadlessBackend>(
        engine::HeadlessScreenDesc{GetParam().width, GetParam().height, {}, false}));
    m_session = std::make_unique<game::GameSession>(game::GameSessionDesc{
        SIDESTEP_DATA_FOLDER, game::LevelCatalog::SceneFolders(SIDESTEP_DATA_FOLDER).sceneFolders});
    ASSERT_TRUE(m_session->LoadLevel("1_0"));
    Play(kPastTheFade);
  }
  void TearDown() override {
    m_session.reset();
    engine::Platform::Install(std::move(m_previous));
  }
  void Play(float seconds) {
    for (float t = 0; t < seconds; t += kHudFrame) m_session->Step(kHudFrame);
  }
  engine::World& World() { return m_session->GetWorld(); }
  engine::Object* At(const std::string& path) { return flowtest::FindAtPath(World(), path); }
  void Press(const std::string& path) {
    engine::Object* object = At(path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<engine::Button>()->Press();
    Play(kHudFrame * 2);
  }
  std::vector<std::string> Faults() {
    return LayoutFaults(World(), static_cast<float>(GetParam().width), static_cast<float>(GetParam().height));
  }
  // Checks the layout and that each named button is there to be pressed.
  void ExpectSound(const std::string& state, const std::vector<std::string>& buttons) {
    const std::string where = state + " at " + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    for (const std::string& fault : Faults()) ADD_FAILURE() << where << ": " << fault;
    for (const std::string& button : buttons) {
      const engine::Object* object = At(button);
      EXPECT_TRUE(object != nullptr && IsReachable(World(), *object)) << where << ": " << button << " cannot be pressed";
    }
  }
  void CloseTutorial() { Press("Tutorial/Panel/GotItButton"); }

  std::unique_ptr<engine::PlatformBackend> m_previous;
  std::unique_ptr<game::GameSession> m_session;
};

TEST_P(HudLayout, TheTutorialPanel) {
  ExpectSound("the tutorial", {"Tutorial/Panel/MovePage", "Tutorial/Panel/WatchPage", "Tutorial/Panel/GoalPage",
                               "Tutorial/Panel/GotItButton"});
  EXPECT_FALSE(IsReachable(World(), *At("Hud/HudCanvas/PauseButton"))) << "the panel holds the screen until closed";
}

// The first level, and the second, whose task panel is a line taller with its three tasks.
TEST_P(HudLayout, PlayingWithEveryNoticeShown) {
  CloseTutorial();
  for (const char* level : {"1_0", "1_1"}) {
    if (std::string(level) != "1_0") {
      ASSERT_TRUE(m_session->LoadLevel(level));
      Play(kPastTheFade);
    }
    for (const char* notice : {"CasesNotice", "PicksNotice", "EnemyNotice"})
      At(std::string("Hud/HudCanvas/") + notice)->SetActive(true);
    Play(kHudFrame);
    ExpectSound(std::string("playing ") + level,
                {"Hud/HudCanvas/PauseButton", "HintButton/Hint", "DirectionPad/PadUp", "DirectionPad/PadLeft",
                 "DirectionPad/PadRight", "DirectionPad/PadDown", "CameraJoystick/Joystick"});
  }
}

TEST_P(HudLayout, ThePauseWindow) {
  CloseTutorial();
  Press("Hud/HudCanvas/PauseButton");
  ExpectSound("paused", {"Hud/HudCanvas/PauseWindow/ContinueButton", "Hud/HudCanvas/PauseWindow/RestartButton",
                         "Hud/HudCanvas/PauseWindow/MenuButton"});
}

TEST_P(HudLayout, TheCaughtAndCompletePanels) {
  CloseTutorial();
  At("Hud/EndCanvas/CaughtPanel")->GetComponent<game::ShowPanel>()->Show();
  Play(kHudFrame * 2);
  ExpectSound("caught", {"Hud/EndCanvas/CaughtPanel/RestartButton", "Hud/EndCanvas/CaughtPanel/MenuButton"});
  At("Hud/EndCanvas/CaughtPanel")->SetActive(false);
  At("Hud/EndCanvas/CompletePanel")->GetComponent<game::ShowPanel>()->Show();
  Play(kHudFrame * 2);
  ExpectSound("complete", {"Hud/EndCanvas/CompletePanel/NextButton", "Hud/EndCanvas/CompletePanel/MenuButton"});
}

INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, HudLayout,
                         testing::Values(ScreenSize{360, 640}, ScreenSize{640, 360}, ScreenSize{1280, 720},
                                         ScreenSize{720, 1280}),
                         [](const testing::TestParamInfo<ScreenSize>& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

// The same checks on a HUD broken on purpose, one fault of each kind.
class BrokenHudLayout : public HudLayout {};

TEST_P(BrokenHudLayout, EachFaultIsFound) {
  CloseTutorial();
  auto* pause = At("Hud/HudCanvas/PauseButton")->GetComponent<engine::RectTransform>();
  pause->SetSizeDelta({112, 40});
  auto* hint = At("HintButton/Hint")->GetComponent<engine::RectTransform>();
  hint->SetAnchors({1, 1}, {1, 1});
  hint->SetPivot({1, 1});
  hint->SetAnchoredPosition({-40, -20});
  At("Hud/HudCanvas/TopBar/LevelText")->GetComponent<engine::Text>()->color = {0.2f, 0.22f, 0.26f, 1};
  At("Hud/HudCanvas/CasesNotice")->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 40});
  At("Hud/HudCanvas/CasesNotice")->SetActive(true);
  Play(kHudFrame);
  const std::vector<std::string> faults = Faults();
  const auto found = [&](const std::string& part) {
    return std::any_of(faults.begin(), faults.end(),
                       [&](const std::string& fault) { return fault.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(found("PauseButton is smaller than 48 dp"));
  EXPECT_TRUE(found("PauseButton overlaps HintButton/Hint") || found("HintButton/Hint overlaps") ||
              found("HintButton/Hint is covered by") || found("PauseButton is covered by"));
  EXPECT_TRUE(found("LevelText \"Level 1-1\" reads at only"));
  EXPECT_TRUE(found("CasesNotice reaches off the screen"));
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, BrokenHudLayout, testing::Values(ScreenSize{360, 640}, ScreenSize{1280, 720}),
                         [](const testing::TestParamInfo<ScreenSize>& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
