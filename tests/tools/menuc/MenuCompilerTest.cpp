// The menu compiler: a source with a mistake names it, rows stack from the top of their window,
// buttons are bound by window and row names, and an optional template is left out while missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/TempFolder.h"
#include "tools/menuc/MenuCompiler.h"

namespace {

using Json = nlohmann::ordered_json;

// The default templates folder is a path that is not meant to exist, so a test that passes none
// sees each template as missing. The parse throws on malformed JSON text, so a slip in a test's
// literal shows up as an exception and not in `error`, which carries only the compiler's own
// messages.
Json Compile(const std::string& source, std::string& error, const std::string& templates = "/nonexistent") {
  return menuc::MenuCompiler::Compile(nlohmann::json::parse(source), templates, error);
}

// Returns the first match in document order, or null when none has the name. The pointer points
// into `scene`, so the scene has to outlive it. A scene that failed to compile is null JSON, and
// indexing it here throws, which is why the tests check `error` before looking anything up.
const Json* Object(const Json& scene, const std::string& name) {
  for (const Json& object : scene["objects"]) {
    if (object.value("name", "") == name) return &object;
  }
  return nullptr;
}

// The object must have a "components" list, as this const lookup does not create one. The result
// points into `object`, and null means that no component has the type.
const Json* ComponentOf(const Json& object, const std::string& type) {
  for (const Json& component : object["components"]) {
    if (component["type"] == type) return &component;
  }
  return nullptr;
}

TEST(MenuCompilerTest, ASourceWithAMistakeSaysWhatAndWhere) {
  struct Case {
    const char* source;
    const char* error;
  };
  // Messages are compared whole, so rewording one in the compiler means changing it here. The
  // fourth case shows that "show" is shorthand: "B" is expanded to the call "B/Window.ShowWindow"
  // before its target is looked up.
  const Case cases[] = {
      {R"({})", "no \"windows\" list"},
      {R"({"windows": [{"title": "t"}]})", "a window without a \"name\""},
      {R"({"windows": [{"name": "A", "rows": [{"picture": "x"}]}]})", "window A: a row of no known kind: {\"picture\":\"x\"}"},
      {R"({"windows": [{"name": "A", "rows": [{"button": "b", "show": "B"}]}]})",
       "a call to \"B\", which names no window or row: \"B/Window.ShowWindow\""},
      {R"({"windows": [{"name": "A", "rows": [{"button": "b", "calls": ["Shout"]}]}]})",
       "a call not written Component.Operation: \"Shout\""},
      {R"({"windows": [{"name": "A", "rows": [{"levels": 1}]}]})", "window A: a level list needs a \"count\""},
      {R"({"windows": [{"name": "A", "rows": [{"model": "Guard"}]}]})", "window A: the model view shows the \"Agent\""},
  };
  for (const Case& c : cases) {
    std::string error;
    const Json scene = Compile(c.source, error);
    EXPECT_EQ(error, c.error) << c.source;
    // A mistake yields null JSON and never a partly built scene.
    EXPECT_TRUE(scene.is_null()) << c.source;
  }
}

TEST(MenuCompilerTest, RowsStackFromTheTopAndButtonsAreBoundByName) {
  std::string error;
  const Json scene = Compile(R"({"windows": [
      {"name": "Main_Menu", "title": "t", "rows": [{"button": "go", "show": "Other", "name": "Go",
                                                    "calls": ["Other/Window.ShowWindow", "UnlockChapter.SetStoryIndex=2"]}]},
      {"name": "Other", "back": "Main_Menu", "rows": [{"text": "x", "height": 100}, {"levels": 3, "count": 4}]}]})",
                             error);
  ASSERT_EQ(error, "");
  const Json* go = Object(scene, "Go");
  ASSERT_NE(go, nullptr);
  // The title takes the top 56 units below the margin; the button follows after a gap.
  EXPECT_EQ((*ComponentOf(*go, "RectTransform"))["fields"]["anchoredPosition"], Json::array({0, -(16 + 56 + 10)}));
  const Json& clicks = (*ComponentOf(*go, "Button"))["fields"]["onClick"];
  // "show" and "calls" add up without merging duplicates: "show" gives one ShowWindow call on
  // Other, and the list gives the same call again, then SetStoryIndex, making three. Finding
  // SetStoryIndex at index 2 proves that the "show" call is not appended after the list.
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_EQ(clicks[0]["operation"], "ShowWindow");
  EXPECT_EQ(clicks[2]["operation"], "SetStoryIndex");
  // The text after "=" becomes a JSON number; the string "2" would not compare equal.
  EXPECT_EQ(clicks[2]["argument"], 2);
  const Json* other = Object(scene, "Other");
  const Json* page = ComponentOf(*other, "LoadSave");
  ASSERT_NE(page, nullptr);
  // "levels": 3 becomes the prefix "3_", and "count": 4 gives one lock entry for each of the four
  // levels.
  EXPECT_EQ(page->at("fields")["chapter"], "3_");
  EXPECT_EQ(page->at("fields")["levelLocks"].size(), 4u);
  const Json* back = Object(scene, "Back");
  ASSERT_NE(back, nullptr);
  EXPECT_NE(ComponentOf(*back, "ButtonKey"), nullptr) << "Esc presses Back";
  // The navigation component is looked for on the scene's first object, so the order of the
  // objects matters here.
  const Json* nav = ComponentOf(scene["objects"][0], "MainMenuNavigation");
  EXPECT_EQ(nav->at("fields")["windows"].size(), 2u);
}

