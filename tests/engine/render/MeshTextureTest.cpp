// Pictures on 3D draws: a mesh renderer naming a playing video's target draws with the video's
// texture, its pixels those of the video's latest picture; a mesh without one draws with the
// white texture; a textured and a plain copy of one mesh are never drawn by one call.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/WorldRenderer.h"
#include "engine/video/Video.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTypes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kVideoWidth = 4;
constexpr int kVideoHeight = 2;

// A video whose picture is one flat colour that changes every half second: a new picture each time.
class StripesStream : public engine::VideoStream {
 public:
  double Length() const override { return 10; }
  void Start() override {}
  void Stop() override {}
  void Pause() override {}
  void Resume() override {}
  void Advance(double time, engine::VideoPicture& picture) override {
    const auto step = static_cast<std::uint64_t>(time / 0.5) + 1;
    if (picture.version == step) return;
    picture.width = kVideoWidth;
    picture.height = kVideoHeight;
    picture.pixels.assign(kVideoWidth * kVideoHeight * 4, static_cast<std::uint8_t>(step * 40));
    picture.version = step;
  }
  void SetVolume(float) override {}
};

class StripesBackend : public engine::VideoBackend {
 public:
  const char* Name() const override { return "stripes"; }
  std::unique_ptr<engine::VideoStream> Open(const std::string&, std::string&) override {
    return std::make_unique<StripesStream>();
  }
};

class MeshTextureTest : public ::testing::Test {
 protected:
  MeshTextureTest() {
    engine::RegisterRenderTypes(engine::TypeRegistry::Instance());
    engine::RegisterVideoTypes(engine::TypeRegistry::Instance());
    engine::Log::Clear();
    world.Module<engine::Video>().SetBackend(std::make_unique<StripesBackend>());
    engine::Object& eye = world.CreateObject("Main Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.GetTransform().SetLocalPosition({0, 0, -5});
    eye.AddComponent<engine::Camera>();
  }

  engine::VideoPlayer& AddPlayer(const std::string& target, bool playOnAwake = true) {
    engine::Object& object = world.CreateObject("Player");
    object.SetActive(false);
    auto* player = object.AddComponent<engine::VideoPlayer>();
    player->url.path = "briefing.webm";
    player->targetTexture = target;
    player->playOnAwake = playOnAwake;
    object.SetActive(true);
    return *player;
  }

  engine::MeshRenderer& AddPlane(const std::string& name, const std::string& texture) {
    auto* plane = world.CreateObject(name).AddComponent<engine::MeshRenderer>();
    plane->model = "Plane";
    plane->surface = engine::MeshSurface::Screen;
    plane->texture.path = texture;
    return *plane;
  }

  // Steps the world and draws it; the draws as the headless backend was given them, in list order.
  const engine::BackendFrame& StepAndDraw() {
    world.Step(kFrame);
    worldRenderer.Render(320, 180);
    return backend->LastFrame();
  }

  const engine::NullRenderBackend::RecordedTexture& TextureOf(const engine::BackendDraw& draw) const {
    const auto* texture = backend->Texture(draw.texture);
    EXPECT_NE(texture, nullptr) << "a draw names a texture the backend does not hold";
    static const engine::NullRenderBackend::RecordedTexture kNone;
    return texture != nullptr ? *texture : kNone;
  }

  engine::World world;
  engine::NullRenderBackend* backend = new engine::NullRenderBackend;  // owned by the renderer
  engine::Renderer renderer{std::unique_ptr<engine::RenderBackend>(backend)};
  engine::WorldRenderer worldRenderer{world, renderer};
};

TEST_F(MeshTextureTest, TheScreensDrawCarriesTheVideosLatestPicture) {
  const engine::VideoPlayer& player = AddPlayer("video/Briefing");
  AddPlane("Screen", "video/Briefing");
  AddPlane("Wall", "");

  const engine::BackendFrame& first = StepAndDraw();
  ASSERT_EQ(first.draws.size(), 2u);
  const engine::BackendDraw& screen = first.draws[0];
  const engine::BackendDraw& wall = first.draws[1];
  ASSERT_NE(player.Picture(), nullptr);
  EXPECT_EQ(TextureOf(screen).width, kVideoWidth);
  EXPECT_EQ(TextureOf(screen).height, kVideoHeight);
  EXPECT_EQ(TextureOf(screen).pixelHash, engine::NullRenderBackend::PixelHash(player.Picture()->pixels));
  EXPECT_EQ(TextureOf(wall).width, 1) << "a mesh without a picture draws with the white texture";
  EXPECT_TRUE(first.draws[0].unlit) << "a screen shows its picture unlit";
  const std::uint32_t screenTexture = screen.texture;

  // One mesh, two textures: two calls, or the wall would show the video too.
  ASSERT_EQ(first.views.size(), 1u);
  EXPECT_EQ(first.views[0].batches.size(), 2u);

  // Half a second on, the video has a new picture: the same texture, its pixels replaced.
  const std::uint64_t firstHash = TextureOf(screen).pixelHash;
  for (float t = 0; t < 0.5f; t += kFrame) StepAndDraw();
  const engine::BackendFrame& later = backend->LastFrame();
  EXPECT_EQ(later.draws[0].texture, screenTexture);
  EXPECT_NE(TextureOf(later.draws[0]).pixelHash, firstHash);
  EXPECT_EQ(TextureOf(later.draws[0]).pixelHash,
            engine::NullRenderBackend::PixelHash(player.Picture()->pixels));
}

TEST_F(MeshTextureTest, AScreenWhoseVideoHasNoPictureDrawsPlainAndStaysInTheFrame) {
  // A player that never plays shows nothing under its name; a name no player uses is read as a
  // picture file, which is missing here: one line, and the mesh draws in its colours.
  AddPlayer("video/Idle", false);
  AddPlane("Idle", "video/Idle");
  AddPlane("Missing", "pictures/none");
  const engine::BackendFrame& frame = StepAndDraw();
  ASSERT_EQ(frame.draws.size(), 2u);
  for (const engine::BackendDraw& draw : frame.draws) EXPECT_EQ(TextureOf(draw).width, 1);
  EXPECT_EQ(renderer.LastFrameStats().skippedDraws, 0);
}

}  // namespace
