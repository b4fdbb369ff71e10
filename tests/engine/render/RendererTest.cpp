// The renderer's own work on the headless backend: handles, materials, sorting into views,
// quality levels, the shadow's fit, the interface's batches and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"

namespace {

using engine::BlendMode;
using engine::Color;
using engine::DrawList;
using engine::MeshDraw;
using engine::Renderer;
using engine::Vector3;

// A renderer on the headless backend, which keeps the last frame it was given.
struct HeadlessRenderer {
  // Stays valid only as long as the renderer lives, since the renderer destroys the backend.
  engine::NullRenderBackend* backend = nullptr;  // owned by the renderer
  std::unique_ptr<Renderer> renderer;

  // The raw pointer has to be taken before the move, because owned is null once the renderer has
  // it.
  explicit HeadlessRenderer(engine::RendererDesc desc = {}) {
    auto owned = std::make_unique<engine::NullRenderBackend>();
    backend = owned.get();
    renderer = std::make_unique<Renderer>(std::move(owned), std::move(desc));
  }
  // Refers to the backend's record of the last Render, so read it again after rendering once more.
  const engine::BackendFrame& Frame() const { return backend->LastFrame(); }
};

// A camera at the origin looking along +z.
engine::ViewDesc ForwardView() {
  // The aspect of 1 fits the 100 by 100 target most tests render to, and the depth range up to 100
  // holds the pieces they place, the farthest at z = 20.
  engine::ViewDesc view;
  view.projection = engine::Matrix4::Perspective(45, 1, 0.3f, 100);
  return view;
}

// The alpha of the colour matters beyond its look: below 1 the draw is sorted as see-through, and
// at 0 it is not drawn.
MeshDraw DrawAt(engine::MeshHandle mesh, Vector3 position, Color color = Color::White()) {
  MeshDraw draw;
  draw.mesh = mesh;
  draw.transform = engine::Matrix4::TRS(position, engine::Quaternion::Identity(), Vector3::One());
  draw.color = color;
  return draw;
}

// Searches all lines since the last Log::Clear for a part of the text, so a test need not repeat
// the whole message.
bool Logged(const std::string& fragment) {
  const std::vector<std::string> texts = engine::Log::Texts();
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& t) { return t.find(fragment) != std::string::npos; });
}

class RendererTest : public ::testing::Test {
 protected:
  // Runs after the members below are built, so lines logged while making the renderer and the box
  // are dropped too.
  void SetUp() override { engine::Log::Clear(); }
  // The order of these members matters: the reference needs headless, and the box is created
  // through the reference.
  HeadlessRenderer headless;
  Renderer& renderer = *headless.renderer;
  engine::MeshHandle box = renderer.CreateMesh(engine::BuildPrimitive("Box").value());
};

TEST_F(RendererTest, StaleHandlesAreDetectedAndSkipped) {
  ASSERT_TRUE(renderer.IsValid(box));
  renderer.DestroyMesh(box);
  EXPECT_FALSE(renderer.IsValid(box));
  const engine::MeshHandle reused = renderer.CreateMesh(engine::BuildPrimitive("Sphere").value());
  EXPECT_EQ(reused.index, box.index);  // the slot is reused under a new generation
  EXPECT_NE(reused.generation, box.generation);
  EXPECT_FALSE(renderer.IsValid(box));
  EXPECT_TRUE(renderer.MeshBounds(box).IsEmpty());

  // The old handle has the index of the sphere's slot but not its generation, so this must log and
  // leave the sphere alone.
  renderer.DestroyMesh(box);
  EXPECT_TRUE(Logged("DestroyMesh with a stale"));
  EXPECT_TRUE(renderer.IsValid(reused));

  DrawList list;
  list.views.push_back(ForwardView());
  // Both draws have the same place and colour, which leaves the stale handle as the only reason
  // for one to be skipped.
  list.meshes.push_back(DrawAt(box, {0, 0, 5}));
  list.meshes.push_back(DrawAt(reused, {0, 0, 5}));
  renderer.Render(list, 100, 100);
  EXPECT_EQ(renderer.LastFrameStats().skippedDraws, 1);
  EXPECT_EQ(headless.Frame().draws.size(), 1u);
}

