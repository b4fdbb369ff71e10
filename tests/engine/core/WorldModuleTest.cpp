// The world's modules: one of each type per world, working in their frame slot, and gone with
// their world after its scenes, last made first.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace coretest {
namespace {

using ::testing::ElementsAre;

void RunFrames(engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
}

std::vector<std::string>& Goings() {
  static std::vector<std::string> goings;
  return goings;
}

// Counts the frames of its world in the animation slot.
class FrameCounter {
 public:
  ~FrameCounter() { Goings().push_back("counter goes after " + std::to_string(frames) + " frames"); }
  int frames = 0;

 private:
  friend class engine::World;
  explicit FrameCounter(engine::World& world) {
    world.AddSystem(engine::FrameSlot::Animation, [this] { ++frames; });
  }
};

// A module with a setting, made on the counter it reads.
class Report {
 public:
  ~Report() { Goings().push_back(m_title + " goes"); }
  const std::string& Title() const { return m_title; }

 private:
  friend class engine::World;
  Report(engine::World& world, std::string title) : m_title(std::move(title)) {
    world.Module<FrameCounter>();
  }
  std::string m_title;
};

// Reaches the counter as it is destroyed with its world's scene, as an audio source lets go of
// the world's audio.
class CounterReader : public engine::Component {
 public:
  ~CounterReader() override {
    const FrameCounter* counter = GetWorld().FindModule<FrameCounter>();
    Goings().push_back(counter != nullptr ? "reader saw " + std::to_string(counter->frames) + " frames"
                                          : "reader saw no counter");
  }
};

TEST(WorldModuleTest, TwoWorldsKeepTheirOwnModulesWhichGoWithTheirWorldAfterItsScenes) {
  engine::TypeRegistry::Instance().Register<CounterReader>("CounterReader");
  Goings().clear();
  auto first = std::make_unique<engine::World>();
  engine::World second;
  first->CreateObject("Reader").AddComponent<CounterReader>();
  Report& report = first->InstallModule<Report>("first report");
  EXPECT_EQ(first->FindModule<Report>(), &report);
  EXPECT_EQ(first->FindModule<FrameCounter>(), &first->Module<FrameCounter>());
  EXPECT_EQ(second.FindModule<FrameCounter>(), nullptr) << "the other world has made none";

  FrameCounter& secondCounter = second.Module<FrameCounter>();
  RunFrames(*first, 3);
  RunFrames(second, 1);
  EXPECT_EQ(first->Module<FrameCounter>().frames, 3);
  EXPECT_EQ(secondCounter.frames, 1);

  first.reset();
  EXPECT_THAT(Goings(),
              ElementsAre("reader saw 3 frames", "first report goes", "counter goes after 3 frames"));
  RunFrames(second, 2);
  EXPECT_EQ(secondCounter.frames, 3) << "the other world's module lives on";
}

}  // namespace
}  // namespace coretest
