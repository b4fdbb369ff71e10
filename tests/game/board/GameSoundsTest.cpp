// The game's sound bank: every effect is made without a fault, short, quiet and soft at both ends,
// and every clip that a level's template, a compiled level or a fixture scene names is in it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "game/audio/MusicTracks.h"
#include "game/board/GameSounds.h"

namespace {

using engine::Log;
using Json = nlohmann::json;

// The clip names in one scene or template file: the string values of every audio clip field
// (a source's `clip`, and the fields named after clips or sounds, lists included).
void CollectClips(const Json& value, bool clipField, std::set<std::string>& clips) {
  if (value.is_string() && clipField) clips.insert(value.get<std::string>());
  if (value.is_array()) {
    for (const Json& item : value) CollectClips(item, clipField, clips);
  } else if (value.is_object()) {
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
      const std::string& key = entry.key();
      const bool named = key == "clip" || key.find("Clip") != std::string::npos || key == "lockSounds";
      CollectClips(entry.value(), named, clips);
    }
  }
}

std::set<std::string> ClipsNamedIn(const std::filesystem::path& folder) {
  std::set<std::string> clips;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const Json scene = Json::parse(in, nullptr, false);
    if (scene.is_discarded()) continue;  // the fixtures keep a broken scene on purpose
    CollectClips(scene, false, clips);
  }
  return clips;
}

std::set<std::string> BankNames() {
  std::set<std::string> names;
  for (const engine::SoundRecipe& recipe : game::GameSounds::Recipes()) names.insert(recipe.name);
  return names;
}

TEST(GameSoundsTest, EveryEffectIsMadeShortQuietAndWithoutAClick) {
  Log::Clear();
  engine::AudioClips clips;
  game::GameSounds::Install(clips);
  EXPECT_TRUE(Log::Texts().empty()) << Log::Texts().front();
  EXPECT_EQ(BankNames().size(), game::GameSounds::Recipes().size()) << "two recipes share a name";
  for (const std::string& name : BankNames()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(clips.Has(name));
    EXPECT_FALSE(clips.IsLoaded(name));  // made when first played, not at start-up
    const engine::AudioClip& clip = clips.Load({name});
    EXPECT_GT(clip.Length(), 0.01f);
    EXPECT_LT(clip.Length(), 1.5f);
    float peak = 0;
    for (float sample : clip.samples) peak = std::max(peak, std::fabs(sample));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.8f);
    // Soft ends: no jump at the first or the last sample.
    EXPECT_LT(std::fabs(clip.samples.front()), 0.02f);
    EXPECT_LT(std::fabs(clip.samples.back()), 0.02f);
  }
}

TEST(GameSoundsTest, EveryClipTheLevelsAndFixturesNameIsInTheBank) {
  const std::filesystem::path source = std::getenv("SIDESTEP_SOURCE_DIR");
  const std::filesystem::path binary = std::getenv("SIDESTEP_BINARY_DIR");
  std::set<std::string> bank = BankNames();
  // The chapter music comes from the music tool, not from a recipe.
  for (int i = 0; i < game::MusicTracks::kTrackCount; ++i) bank.insert(game::MusicTracks::TrackPath(i));
  for (const std::filesystem::path& folder :
       {source / "data/templates", binary / "data/scenes", source / "tests/fixtures/scenes",
        source / "tests/fixtures/templates"}) {
    SCOPED_TRACE(folder.string());
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    for (const std::string& clip : ClipsNamedIn(folder)) EXPECT_EQ(bank.count(clip), 1u) << clip;
  }
  // The reading itself finds the clips: the enemies' turn in their template, the board's four in
  // every compiled level.
  EXPECT_THAT(ClipsNamedIn(source / "data/templates"), testing::Contains("sounds/turn"));
  EXPECT_THAT(
      ClipsNamedIn(binary / "data/scenes"),
      testing::IsSupersetOf({"sounds/pickup", "sounds/door-open", "sounds/door-close", "sounds/alert"}));
}

}  // namespace