TEST_F(RendererTest, BadResourcesAreRefusedWithALogLine) {
  EXPECT_TRUE(renderer.CreateMesh(engine::MeshData{}).IsNone());
  EXPECT_TRUE(Logged("empty mesh"));
  // Twelve bytes are three pixels of four bytes. A 2 by 2 texture needs 16 and is refused, while 3
  // by 1 needs exactly 12 and is accepted.
  const std::vector<std::uint8_t> threePixels(12, 0);
  engine::TextureDesc desc;
  desc.width = 2;
  desc.height = 2;
  desc.pixels = threePixels;
  EXPECT_TRUE(renderer.CreateTexture(desc).IsNone());
  desc.width = 3;
  desc.height = 1;
  const engine::TextureHandle texture = renderer.CreateTexture(desc);
  ASSERT_FALSE(texture.IsNone());
  // The handle is still live and the size unchanged, but an update may not turn the texture into
  // another format.
  desc.format = engine::TextureFormat::R8;
  EXPECT_FALSE(renderer.UpdateTexture(texture, desc));
  EXPECT_FALSE(renderer.CreateTexture({}).IsNone()) << "the zero description is a white pixel";
  // A handle that was never given out is treated like one whose resource is gone: a log line and
  // no other effect.
  renderer.DestroyMaterial(engine::MaterialHandle{});
  EXPECT_TRUE(Logged("DestroyMaterial with a stale"));
}

TEST_F(RendererTest, AMaterialsColourMultipliesEachDrawAndChangesThemAll) {
  engine::MaterialDesc lines;
  lines.color = {1, 0, 0, 1};
  lines.emission = 0.25f;
  const engine::MaterialHandle material = renderer.CreateMaterial(lines);
  DrawList list;
  list.views.push_back(ForwardView());
  // Two draws share the material with different greys, to show that the product is worked out for
  // each draw.
  for (const float grey : {0.5f, 1.0f}) {
    MeshDraw draw = DrawAt(box, {0, 0, 5}, {grey, grey, grey, 1});
    draw.material = material;
    draw.emission = 0.5f;
    list.meshes.push_back(draw);
  }
  renderer.Render(list, 100, 100);
  ASSERT_EQ(headless.Frame().draws.size(), 2u);
  // Draw 0 has grey 0.5 and the material is pure red, so red is 0.5 * 1 = 0.5 and green 0.5 * 0 =
  // 0. Emission is added, not multiplied: 0.5 + 0.25 = 0.75.
  EXPECT_FLOAT_EQ(headless.Frame().draws[0].color.r, 0.5f);
  EXPECT_FLOAT_EQ(headless.Frame().draws[0].color.g, 0);
  EXPECT_FLOAT_EQ(headless.Frame().draws[0].emission, 0.75f);
  // The list is rendered again untouched, so the new colour can only arrive because Render looks
  // the material up each time. Blue becomes 0.5 for the first draw and 1 for the second, both
  // above 0.4.
  renderer.SetMaterialColor(material, {0, 0, 1, 1});
  renderer.Render(list, 100, 100);
  for (const engine::BackendDraw& draw : headless.Frame().draws) {
    EXPECT_FLOAT_EQ(draw.color.r, 0);
    EXPECT_GT(draw.color.b, 0.4f);
  }
}

TEST_F(RendererTest, ViewsDrawOpaqueNearToFarThenSeeThroughFarToNear) {
  engine::MaterialDesc glow;
  glow.blend = BlendMode::Additive;
  const engine::MaterialHandle additive = renderer.CreateMaterial(glow);
  DrawList list;
  list.views.push_back(ForwardView());
  list.meshes.push_back(DrawAt(box, {0, 0, 15}));                   // 0 opaque far
  list.meshes.push_back(DrawAt(box, {0, 0, 5}));                    // 1 opaque near
  list.meshes.push_back(DrawAt(box, {0, 0, 10}, {1, 1, 1, 0.5f}));  // 2 see-through middle
  list.meshes.push_back(DrawAt(box, {0, 0, 20}, {1, 1, 1, 0.5f}));  // 3 see-through far
  list.meshes.push_back(DrawAt(box, {0, 0, 8}, {1, 1, 1, 0}));      // faded out: not drawn
  // Its colour has full alpha, so the additive material alone puts it among the see-through draws.
  MeshDraw glowing = DrawAt(box, {0, 0, 3});                        // 4 additive, nearest
  glowing.material = additive;
  list.meshes.push_back(glowing);
  renderer.Render(list, 100, 100);
  const engine::BackendFrame& frame = headless.Frame();
  ASSERT_EQ(frame.views.size(), 1u);
  // These numbers index the frame's draws, not the list's meshes. The faded box takes no number,
  // which makes the additive one 4 although it is the sixth mesh in the list. The opaque boxes at
  // z = 5 and 15 come out as 1, 0.
  EXPECT_EQ(frame.views[0].opaque, (std::vector<std::uint32_t>{1, 0}));
  // Distances 20, 10 and 3, the farthest first, so that each blends over what lies behind it.
  EXPECT_EQ(frame.views[0].transparent, (std::vector<std::uint32_t>{3, 2, 4}));
  EXPECT_TRUE(frame.draws[0].castShadows);
  EXPECT_FALSE(frame.draws[2].castShadows) << "see-through draws cast no shadow";
  EXPECT_FALSE(frame.draws[0].mirrored);
  // Six meshes were listed and the one with alpha 0 is not counted.
  EXPECT_EQ(renderer.LastFrameStats().draws, 5);
}

