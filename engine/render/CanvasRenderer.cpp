// From canvas items to the interface's quads and text runs.
#include "engine/render/CanvasRenderer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/video/Video.h"

namespace engine {
namespace {

// Turns laid-out canvas items into the quads and text runs of a UiDrawList. Draw picks the enabled
// root overlay canvases, sorts them and hands their items one by one to DrawItem, which skips what
// cannot be seen and emits either a text run or a quad. Placement is taken from the items as they
// stand, so layout has to run before Draw. The helpers here convert rectangles and text anchors
// into the draw list's own types.
ScreenRect ToScreen(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The fraction runs from 0 at the left to 1 at the right; a value that is neither becomes Center.
HorizontalAlign HorizontalOf(TextAnchor anchor) {
  const float fraction = HorizontalFraction(anchor);
  return fraction == 0   ? HorizontalAlign::Left
         : fraction == 1 ? HorizontalAlign::Right
                         : HorizontalAlign::Center;
}

VerticalAlign VerticalOf(TextAnchor anchor) {
  const float fraction = VerticalFraction(anchor);
  return fraction == 0 ? VerticalAlign::Top : fraction == 1 ? VerticalAlign::Bottom : VerticalAlign::Middle;
}

}  // namespace

void CanvasRenderer::Draw(const World& world, UiDrawList& ui) {
  if (!IsRegistered<Canvas>()) return;  // a world without the interface installed has no canvases
  std::vector<const Canvas*> canvases;
  for (const Canvas* canvas : world.FindComponents<Canvas>()) {
    if (canvas->Enabled() && canvas->IsRootCanvas() && canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
      canvases.push_back(canvas);
    }
  }
  m_world = &world;
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (const Canvas* canvas : canvases) {
    for (const CanvasItem& item : canvas->Items()) DrawItem(item, ui);
  }
}

void CanvasRenderer::DrawItem(const CanvasItem& item, UiDrawList& ui) {
  const Graphic* graphic = item.graphic.Get();
  if (graphic == nullptr || !graphic->Enabled() || item.color.a <= 0) return;
  // A mask may clip its children without showing its own graphic.
  if (const Mask* mask = graphic->GetObject().GetComponent<Mask>(); mask != nullptr && !mask->showMaskGraphic)
    return;
  if (item.clipped) ui.PushClip(ToScreen(item.clip));
  if (const auto* text = ComponentAs<Text>(graphic)) {
    UiText run;
    run.text = text->GetText();
    run.rect = ToScreen(item.bounds);
    // Canvas units become pixels by the scale the layout pass gave the label's rectangle.
    const RectTransform* rect = text->GetRectTransform();
    const float localHeight = rect != nullptr ? rect->GetRect().height : 0;
    const float scale = localHeight > 0 ? item.bounds.height / localHeight : 1;
    run.fontSize = static_cast<float>(text->fontSize) * scale;
    run.color = item.color;
    run.align = HorizontalOf(text->alignment);
    run.verticalAlign = VerticalOf(text->alignment);
    run.wrap = text->wrap;
    // No font leaves the renderer's own choice by style; a named one is checked as a data path.
    run.font = text->font.empty() ? std::string() : FontCache::FileOf(text->font);
    ui.AddText(std::move(run));
  } else {
    UiQuad quad;
    quad.rect = ToScreen(item.bounds);
    quad.color = item.color;
    if (!item.axisAligned) {
      quad.hasCorners = true;
      quad.corners = item.corners;
    }
    if (const auto* image = ComponentAs<Image>(graphic); image != nullptr && !image->sprite.IsNone()) {
      quad.texture = PictureTexture(*m_world, image->sprite.path);
    }
    ui.AddQuad(quad);
  }
  if (item.clipped) ui.PopClip();
}

TextureHandle CanvasRenderer::PictureTexture(const World& world, const std::string& sprite) const {
  const Video* video = world.FindModule<Video>();
  if (video == nullptr || !video->IsTarget(sprite)) return m_renderer.LoadTexture(sprite);
  // A video still loading (the browser's element) shows the image's colour until its first picture.
  const VideoPicture* picture = video->FindPicture(sprite);
  if (picture == nullptr) return {};
  return m_renderer.StreamTexture(sprite, {picture->width, picture->height, TextureFormat::Rgba8, picture->pixels},
                                  picture->version);
}

}  // namespace engine
