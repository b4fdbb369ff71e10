// The dialogue triggers in a small scene: a ghost walks into a trigger area and the speech panel
// shows its line with the names filled; a body without a ghost shows nothing; the quick-connect
// area alternates two lines; the hero's name follows a change from the next frame on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/dialogue/ChangeHeroName.h"
#include "game/dialogue/CustomLocalization.h"
#include "game/dialogue/DialogNpc.h"
#include "game/dialogue/DialogTextQuickConnect.h"
#include "game/enemies/Ghost.h"
#include "game/session/GameTypes.h"

namespace game {
namespace {

// The header row's leading codes, 01 and 02, are what ChangeLanguage takes. A dialogue row's key
// is built from two numbers: npcId 2 with dialogId 1 reads NPC_2_DIALOG_1. Lines that hold a comma
// stand in quotes, since a bare comma would end the column.
constexpr const char* kTable =
    "key,01 English,02 Русский\n"
    "NPC_1_DIALOG_1,\"{ghostName}: psst, {heroName}!\",\"{ghostName}: тсс, {heroName}!\"\n"
    "NPC_1_DIALOG_0,Nobody here.,Никого.\n"
    "NPC_3_DIALOG_1,Keep moving.,Идите дальше.\n"
    "NPC_2_DIALOG_0,Line zero,Строка ноль\n"
    "NPC_2_DIALOG_1,Line one,Строка один\n"
    "hero.label,Agent {heroName},Агент {heroName}\n";

// Each test gets its own world, panel and label, but the preferences, the localization and the log
// are shared by the whole process, so the constructor sets them anew before a test uses them.
class DialogueTest : public ::testing::Test {
 protected:
  DialogueTest() {
    RegisterGameTypes();
    engine::Preferences::Use(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Localization::Instance().SetTable(engine::TranslationTable::Parse(kTable));
    engine::Localization::Instance().ChangeLanguage("01");
    // Several tests compare the whole log with an exact list, so what the setup itself logged must
    // be gone.
    engine::Log::Clear();
    panel = &world.CreateObject("SpeechPanel");
    engine::Object& label = world.CreateObject("Line", panel);
    text = label.AddComponent<engine::Text>();
    label.AddComponent<engine::LocalizedText>();
    hero = label.AddComponent<ChangeHeroName>();
    // Starting hidden makes an active panel proof that a trigger opened it.
    panel->SetActive(false);
  }

  // A trigger area two units wide at x = 3 in the plane.
  template <class T>
  T& AddArea(const std::string& name) {
    // Centred on x = 3 and two wide, the area covers x from 2 to 4.
    engine::Object& area = world.CreateObject(name);
    area.GetTransform().SetPosition({3, 0, 0});
    auto* box = area.AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {2, 2};
    return *area.AddComponent<T>();
  }
  // A body walking into the areas from x = -2, one unit wide.
  engine::Object& AddBody(const std::string& name) {
    // Centred on x = -2, the body covers -2.5 to -1.5 and so starts clear of every area; a test
    // that needs it inside moves it there.
    engine::Object& body = world.CreateObject(name);
    body.GetTransform().SetPosition({-2, 0, 0});
    body.AddComponent<engine::BoxCollider2D>();
    return body;
  }
  void Frames(int count) { host.RunFrames(count); }

  // The world must stay declared before the host, which is built from it: members are constructed
  // in this order and destroyed in reverse.
  engine::World world;
  engine::HeadlessHost host{world};
  engine::Object* panel = nullptr;
  engine::Text* text = nullptr;
  ChangeHeroName* hero = nullptr;
};

TEST_F(DialogueTest, AGhostWalkingIntoTheAreaShowsItsLineWithBothNames) {
  DialogNpc& npc = AddArea<DialogNpc>("Npc");
  // The npc's npcId and dialogId are left at their defaults, which select NPC_1_DIALOG_1, as the
  // logged key below shows.
  npc.dialog = engine::Ref<engine::Object>(panel);
  npc.dialogText = engine::Ref<engine::Text>(text);
  engine::Object& body = AddBody("Ghost");
  Ghost* ghost = body.AddComponent<Ghost>();
  ghost->ghostName = "Franky";
  hero->heroName = "Alex";
  // The ghost walks 0.1 a frame: it reaches the area's edge at x = 1.5 after some 35 frames.
  Frames(30);
  // After 30 frames the ghost's centre is near x = 1 and its front edge near 1.5, still short of
  // the area at 2. Ten frames later the edge is near 2.5, well inside.
  EXPECT_FALSE(panel->ActiveSelf());
  Frames(10);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(text->GetText(), "Franky: psst, Alex!");
  // The exact list also proves that the frames spent inside the area after the entry log nothing
  // more.
  EXPECT_EQ(engine::Log::Texts(), std::vector<std::string>{"DIALOG NPC_1_DIALOG_1: Franky: psst, Alex!"});
  // The line follows the language, names and all.
  engine::Localization::Instance().ChangeLanguage("02");
  // No frame runs between the change of language and this check, so the label must refresh at once
  // and keep both names it was given.
  EXPECT_EQ(text->GetText(), "Franky: тсс, Alex!");
  engine::Localization::Instance().ChangeLanguage("01");
}

TEST_F(DialogueTest, ABodyWithoutAGhostShowsNothingAndALineWithoutTheNameShowsUnchanged) {
  DialogNpc& npc = AddArea<DialogNpc>("Npc");
  npc.npcId = 3;
  npc.dialog = engine::Ref<engine::Object>(panel);
  npc.dialogText = engine::Ref<engine::Text>(text);
  engine::Object& crate = AddBody("Crate");
  // The crate is put straight into the middle of the area, so a few frames are enough and only the
  // missing Ghost can keep the panel shut.
  crate.GetTransform().SetPosition({3, 0, 0});
  Frames(3);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_TRUE(engine::Log::Texts().empty());
  // Called directly, without any body: the name is passed, but the row for npcId 3 has no place
  // for it.
  npc.ShowDialog("Franky");
  EXPECT_EQ(text->GetText(), "Keep moving.");
}

TEST_F(DialogueTest, ThePlainTriggerShowsItsTranslationWithTheParametersAsWritten) {
  CustomLocalization& plain = AddArea<CustomLocalization>("Sign");
  plain.npcId = 1;
  plain.dialogId = 1;
  plain.dialog = engine::Ref<engine::Object>(panel);
  plain.dialogText = engine::Ref<engine::Text>(text);
  AddBody("Walker").GetTransform().SetPosition({3, 0, 0});
  Frames(2);
  EXPECT_TRUE(panel->ActiveSelf());
  // The same row as the ghost's line, yet the braces must stay: this trigger fills in no names.
  EXPECT_EQ(text->GetText(), "{ghostName}: psst, {heroName}!");
}

TEST_F(DialogueTest, EntriesIntoTheQuickConnectAreaAlternateItsTwoLinesStartingWithLineOne) {
  DialogTextQuickConnect& quick = AddArea<DialogTextQuickConnect>("Quick");
  quick.npcId = 2;
  engine::Object& sign = world.CreateObject("Sign");
  sign.AddComponent<engine::Text>();
  // This trigger is given the localized label itself, not a panel and a text, so the sign needs no
  // wiring to the fixture's panel.
  quick.dialogLocalize = engine::Ref<engine::LocalizedText>(sign.AddComponent<engine::LocalizedText>());
  engine::Object& body = AddBody("Walker");
  std::vector<std::string> shown;
  for (int entry = 0; entry < 3; ++entry) {
    body.GetTransform().SetPosition({3, 0, 0});
    Frames(1);
    shown.push_back(sign.GetComponent<engine::Text>()->GetText());
    // The frame outside is needed: without it the body would never leave, and the next pass would
    // not count as a new entry.
    body.GetTransform().SetPosition({-3, 0, 0});
    Frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Line one", "Line zero", "Line one"}));
  // After the third entry the field holds the line just shown, not the one to come.
  EXPECT_EQ(quick.dialogId, 1);
  EXPECT_EQ(engine::Log::Texts(),
            (std::vector<std::string>{"DIALOG NPC_2_DIALOG_1: Line one", "DIALOG NPC_2_DIALOG_0: Line zero",
                                      "DIALOG NPC_2_DIALOG_1: Line one"}));
}

TEST_F(DialogueTest, TheHerosNameShowsFromTheNextFrameAfterAChangeAndIsNotReappliedEveryFrame) {
  engine::Object& label = world.CreateObject("HeroLabel");
  auto* shownText = label.AddComponent<engine::Text>();
  auto* localized = label.AddComponent<engine::LocalizedText>();
  localized->key = "hero.label";
  auto* name = label.AddComponent<ChangeHeroName>();
  Frames(1);
  EXPECT_EQ(shownText->GetText(), "Agent Max");
  // A label pointed elsewhere keeps what it shows while the name stays the same.
  shownText->SetText("moved on");
  Frames(2);
  EXPECT_EQ(shownText->GetText(), "moved on");
  name->heroName = "Kira";
  // Setting the field alone changes nothing; the component notices the new name when the next
  // frame runs.
  EXPECT_EQ(shownText->GetText(), "moved on");
  Frames(1);
  EXPECT_EQ(shownText->GetText(), "Agent Kira");
}

TEST_F(DialogueTest, AHeroNameWithoutALocalizedLabelIsSaidOnce) {
  world.CreateObject("Bare").AddComponent<ChangeHeroName>();
  Frames(3);
  // Three frames but one line: the complaint must not repeat. The fixture's own label adds none.
  EXPECT_EQ(engine::Log::Texts(), std::vector<std::string>{"ChangeHeroName: Bare has no localized label"});
}

}  // namespace
}  // namespace game