TEST_F(RendererTest, TheGroundEverythingStandsOnCastsIntoNoShadowMap) {
  // Level 2 is the one with shadows; at the lower levels the shadow order would be empty whatever
  // the ground did.
  renderer.SetQualityLevel(2);
  const engine::MeshHandle disc = renderer.CreateMesh(engine::BuildPrimitive("Disc").value());
  DrawList list;
  list.views.push_back(ForwardView());
  MeshDraw ground = DrawAt(box, {0, -0.15f, 8});  // 0: a slab whose top is at y = 0
  // The slab is 0.3 high around y = -0.15, so it spans -0.3 to 0. The piece is 1 high around y =
  // 0.5, so its foot is at exactly 0. Touching at the same height still counts as standing on the
  // ground.
  ground.transform = engine::Matrix4::TRS({0, -0.15f, 8}, engine::Quaternion::Identity(), {10, 0.3f, 10});
  list.meshes.push_back(ground);
  list.meshes.push_back(DrawAt(box, {0, 0.5f, 8}));  // 1: a piece standing on it
  list.meshes.push_back(DrawAt(disc, {2, 0, 8}));    // 2: a flat mark lying on it
  renderer.Render(list, 100, 100);
  EXPECT_EQ(headless.Frame().shadowOrder, (std::vector<std::uint32_t>{1, 2}))
      << "what stands on the ground still shadows it";

  // Taller, the slab now reaches y = 0.45.
  const auto still = engine::Quaternion::Identity();
  // Half of 1.2 above -0.15 gives the 0.45. The top is now above the piece's foot at 0, so the
  // slab can no longer be left out of the casters.
  list.meshes[0].transform = engine::Matrix4::TRS({0, -0.15f, 8}, still, {10, 1.2f, 10});
  renderer.Render(list, 100, 100);
  EXPECT_EQ(headless.Frame().shadowOrder.size(), 3u) << "a slab rising past a piece's foot may shadow it";

  // The low slab comes back, so that the light's direction is the only difference from the first
  // render.
  list.meshes[0].transform = ground.transform;
  list.light.direction = {0.2f, 0.9f, 0.1f};  // from below, the ground stands between the light and the rest
  renderer.Render(list, 100, 100);
  EXPECT_EQ(headless.Frame().shadowOrder.size(), 3u);
}

