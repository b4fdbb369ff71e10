// The agent's model on the main page: where it stands on phone and desktop screens (clear of every
// button and label), its turn under a drag by mouse or finger, its slow turn at rest, and its going
// with the main page.
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "game/look/BoardModels.h"
#include "game/menu/MenuModelView.h"
#include "tests/game/menu/MenuSession.h"

namespace menutest {
namespace {

class MenuModelViewTest : public MenuSession {
 protected:
  // The pretend screen is the process's: the next test gets it back as it was.
  void TearDown() override {
    engine::Screen::SetResolution(m_width, m_height, false);
    MenuSession::TearDown();
  }
  void OpenAt(int width, int height) {
    engine::Screen::SetResolution(width, height, false);
    World().Module<engine::Input>().SetScreenSize(width, height);
    OpenSettled();
  }
  const int m_width = engine::Screen::Width();
  const int m_height = engine::Screen::Height();
  game::MenuModelView& View() { return *World().FindComponent<game::MenuModelView>(); }
  engine::Object& Model() { return *View().model; }
  float Yaw() { return Model().GetTransform().EulerAngles().y; }
  // The turn from `before` to now, in degrees, the short way round.
  float TurnSince(float before) { return std::remainder(Yaw() - before, 360.0f); }
  engine::Vector2 ModelCentre() { return View().ScreenBounds().value_or(engine::Rect{}).Center(); }
  // A drag as a mouse or a finger makes it: pressed at `from`, moved `step` pixels a frame for
  // `frames` frames, released.
  void Drag(engine::Vector2 from, engine::Vector2 step, int frames) {
    engine::Input& input = World().Module<engine::Input>();
    input.QueuePointer(from, true);
    Step();
    for (int i = 1; i <= frames; ++i) {
      input.QueuePointer(from + step * static_cast<float>(i), true);
      Step();
    }
    input.QueuePointer(from + step * static_cast<float>(frames), false);
    Step();
  }
};

engine::Rect ScreenRect(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return engine::Rect::MinMax({corners[0].x, corners[0].y}, {corners[2].x, corners[2].y});
}

TEST_F(MenuModelViewTest, TheModelStandsClearOfEveryButtonAndLabelOnPhoneAndDesktopScreens) {
  // The view places the agent on its disc by their measured size: every part of both models lies
  // within it, so the bounds below are the drawn model's.
  for (const char* name : {"Agent", "Node"}) {
    const engine::MeshData mesh = game::BuildBoardModel(name).value();
    EXPECT_GE(mesh.bounds.min.y, -1e-3f) << name;
    EXPECT_LE(mesh.bounds.max.y, game::MenuModelView::kModelHeight) << name;
    for (const float extent : {mesh.bounds.min.x, mesh.bounds.max.x, mesh.bounds.min.z, mesh.bounds.max.z})
      EXPECT_LE(std::abs(extent), game::MenuModelView::kModelWidth * 0.5f) << name;
  }
  struct Case {
    int width;
    int height;
  };
  for (const Case c : {Case{360, 640}, Case{1280, 720}, Case{640, 360}, Case{390, 844}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    OpenAt(c.width, c.height);
    const std::optional<engine::Rect> bounds = View().ScreenBounds();
    ASSERT_TRUE(bounds.has_value());
    // Big enough to see and to take a finger, and wholly on the screen.
    EXPECT_GE(bounds->height, 48);
    EXPECT_GE(bounds->XMin(), 0);
    EXPECT_GE(bounds->YMin(), 0);
    EXPECT_LE(bounds->XMax(), static_cast<float>(c.width));
    EXPECT_LE(bounds->YMax(), static_cast<float>(c.height));
    engine::Object* page = WindowObject("Main_Menu");
    // The model's row leaves the page short enough that it never scrolls.
    const engine::Rect content = ScreenRect(*At("Menu/MenuCanvas/Main_Menu/Viewport/Content")->GetComponent<engine::RectTransform>());
    const engine::Rect viewport = ScreenRect(*At("Menu/MenuCanvas/Main_Menu/Viewport")->GetComponent<engine::RectTransform>());
    EXPECT_LE(content.height, viewport.height + 0.5f);
    int checked = 0;
    for (const auto* button : page->GetComponentsInChildren<engine::Button>()) {
      const engine::Rect overlap = bounds->Intersect(ScreenRect(*button->GetObject().GetComponent<engine::RectTransform>()));
      EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0) << button->GetObject().Name();
      ++checked;
    }
    for (const auto* label : page->GetComponentsInChildren<engine::Text>()) {
      if (label->GetText().empty()) continue;
      const engine::Rect overlap = bounds->Intersect(ScreenRect(*label->GetObject().GetComponent<engine::RectTransform>()));
      EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0) << label->GetText();
    }
    EXPECT_GE(checked, 7) << "the page's buttons were found";
  }
  // A wide screen has room beside the column: the model stands there, larger than in its row.
  OpenAt(360, 640);
  const float phone = View().ScreenBounds()->height;
  OpenAt(1280, 720);
  EXPECT_GT(View().ScreenBounds()->height, 3 * phone);
  EXPECT_LT(View().ScreenBounds()->XMax(), ScreenRect(*Row("Main_Menu", "Play")->GetComponent<engine::RectTransform>()).XMin());
}

TEST_F(MenuModelViewTest, ADragOnTheModelTurnsItWithThePointerAndAtRestItTurnsSlowlyAgain) {
  OpenAt(360, 640);
  const game::MenuModelView& view = View();
  // At rest, long after the page opened, it turns at its idle speed.
  float before = Yaw();
  Play(1);
  EXPECT_NEAR(TurnSince(before), view.idleSpeed, 0.5f);

  // Six pixels of pointer a frame to the right: rotSpeed 2 degrees per tenth of a unit, so 1.2
  // degrees a frame the other way, and no idle turn on top while the model is held.
  before = Yaw();
  Drag(ModelCentre(), {6, 0}, 10);
  EXPECT_NEAR(TurnSince(before), -12, 0.01f);
  // Held still, it stays where the drag left it for the idle delay...
  before = Yaw();
  Play(view.idleDelay - 0.1f);
  EXPECT_NEAR(TurnSince(before), 0, 1e-3f);
  // ...then the idle turn eases back in: slower than full speed at first, full speed after.
  before = Yaw();
  Play(view.idleEase);
  const float easing = TurnSince(before);
  EXPECT_GT(easing, 0.5f);
  EXPECT_LT(easing, view.idleSpeed * view.idleEase * 0.75f);
  before = Yaw();
  Play(1);
  EXPECT_NEAR(TurnSince(before), view.idleSpeed, 0.5f);

  // A drag that starts beside the model leaves it to its idle turn.
  const engine::Rect bounds = *view.ScreenBounds();
  before = Yaw();
  Drag({bounds.XMax() + 40, bounds.Center().y}, {6, 0}, 10);
  EXPECT_GT(TurnSince(before), 0);
}

TEST_F(MenuModelViewTest, TheModelGrowsInAndGoesWithTheMainPageAndComesBackWithIt) {
  engine::Screen::SetResolution(360, 640, false);
  Open();
  Play(0.25f);
  EXPECT_EQ(View().Growth(), 0) << "the page has not begun to come in";
  Play(1.25f);
  EXPECT_GT(View().Growth(), 0);
  EXPECT_LT(View().Growth(), 1) << "growing as the page fades in";
  Play(2);
  EXPECT_EQ(View().Growth(), 1);
  EXPECT_TRUE(Model().ActiveSelf());
  Click(Row("Main_Menu", "Play"));
  EXPECT_LT(View().Growth(), 1) << "sinking as the page fades out";
  Play(1);
  ASSERT_TRUE(Shown("Chapters"));
  EXPECT_FALSE(Model().ActiveSelf());
  Key(engine::Key::Escape);
  Play(1);
  ASSERT_TRUE(Shown("Main_Menu"));
  EXPECT_TRUE(Model().ActiveSelf());
}

}  // namespace
}  // namespace menutest
