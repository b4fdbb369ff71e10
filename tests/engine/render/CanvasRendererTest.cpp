// The interface's canvases as the renderer draws them: images as quads, labels as text runs at
// the canvas's scale, fading groups, masks, drawing order, and the quality names the settings show.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Platform.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Object;
using engine::UiQuad;
using engine::UiText;
using engine::Vector2;

// Each test builds a tree of objects in a World through the helpers, then calls Draw, which lays
// the canvases out and collects their quads and texts without rendering them. The resulting items
// stand in drawing order, so the tests pick them by index, and their rectangles are in screen
// pixels measured from the lower left. The headless platform is installed for the whole process,
// so the fixture keeps the backend it replaced and puts it back at the end.
class CanvasRendererTest : public ::testing::Test {
 protected:
  CanvasRendererTest() {
    // Install hands back the backend it replaces. The world and the renderers are members, so they
    // are already constructed when this runs.
    m_previous = engine::Platform::Install(
        std::make_unique<engine::HeadlessBackend>(engine::HeadlessScreenDesc{720, 1280, {}, false}));
    engine::InstallUi(world);
  }
  // This body runs before the members are destroyed, so the world and the renderers go away with
  // the earlier backend back in place.
  ~CanvasRendererTest() override { engine::Platform::Install(std::move(m_previous)); }

  // A canvas laid out for a 360 x 640 phone, so every unit is two pixels of this screen.
  Object& AddCanvas(const std::string& name, int sortingOrder) {
    Object& object = world.CreateObject(name);
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    // Width gives 720 / 360 = 2 and height 1280 / 640 = 2, so the scale is 2 whichever side the
    // scaler matches.
    auto* scaler = object.AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {360, 640};
    return object;
  }
  // A rectangle placed by its lower left corner in its parent's lower left corner.
  Object& AddRect(const std::string& name, Object& parent, Vector2 lowerLeft, Vector2 size) {
    Object& object = world.CreateObject(name, &parent);
    auto* rect = object.AddComponent<engine::RectTransform>();
    // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta
    // is its size itself.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = lowerLeft;
    rect->sizeDelta = size;
    return object;
  }
  // Layout has to come first, because the draw list takes its rectangles from it. The returned
  // reference points into the fixture's own list, so another call changes what it shows.
  const engine::UiDrawList& Draw() {
    engine::UpdateCanvases(world);
    worldRenderer.BuildDrawList(list, 720, 1280);
    return list.ui;
  }

  engine::World world;
  engine::Renderer renderer{std::make_unique<engine::NullRenderBackend>()};
  // Holds on to the two members above, so it must stay declared after them: members are built in
  // this order and destroyed in reverse.
  engine::WorldRenderer worldRenderer{world, renderer};
  engine::DrawList list;

 private:
  std::unique_ptr<engine::PlatformBackend> m_previous;
};

TEST_F(CanvasRendererTest, ImagesAndLabelsDrawAtTheCanvasScaleWithTheirGroupsFade) {
  Object& canvas = AddCanvas("Hud", 0);
  Object& panel = AddRect("Panel", canvas, {10, 20}, {100, 50});
  panel.AddComponent<engine::Image>()->color = {0.2f, 0.3f, 0.4f, 0.8f};
  // The group fades the image on its own object as well as the label below it: 0.8 x 0.5 = 0.4 for
  // the panel and 1 x 0.5 = 0.5 for the text.
  panel.AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  auto* label = AddRect("Label", panel, {0, 0}, {100, 50}).AddComponent<engine::Text>();
  label->SetText("Пауза");
  label->fontSize = 14;
  label->alignment = engine::TextAnchor::LowerRight;
  label->color = {1, 1, 1, 1};
  const engine::UiDrawList& ui = Draw();
  ASSERT_EQ(ui.Items().size(), 2u);
  // A parent draws before its child, so the panel is item 0. At scale 2 its corner (10, 20)
  // becomes (20, 40) and its width 100 becomes 200.
  const auto& quad = std::get<UiQuad>(ui.Items()[0].shape);
  EXPECT_FLOAT_EQ(quad.rect.x, 20);
  EXPECT_FLOAT_EQ(quad.rect.y, 40);
  EXPECT_FLOAT_EQ(quad.rect.width, 200);
  EXPECT_FLOAT_EQ(quad.color.a, 0.4f);
  EXPECT_TRUE(quad.texture.IsNone());
  const auto& text = std::get<UiText>(ui.Items()[1].shape);
  EXPECT_EQ(text.text, "Пауза");
  EXPECT_FLOAT_EQ(text.fontSize, 28);
  EXPECT_EQ(text.align, engine::HorizontalAlign::Right);
  EXPECT_EQ(text.verticalAlign, engine::VerticalAlign::Bottom);
  EXPECT_FLOAT_EQ(text.color.a, 0.5f);
}

TEST_F(CanvasRendererTest, CanvasesDrawBySortingOrderAndMasksClipTheirChildren) {
  // Created first but sorted last, so creation order alone would give the wrong result.
  Object& top = AddCanvas("Top", 5);
  AddRect("TopImage", top, {0, 0}, {10, 10}).AddComponent<engine::Image>()->color = {1, 0, 0, 1};
  Object& bottom = AddCanvas("Bottom", -1);
  Object& view = AddRect("View", bottom, {50, 50}, {40, 30});
  view.AddComponent<engine::Image>();
  view.AddComponent<engine::Mask>()->showMaskGraphic = false;
  // Spans -10 to 90 on both axes of a 40 x 30 view, so it sticks out on all four sides.
  AddRect("Inside", view, {-10, -10}, {100, 100}).AddComponent<engine::Image>()->color = {0, 1, 0, 1};
  const engine::UiDrawList& ui = Draw();
  ASSERT_EQ(ui.Items().size(), 2u) << "the mask's own graphic is hidden";
  const auto& inside = std::get<UiQuad>(ui.Items()[0].shape);
  EXPECT_FLOAT_EQ(inside.color.g, 1) << "the lower sorting order first";
  ASSERT_GE(ui.Items()[0].clip, 0);
  // The clip is the view's rectangle in pixels: 50 x 2 = 100 for its left edge and 40 x 2 = 80 for
  // its width.
  const engine::ScreenRect& clip = ui.Clips()[static_cast<std::size_t>(ui.Items()[0].clip)];
  EXPECT_FLOAT_EQ(clip.x, 100);
  EXPECT_FLOAT_EQ(clip.width, 80);
  // No clip: the mask ends with its own children and does not carry over to the next canvas.
  EXPECT_EQ(ui.Items()[1].clip, -1);
}

// A level is passed around as an index, so both lists must agree in order as well as in content.
TEST(RenderQualityTest, TheRenderersLevelsAreTheSettingsLevels) {
  EXPECT_EQ(engine::RenderQuality::Names(), engine::QualitySettings::Names());
}

}  // namespace