TEST_F(RendererTest, DrawsOfOneMeshShareOneGpuCallWhereTheirOrderAllows) {
  renderer.SetQualityLevel(2);
  const engine::MeshHandle disc = renderer.CreateMesh(engine::BuildPrimitive("Disc").value());
  DrawList list;
  list.views.push_back(ForwardView());
  list.meshes.push_back(DrawAt(box, {0, 0, 4}));                     // 0
  list.meshes.push_back(DrawAt(disc, {0, 0, 6}));                    // 1
  list.meshes.push_back(DrawAt(box, {0, 0, 8}));                     // 2
  MeshDraw mirrored = DrawAt(box, {0, 0, 5});                        // 3: its faces turn the other way
  // A negative x scale turns the winding of the triangles, so this box cannot share a call with
  // the unmirrored boxes although the mesh is the same.
  mirrored.transform = engine::Matrix4::TRS({0, 0, 5}, engine::Quaternion::Identity(), {-1, 1, 1});
  list.meshes.push_back(mirrored);
  list.meshes.push_back(DrawAt(box, {0, 0, 20}, {1, 1, 1, 0.5f}));   // 4 see-through
  list.meshes.push_back(DrawAt(box, {0, 0, 18}, {1, 1, 1, 0.5f}));   // 5
  list.meshes.push_back(DrawAt(disc, {0, 0, 16}, {1, 1, 1, 0.5f}));  // 6
  list.meshes.push_back(DrawAt(box, {0, 0, 14}, {1, 1, 1, 0.5f}));   // 7
  MeshDraw noShadow = DrawAt(disc, {0, 0, 3});                       // 8
  // Shadow casting does not split the view's batches: this disc still shares a call with disc 1,
  // and is missing only from the shadow order.
  noShadow.castShadows = false;
  list.meshes.push_back(noShadow);
  renderer.Render(list, 100, 100);
  const engine::BackendFrame& frame = headless.Frame();
  const engine::BackendView& view = frame.views[0];
  using Batches = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  // Reduces each batch to its first position in the draw order and its count, so whole lists can
  // be compared at once.
  const auto runs = [](const std::vector<engine::DrawBatch>& batches) {
    Batches out;
    for (const engine::DrawBatch& batch : batches) out.emplace_back(batch.first, batch.count);
    return out;
  };
  // Opaque: each mesh where its nearest draw stands; the see-through ones keep far to near.
  EXPECT_EQ(view.drawOrder, (std::vector<std::uint32_t>{8, 1, 0, 2, 3, 4, 5, 6, 7}));
  // Boxes 4 and 5 are neighbours and merge. Box 7 has the same mesh but disc 6 lies between, so it
  // needs a call of its own.
  EXPECT_EQ(runs(view.batches), (Batches{{0, 2}, {2, 2}, {4, 1}, {5, 2}, {7, 1}, {8, 1}}));
  // The first three batches are opaque and the rest see-through, so this count is where one kind
  // ends and the other begins.
  EXPECT_EQ(view.opaqueBatchCount, 3u);
  // The shadow map: the opaque casters, gathered the same way.
  EXPECT_EQ(frame.shadowOrder, (std::vector<std::uint32_t>{0, 2, 1, 3}));
  EXPECT_EQ(runs(frame.shadowBatches), (Batches{{0, 2}, {2, 1}, {3, 1}}));
  // Three opaque and three see-through batches; those of the shadow map are counted apart.
  EXPECT_EQ(renderer.LastFrameStats().batches, 6);
  EXPECT_EQ(renderer.LastFrameStats().shadowBatches, 3);

  // The same list at a level without shadows, so the lists left by the previous frame must be
  // emptied.
  renderer.SetQualityLevel(1);
  renderer.Render(list, 100, 100);
  EXPECT_TRUE(headless.Frame().shadowOrder.empty()) << "no shadow map without shadows";
  EXPECT_TRUE(headless.Frame().shadowBatches.empty());
}

TEST_F(RendererTest, AMirroringScaleIsMarkedSoItsFacesStayOutward) {
  DrawList list;
  list.views.push_back(ForwardView());
  // What counts is the sign of the three scales multiplied: -1, then 1, then 2 * 1 * -0.5 = -1.
  // The turn by 40 degrees does not change that sign, and neither does the size of the scales.
  for (const Vector3 scale : {Vector3{-1, 1, 1}, Vector3{-1, -1, 1}, Vector3{2, 1, -0.5f}}) {
    MeshDraw draw = DrawAt(box, {0, 0, 5});
    draw.transform = engine::Matrix4::TRS({0, 0, 5}, engine::Quaternion::Euler(0, 40, 0), scale);
    list.meshes.push_back(draw);
  }
  renderer.Render(list, 100, 100);
  const engine::BackendFrame& frame = headless.Frame();
  ASSERT_EQ(frame.draws.size(), 3u);
  EXPECT_TRUE(frame.draws[0].mirrored);
  EXPECT_FALSE(frame.draws[1].mirrored) << "two mirrors make a turn";
  EXPECT_TRUE(frame.draws[2].mirrored);
}