TEST(MenuCompilerTest, TheModelRowMakesOnlyItsWindowSeeThroughAndHandsTheViewItsStandAndWindow) {
  std::string error;
  const Json scene = Compile(R"({"windows": [
      {"name": "Main_Menu", "rows": [{"model": "Agent", "caption": "tagline", "height": 100}, {"button": "go"}]},
      {"name": "Other", "rows": [{"button": "b"}]}]})",
                             error);
  ASSERT_EQ(error, "");
  // Reads the fourth colour channel of the window's own Image. Both lookups are dereferenced at
  // once, so the window must exist and carry an Image.
  const auto alpha = [&](const std::string& window) {
    return (*ComponentOf(*Object(scene, window), "Image"))["fields"]["color"][3].get<float>();
  };
  // The camera behind the canvas clears to the page's colour, so only the page with the model
  // lets it through; every other window still covers it.
  EXPECT_EQ(alpha("Main_Menu"), 0);
  EXPECT_EQ(alpha("Other"), 1);
  const Json* view = Object(scene, "Model View");
  ASSERT_NE(view, nullptr);
  const Json& fields = (*ComponentOf(*view, "MenuModelView"))["fields"];
  // References between objects are stored as ids, so each is compared with the id of the object
  // found by name.
  EXPECT_EQ(fields["window"]["object"], Object(scene, "Main_Menu")->at("id"));
  EXPECT_EQ(fields["stand"]["object"], Object(scene, "Stand")->at("id"));
  EXPECT_EQ(fields["eye"]["object"], Object(scene, "Model Camera")->at("id"));
  EXPECT_EQ(Object(scene, "Model Camera")->at("tag"), "MainCamera");
  const Json* model = Object(scene, "Agent Model");
  EXPECT_EQ(fields["model"]["object"], model->at("id"));
  EXPECT_NE(ComponentOf(*model, "RotateObject"), nullptr);
  EXPECT_NE(ComponentOf(*model, "BoxCollider"), nullptr) << "the drag's press test needs a box to hit";
  // The stand leaves the caption's band at the foot of the row.
  EXPECT_EQ((*ComponentOf(*Object(scene, "Stand"), "RectTransform"))["fields"]["sizeDelta"], Json::array({0, -26}));
}

TEST(MenuCompilerTest, AnOptionalTemplateIsCopiedInOnlyWhenItsFileShipsWithItsReferencesRenumbered) {
  const std::string source = R"({"windows": [{"name": "Settings", "rows": [{"template": "menu/Rows", "height": 80}]}]})";
  const testsupport::TempFolder folder("menuc");
  const std::string path = folder.Path().string();
  std::string error;
  // With the folder empty the compile must still produce a scene, since the lookup would throw on
  // null JSON; only the "Rows" holder is absent.
  EXPECT_EQ(Object(Compile(source, error, path), "Rows"), nullptr);
  std::filesystem::create_directories(path + "/menu");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the next compile reads it.
  std::ofstream(path + "/menu/Rows.json") << R"({"objects": [
      {"id": 1, "name": "Top", "components": [{"type": "Marker", "fields": {"target": {"object": 2, "component": "Text"}}}]},
      {"id": 2, "name": "Quality", "parent": 1}]})";
  const Json scene = Compile(source, error, path);
  ASSERT_EQ(error, "");
  const Json* holder = Object(scene, "Rows");
  const Json* top = Object(scene, "Top");
  const Json* quality = Object(scene, "Quality");
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(top, nullptr);
  ASSERT_NE(quality, nullptr);
  // Top has no parent in its file, so it is hung under the holder, which is named after the last
  // part of "menu/Rows".
  EXPECT_EQ((*top)["parent"], (*holder)["id"]);
  EXPECT_EQ((*quality)["parent"], (*top)["id"]);
  // Ids inside component fields must be rewritten along with the parents: the file's 2 has to
  // become whatever id Quality was given.
  EXPECT_EQ((*top)["components"][0]["fields"]["target"]["object"], (*quality)["id"]);
  // Inserting an id a second time returns false, so a template object that kept an id already used
  // in the scene fails here, with the object printed.
  std::set<int> ids;
  for (const Json& object : scene["objects"]) EXPECT_TRUE(ids.insert(object["id"].get<int>()).second) << object.dump();
}

}  // namespace
