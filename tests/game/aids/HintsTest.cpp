// The hint purse at a level's start, buying the level's hint (shown only from the next start), an
// empty purse, and the one-time bonus hints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/l10n/TranslationTable.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "game/aids/Hints.h"
#include "game/progress/PreferenceKeys.h"
#include "tests/fixtures/FeatureLevel.h"

namespace {

using fixtures::FeatureBuilder;
using fixtures::FeatureLevel;

// The fixture's scene name is its level key.
constexpr const char* kHintLevel = "BoardFixture";

// The pieces of the hint set-up, made in the fixture's scene.
struct HintPieces {
  engine::Object* marker = nullptr;
  engine::Object* hidden = nullptr;  // one of the objects a bought hint hides
  engine::Button* button = nullptr;
  engine::LocalizedText* label = nullptr;
};

// A level with the hint's marker, button, label and one object to hide; `stored` writes what
// earlier runs left in the store before the level starts.
FeatureLevel HintLevel(HintPieces& pieces, const std::function<void(engine::PreferenceStore&)>& stored) {
  return FeatureLevel([&pieces, stored](FeatureBuilder& features) {
    engine::Localization::Instance().SetTable(
        engine::TranslationTable::Parse("key,01 English\nhud.hint,Hint: {remainHints}\n"));
    game::Hints& hints = features.Hints();
    pieces.marker = &features.Scene().CreateObject("HintMarker");
    pieces.hidden = &features.Scene().CreateObject("HintFree");
    pieces.button = features.Scene().CreateObject("HintButton").AddComponent<engine::Button>();
    pieces.label = &features.AddLabel("HintLabel", "hud.hint");
    hints.sphere = pieces.marker;
    hints.deactivateTargets = {pieces.hidden};
    hints.buttonHint = pieces.button;
    hints.buttonHintText = pieces.label;
    if (stored) stored(engine::Preferences::Store());
  });
}

int Stored(std::string_view key) { return engine::Preferences::Store().GetInt(key); }

TEST(HintsTest, AFreshStoreGivesOneHintAndTheButtonOffersIt) {
  HintPieces pieces;
  FeatureLevel level = HintLevel(pieces, nullptr);
  level.Level().Host().RunFrames(1);
  engine::PreferenceStore& store = engine::Preferences::Store();
  EXPECT_EQ(store.GetInt(game::kHintPurse), 1);
  for (const std::string_view bonus : game::kBonusHintKeys) {
    EXPECT_TRUE(store.HasKey(bonus)) << bonus;
    EXPECT_EQ(store.GetInt(bonus), 0) << bonus;
  }
  EXPECT_EQ(pieces.label->ShownText(), "Hint: 1");
  EXPECT_TRUE(pieces.button->IsInteractable());
  EXPECT_FALSE(pieces.marker->ActiveSelf()) << "no hint bought: no marker";
  EXPECT_TRUE(pieces.hidden->ActiveSelf());
  EXPECT_FALSE(level.Board().myHints->hintsEnabled);
  EXPECT_EQ(level.Board().myHints->keyLevel, std::string(kHintLevel) + "_Hints");
}

TEST(HintsTest, BuyingChangesOnlyTheStoreAndABoughtHintCostsNothingAgain) {
  HintPieces pieces;
  FeatureLevel level = HintLevel(pieces, nullptr);
  level.Level().Host().RunFrames(1);
  game::Hints& hints = *level.Board().myHints;
  hints.HintStart();  // the hint button's press; the levels bind it (their tests click it)
  EXPECT_EQ(Stored(game::kHintPurse), 0);
  EXPECT_EQ(Stored(game::HintKey(kHintLevel)), 1);
  EXPECT_EQ(Stored(game::kTotalHintsUsed), 1);
  EXPECT_FALSE(pieces.marker->ActiveSelf()) << "the run goes on as it was";
  EXPECT_FALSE(hints.hintsEnabled);

  engine::Preferences::Store().SetInt(game::kHintPurse, 3);
  engine::Log::Clear();
  hints.HintStart();
  EXPECT_EQ(Stored(game::kHintPurse), 3) << "the level's hint is bought already";
  EXPECT_EQ(Stored(game::kTotalHintsUsed), 2) << "every press counts";
  EXPECT_TRUE(engine::Log::Texts().empty());
}

// The next start of a level whose hint was bought, with an empty purse and another level's hint
// bought too.
TEST(HintsTest, ABoughtHintShowsFromTheStartInThatLevelOnly) {
  HintPieces bought;
  FeatureLevel level = HintLevel(bought, [](engine::PreferenceStore& store) {
    store.SetInt(game::kHintPurse, 0);
    store.SetInt(game::HintKey(kHintLevel), 1);
  });
  level.Level().Host().RunFrames(1);
  EXPECT_TRUE(bought.marker->ActiveSelf());
  EXPECT_TRUE(level.Board().myHints->hintsEnabled);
  EXPECT_FALSE(bought.hidden->ActiveSelf());
  EXPECT_FALSE(bought.button->IsInteractable());
  EXPECT_EQ(bought.label->ShownText(), "Hint: 0");

  HintPieces other;
  FeatureLevel otherLevel = HintLevel(other, [](engine::PreferenceStore& store) {
    store.SetInt(game::kHintPurse, 2);
    store.SetInt(game::HintKey("1_3"), 1);
  });
  otherLevel.Level().Host().RunFrames(1);
  EXPECT_FALSE(other.marker->ActiveSelf());
  EXPECT_TRUE(other.hidden->ActiveSelf());
  EXPECT_TRUE(other.button->IsInteractable());
}

TEST(HintsTest, AnEmptyPurseLocksTheButtonAndBuysNothing) {
  HintPieces pieces;
  FeatureLevel level =
      HintLevel(pieces, [](engine::PreferenceStore& store) { store.SetInt(game::kHintPurse, 0); });
  level.Level().Host().RunFrames(1);
  EXPECT_FALSE(pieces.button->IsInteractable());
  engine::Log::Clear();
  level.Board().myHints->MinusTotalHint();
  EXPECT_THAT(engine::Log::Texts(), testing::ElementsAre("Can't Activate"));
  EXPECT_EQ(Stored(game::kHintPurse), 0);
  EXPECT_FALSE(engine::Preferences::Store().HasKey(game::HintKey(kHintLevel)));
}

TEST(HintsTest, EachBonusPaysOnceAndOtherIndexesNothing) {
  HintPieces pieces;
  FeatureLevel level = HintLevel(pieces, nullptr);
  level.Level().Host().RunFrames(1);
  game::Hints& hints = *level.Board().myHints;
  struct Grant {
    int index;
    int purseAfter;
  };
  const Grant grants[] = {{-1, 1}, {4, 1}, {0, 2}, {0, 2}, {3, 3}, {1, 4}, {3, 4}, {2, 5}, {2, 5}};
  for (const Grant& grant : grants) {
    SCOPED_TRACE(grant.index);
    hints.PlusHintOnce(grant.index);
    EXPECT_EQ(Stored(game::kHintPurse), grant.purseAfter);
  }
  for (const std::string_view bonus : game::kBonusHintKeys) EXPECT_EQ(Stored(bonus), 1) << bonus;
}

// The places in the game that grant a bonus call the store's grant by name; each pays once too,
// and a bonus already paid through the level's control pays nothing there.
TEST(HintsTest, TheGrantByPlaceMatchesTheBonusKeys) {
  engine::MemoryPreferenceStore store;
  EXPECT_TRUE(game::GrantBonusHint(store, game::BonusHint::FirstChapterWon));
  EXPECT_FALSE(game::GrantBonusHint(store, game::BonusHint::FirstChapterWon));
  EXPECT_EQ(store.GetInt(game::kBonusHintThree), 1);
  EXPECT_EQ(store.GetInt(game::kHintPurse), 1);
  store.SetInt(game::kBonusHintOne, 1);
  EXPECT_FALSE(game::GrantBonusHint(store, game::BonusHint::FirstStoryRead));
  EXPECT_TRUE(game::GrantBonusHint(store, game::BonusHint::SettingsSaved));
  EXPECT_EQ(store.GetInt(game::kBonusHintFour), 1);
  EXPECT_EQ(store.GetInt(game::kHintPurse), 2);
}

}  // namespace