TEST_F(RendererTest, QualityLevelsDecideShadowsAntiAliasingFogAndScale) {
  ASSERT_EQ(engine::RenderQuality::Names(), (std::vector<std::string>{"Low", "Medium", "High"}));
  const engine::RenderQuality& low = engine::RenderQuality::Level(0);
  EXPECT_FALSE(low.shadows);
  EXPECT_LE(low.msaaSamples, 1);
  EXPECT_FALSE(low.fog);
  EXPECT_LT(low.resolutionScale, 1);
  EXPECT_GT(engine::RenderQuality::Level(1).msaaSamples, 1);
  EXPECT_EQ(engine::RenderQuality::FindLevel("Medium"), 1);
  EXPECT_EQ(engine::RenderQuality::FindLevel("Ultra"), -1);

  DrawList list;
  list.views.push_back(ForwardView());
  list.meshes.push_back(DrawAt(box, {0, 0, 5}));
  // The list asks for fog at each level, so a frame without it shows that the quality level
  // switched it off.
  list.fog = {true, Color::Black(), 5, 50};
  struct Expected {
    int level;
    bool fog;
    bool shadows;
  };
  for (const Expected& expected :
       {Expected{0, false, false}, Expected{1, true, false}, Expected{2, true, true}}) {
    // Names the level in a failure message, as the checks are the same lines for all three.
    SCOPED_TRACE(expected.level);
    renderer.SetQualityLevel(expected.level);
    renderer.Render(list, 100, 100);
    EXPECT_EQ(headless.Frame().fog.enabled, expected.fog);
    EXPECT_EQ(headless.Frame().shadows, expected.shadows);
    EXPECT_EQ(headless.Frame().quality.name,
              engine::RenderQuality::Names()[static_cast<std::size_t>(expected.level)]);
  }
  // A number past the end falls back to the highest level instead of leaving the old one or
  // indexing out of range. The loop ended on level 2 as well, so the log line is what shows the
  // fallback ran.
  renderer.SetQualityLevel(7);
  EXPECT_EQ(renderer.QualityLevel(), 2);
  EXPECT_TRUE(Logged("quality level 7 is not one of the 3 levels; using 2 (High)"));
}

TEST_F(RendererTest, TheShadowMapCoversEveryOpaqueDraw) {
  renderer.SetQualityLevel(2);
  DrawList list;
  list.views.push_back(ForwardView());
  list.meshes.push_back(DrawAt(box, {-6, 0, 3}));
  list.meshes.push_back(DrawAt(box, {5, 2, 14}));
  // A slanted light keeps the map's axes off the world's axes, so fitting only the centres of the
  // boxes would cut off corners.
  list.light.direction = {0.5f, -0.8f, 0.3f};
  renderer.Render(list, 100, 100);
  const engine::BackendFrame& frame = headless.Frame();
  ASSERT_TRUE(frame.shadows);
  for (const Vector3 centre : {Vector3{-6, 0, 3}, Vector3{5, 2, 14}}) {
    // The three low bits of the number choose the side on x, y and z. Corner 5 is binary 101: +0.5
    // on x, -0.5 on y, +0.5 on z.
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 point = centre + Vector3{(corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                             (corner & 4) ? 0.5f : -0.5f};
      const Vector3 clip = frame.lightViewProjection.MultiplyPoint(point);
      // The sides may touch the edge of the map, with a little room for rounding, but the depth
      // must stay strictly inside its range.
      EXPECT_LE(std::abs(clip.x), 1.0001f);
      EXPECT_LE(std::abs(clip.y), 1.0001f);
      EXPECT_LT(std::abs(clip.z), 1.0f);
    }
  }
}

TEST_F(RendererTest, InterfaceQuadsBatchByTextureAndClip) {
  DrawList list;
  engine::UiQuad quad;
  quad.rect = {10, 20, 30, 40};
  quad.color = {1, 0, 0, 0.5f};
  list.ui.AddQuad(quad);
  list.ui.AddQuad(quad);
  // The clips nest: x from 0 to 50 and x from 25 to 125 overlap in 25 to 50, which gives the start
  // and width of 25 checked below.
  list.ui.PushClip({0, 0, 50, 50});
  list.ui.PushClip({25, 25, 100, 100});
  list.ui.AddQuad(quad);
  list.ui.PopClip();
  list.ui.PopClip();
  list.ui.AddQuad(quad);
  renderer.Render(list, 200, 100);
  const engine::BackendFrame& frame = headless.Frame();
  // Four quads of two triangles each, six vertices apiece. The first two quads merge into 12
  // vertices. The last has the same state as they do but stays apart, because the clipped quad is
  // drawn between them.
  ASSERT_EQ(frame.uiVertices.size(), 24u);
  ASSERT_EQ(frame.uiBatches.size(), 3u);
  EXPECT_EQ(frame.uiBatches[0].vertexCount, 12u);
  EXPECT_TRUE(frame.uiBatches[1].clipped);
  EXPECT_EQ(frame.uiBatches[1].clipX, 25);  // the inner clip cut to the outer one
  EXPECT_EQ(frame.uiBatches[1].clipWidth, 25);
  EXPECT_FALSE(frame.uiBatches[2].clipped);
  // Start values far outside the target, so the first vertex replaces all four.
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  for (std::size_t i = 0; i < 6; ++i) {
    const engine::UiVertex& v = frame.uiVertices[i];
    left = std::min(left, v.x);
    right = std::max(right, v.x);
    bottom = std::min(bottom, v.y);
    top = std::max(top, v.y);
    // Zero marks a plain quad; the vertices of text have a value above zero.
    EXPECT_EQ(v.sdf, 0);
  }
  // The rectangle is a corner and a size, so x runs from 10 to 10 + 30 and y from 20 to 20 + 40.
  EXPECT_EQ(left, 10);
  EXPECT_EQ(right, 40);
  EXPECT_EQ(bottom, 20);
  EXPECT_EQ(top, 60);
}

TEST_F(RendererTest, TextLaysOutInItsBoxAndCountsMissingGlyphs) {
  DrawList list;
  engine::UiText text;
  text.text = "Открыта?";
  text.rect = {100, 200, 300, 100};
  text.fontSize = 24;
  text.align = engine::HorizontalAlign::Center;
  text.verticalAlign = engine::VerticalAlign::Middle;
  list.ui.AddText(text);
  renderer.Render(list, 500, 500);
  EXPECT_EQ(renderer.LastFrameStats().missingGlyphs, 0);
  const engine::BackendFrame& frame = headless.Frame();
  // The count is of characters, not bytes: the seven Cyrillic letters take two bytes each in
  // UTF-8, so going by bytes would give 15 quads instead of 8.
  ASSERT_EQ(frame.uiVertices.size(), 8u * 6u);  // eight visible characters
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  for (const engine::UiVertex& v : frame.uiVertices) {
    EXPECT_GT(v.sdf, 0);
    left = std::min(left, v.x);
    right = std::max(right, v.x);
    bottom = std::min(bottom, v.y);
    top = std::max(top, v.y);
  }
  // The box starts at 100, 200 and is 300 by 100, so its middle is at 250 on both axes. The ink of
  // the glyphs need not be centred in the line to the pixel, hence the tolerances.
  EXPECT_NEAR((left + right) * 0.5f, 250, 4);  // centred in the box
  EXPECT_NEAR((bottom + top) * 0.5f, 250, 8);
  EXPECT_GT(left, 100);
  EXPECT_LT(right, 400);

  list.ui.Clear();
  text.text = "日本";  // DejaVu Sans has no CJK
  list.ui.AddText(text);
  renderer.Render(list, 500, 500);
  // One for each character. The count belongs to the last frame and not to the renderer's
  // lifetime, as the 0 above shows for the text before it.
  EXPECT_EQ(renderer.LastFrameStats().missingGlyphs, 2);
}

TEST_F(RendererTest, NewGlyphsReachTheAtlasTexture) {
  DrawList list;
  engine::UiText text;
  text.text = "Open";
  text.rect = {0, 0, 200, 50};
  list.ui.AddText(text);
  renderer.Render(list, 200, 50);
  // Taken after the first frame, so whatever that frame had to upload is not counted below.
  const int updates = headless.backend->TextureUpdates();
  renderer.Render(list, 200, 50);
  EXPECT_EQ(headless.backend->TextureUpdates(), updates) << "nothing new, nothing uploaded";
  list.ui.Clear();
  text.text = "Déjà";  // Latin-1 letters are added to the atlas on first use
  list.ui.AddText(text);
  renderer.Render(list, 200, 50);
  // The text brings two new letters but one upload, so new glyphs are gathered before the texture
  // is updated.
  EXPECT_EQ(headless.backend->TextureUpdates(), updates + 1);
}

TEST(RendererFontTest, AMissingFontLeavesTextOutWithALogLine) {
  engine::Log::Clear();
  engine::RendererDesc desc;
  desc.fontPath = "/nonexistent/font.ttf";
  // Making the renderer must succeed without the font, or programs that draw no text would fail as
  // well.
  HeadlessRenderer headless(desc);
  DrawList list;
  engine::UiText text;
  text.text = "Open";
  text.rect = {0, 0, 100, 30};
  list.ui.AddText(text);
  headless.renderer->Render(list, 100, 30);
  // No boxes or blanks stand in for the text: it adds no vertices at all, and Render still
  // finishes.
  EXPECT_TRUE(headless.Frame().uiVertices.empty());
  EXPECT_TRUE(Logged("text in /nonexistent/font.ttf is left out"));
}

}  // namespace
