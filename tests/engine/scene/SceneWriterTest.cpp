// The scene writer: saved scenes read back to the same objects and bytes, instances are saved with
// their overrides, numbers come back exactly.
#include <gtest/gtest.h>

#include <random>

#include "engine/scene/SceneWriter.h"
#include "engine/scene/TemplateLink.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scenetest {
namespace {

using engine::Object;
using engine::Quaternion;
using engine::SceneWriter;
using engine::Value;
using engine::Vector3;

// Builds or loads scenes, turns them into text with SceneWriter and loads that text again to check
// that nothing was lost. Round trips compare Describe of the scene before and after, and some also
// require a second write to give the same bytes. Where the form of the JSON matters, the text is
// parsed and single entries are picked by name through Entry. Tests that save or edit files
// successfully do so in a TempFolder, so the fixtures stay as they are. ReadFixture marks the test
// as failed if a file cannot be read, but still returns and lets it go on.
std::string ReadFixture(const std::string& relative) {
  std::string text;
  EXPECT_TRUE(engine::DataPaths::ReadText(FixturesFolder() + "/" + relative, text)) << relative;
  return text;
}

// Returns a copy of the first entry with that name, or a JSON null if there is none, so a test can
// also check that an object was not written. Only the "objects" list is searched, not the
// templates.
Value Entry(const Value& document, const std::string& name) {
  for (const Value& entry : document["objects"]) {
    // The default matters because an entry may have no name, as an instance such as {"id": 4,
    // "instance": "Guard"} shows; it is then passed over instead of raising an error.
    if (entry.value("name", "") == name) return entry;
  }
  return nullptr;
}

// Pins the text byte for byte, including the rule that defaults are left out: Board has no
// "active" or "layer", and the second Marker has no "fields". Ids are numbered from 1, with the
// parent before its child.
TEST_F(SceneTest, WritesTheFileFormatExactly) {
  engine::Scene& scene = world.ActiveScene();
  Object& board = scene.CreateObject("Board");
  board.SetTag("Level");
  board.GetTransform().SetLocalPosition({0.1f, 0, -2});
  Object& node = scene.CreateObject("Node", &board);
  node.SetActive(false);
  node.SetLayer(3);
  node.AddComponent<Marker>()->value = 4;
  node.AddComponent<Marker>();
  Probe* probe = board.AddComponent<Probe>();
  // The reference goes to the second Marker, so it is written with index 1. It is set before speed
  // but written after it, so the order of fields in the file does not follow the order of
  // assignment.
  probe->marker = node.GetComponents<Marker>()[1];
  probe->speed = 0.3f;

  EXPECT_EQ(SceneWriter::Write(scene), R"({
  "format": 1,
  "objects": [
    {
      "id": 1,
      "name": "Board",
      "tag": "Level",
      "position": [0.1, 0.0, -2.0],
      "components": [
        {
          "type": "Probe",
          "fields": {"speed": 0.3, "marker": {"component": "Marker", "index": 1, "object": 2}}
        }
      ]
    },
    {
      "id": 2,
      "name": "Node",
      "parent": 1,
      "active": false,
      "layer": 3,
      "components": [{"type": "Marker", "fields": {"value": 4}}, {"type": "Marker"}]
    }
  ]
}
)");
}

// The saved text is not compared with the source, which may be laid out differently or spell out
// defaults. Instead the first save sets the standard: it must load to an equal scene, and writing
// that scene must give the same bytes again.
TEST_F(SceneTest, SavedScenesReadBackToTheSameObjectsAndBytes) {
  const std::pair<const char*, std::string> sources[] = {
      {"every field", kEveryFieldScene},
      {"Courtyard", ReadFixture("scenes/Courtyard.json")},
      {"Rooftop", ReadFixture("scenes/Rooftop.json")},
  };
  for (const auto& [what, text] : sources) {
    SCOPED_TRACE(what);
    std::unique_ptr<engine::Scene> first = LoadText(text);
    ASSERT_NE(first, nullptr) << ::testing::PrintToString(Warnings());
    const std::string saved = SceneWriter::Write(*first);
    std::unique_ptr<engine::Scene> second = LoadText(saved);
    ASSERT_NE(second, nullptr) << saved << ::testing::PrintToString(Warnings());
    EXPECT_EQ(Describe(*second), Describe(*first));
    EXPECT_EQ(SceneWriter::Write(*second), saved);
    EXPECT_TRUE(Warnings().empty());
  }
}

TEST_F(SceneTest, NumbersAndRotationsComeBackExactly) {
  engine::Scene& scene = world.ActiveScene();
  // A fixed seed makes a failing set of values come up again on the next run.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> angle(0, 360);
  std::uniform_real_distribution<float> coordinate(-100, 100);
  for (int i = 0; i < 300; ++i) {
    Object& object = scene.CreateObject("Piece" + std::to_string(i));
    object.GetTransform().SetLocalPosition({coordinate(random), coordinate(random), 1.0f / 3.0f});
    object.GetTransform().SetLocalRotation(Quaternion::Euler(angle(random), angle(random), angle(random)));
    Probe* probe = object.AddComponent<Probe>();
    // The transform gets the rotation as Euler returns it and this field gets a normalized one, so
    // both kinds have to survive the trip through text.
    probe->turn = Quaternion::Euler(angle(random), angle(random), 0).Normalized();
    probe->speed = coordinate(random);
    probe->precise = 1.0 / 3.0;
    probe->weights = {coordinate(random), 1e-30f};
  }
  const std::string saved = SceneWriter::Write(scene);
  std::unique_ptr<engine::Scene> loaded = LoadText(saved);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Describe(*loaded), Describe(scene));
  // Floats are written at their shortest, not as the doubles they widen to.
  EXPECT_NE(saved.find("0.33333334"), std::string::npos);
  // This is 1.0f / 3.0f widened to a double. The true double in precise begins 0.33333333, so it
  // matches neither search and cannot hide a badly written float.
  EXPECT_EQ(saved.find("0.3333333432674408"), std::string::npos);
}

// An instance is saved as one entry holding its template's name and only the values that differ
// from the template. The two edits below must therefore appear as two overrides of GuardA and
// nowhere else.
TEST_F(SceneTest, WritesInstancesAsTheirTemplateWithOverrides) {
  std::unique_ptr<engine::Scene> scene = LoadText(ReadFixture("scenes/Courtyard.json"));
  ASSERT_NE(scene, nullptr);
  Object* guardA = Named(*scene, "GuardA");
  guardA->Child(0)->GetComponent<Marker>()->value = 42;
  guardA->Child(0)->GetTransform().SetLocalPosition({0, 2, 0});

  const std::string saved = SceneWriter::Write(*scene);
  const Value document = Value::parse(saved);
  // Objects inside an instance get no entry of their own, so neither guard's Body is listed.
  EXPECT_EQ(Entry(document, "Body"), nullptr) << saved;
  // Comparing parsed values ignores spacing, but the order of the overrides list still counts. The
  // instance's own name, parent and position stand on the entry itself; overrides hold what
  // differs in its fields and inner objects.
  EXPECT_EQ(Entry(document, "GuardA"), Value::parse(R"({
    "id": 2, "instance": "Guard", "name": "GuardA", "parent": 1, "position": [2.0, 0.0, 4.0],
    "overrides": [
      {"object": "Body", "property": "position", "value": [0.0, 2.0, 0.0]},
      {"object": "Body", "component": "Marker", "field": "value", "value": 42}]})"));
  const Value guardB = Entry(document, "GuardB");
  EXPECT_EQ(guardB["instance"], "Guard");
  // An empty object path means the root of the instance, and Body/Eye leads two levels down.
  EXPECT_EQ(guardB["overrides"], Value::parse(R"([
      {"object": "", "component": "Probe", "field": "label", "value": "captain"},
      {"object": "", "component": "Probe", "field": "target", "value": {"object": 1}},
      {"object": "Body/Eye", "property": "active", "value": false}])"));
  // References into an instance name the instance and a path inside it.
  EXPECT_EQ(Entry(document, "Board")["components"][0]["fields"]["markers"], Value::parse(R"([
      {"object": 2, "path": "Body", "component": "Marker"}, {"object": 3, "path": "Body", "component": "Marker"}])"));

  std::unique_ptr<engine::Scene> loaded = LoadText(saved);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Named(*loaded, "GuardA")->Child(0)->GetComponent<Marker>()->value, 42);
  EXPECT_EQ(Describe(*loaded), Describe(*scene));
}

// Overrides can change values but not add a component, so GuardA has to be written out object by
// object once its Body gains a Probe. GuardB keeps its shape and stays an instance.
TEST_F(SceneTest, WritesAnInstanceWhoseShapeChangedInFull) {
  world.ActivateScene(LoadText(ReadFixture("scenes/Courtyard.json")));
  Object* guardA = world.Find("GuardA");
  ASSERT_NE(guardA, nullptr);
  guardA->Child(0)->AddComponent<Probe>()->label = "added";
  // A copy of a shared template made while playing is saved as an instance of it.
  Object* spawned = world.Instantiate(*world.ActiveScene().FindTemplate("Link"));
  spawned->SetName("Spawned");

  const std::string saved = SceneWriter::Write(world.ActiveScene());
  const Value document = Value::parse(saved);
  EXPECT_FALSE(Entry(document, "GuardA").contains("instance"));
  // An entry for Body can come only from GuardA here, since the Body of GuardB stays folded into
  // its instance.
  EXPECT_NE(Entry(document, "Body"), nullptr);
  EXPECT_EQ(Entry(document, "GuardB")["instance"], "Guard");
  std::unique_ptr<engine::Scene> loaded = LoadText(saved);
  ASSERT_NE(loaded, nullptr) << ::testing::PrintToString(Warnings());
  EXPECT_EQ(Describe(*loaded), Describe(world.ActiveScene()));
  EXPECT_EQ(SceneWriter::Write(*loaded), saved);
}

TEST_F(SceneTest, AReportedWriteFaultNamesTheFile) {
  world.ActiveScene().CreateObject("Lonely");
  // The parent folder does not exist and the writer does not create it, so the write fails with
  // false and one warning.
  const std::string path = FixturesFolder() + "/no such folder/out.json";
  EXPECT_FALSE(SceneWriter::WriteFile(world.ActiveScene(), path));
  EXPECT_EQ(Warnings(),
            (std::vector<std::string>{"Cannot write scene file " + path + ": the file cannot be written"}));

  TempFolder folder;
  const std::string good = folder.Path() + "/out.json";
  ASSERT_TRUE(SceneWriter::WriteFile(world.ActiveScene(), good));
  std::unique_ptr<engine::Scene> loaded = engine::SceneReader::LoadFile(world, "Out", good);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->RootObjects()[0]->Name(), "Lonely");
}

// Works on a copy of the fixtures because it rewrites Guard.json. The data folder has to point at
// the copy as well: the scene path alone would not decide where templates are looked up.
TEST_F(SceneTest, EditingASharedTemplateChangesEverySceneThatUsesIt) {
  TempFolder folder;
  std::filesystem::copy(FixturesFolder(), folder.Path(), std::filesystem::copy_options::recursive);
  engine::DataPaths::SetDataFolder(folder.Path());
  auto load = [&](const std::string& name) {
    return engine::SceneReader::LoadFile(world, name, folder.Path() + "/scenes/" + name + ".json");
  };
  std::unique_ptr<engine::Scene> courtyard = load("Courtyard");
  ASSERT_NE(courtyard, nullptr);
  EXPECT_EQ(Named(*courtyard, "GuardA")->GetComponent<Probe>()->label, "guard");

  const std::string templatePath = folder.Path() + "/templates/Guard.json";
  std::string text;
  ASSERT_TRUE(engine::DataPaths::ReadText(templatePath, text));
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"\"label\": \"guard\"", "\"label\": \"watchman\""},
        {"\"value\": 7", "\"value\": 70"}}) {
    const size_t at = text.find(from);
    // The replacement relies on the exact spelling and spacing in Guard.json. If a text is not
    // found, the test stops before anything is written back.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  ASSERT_TRUE(engine::DataPaths::WriteText(templatePath, text));

  // Loading again must read the edited template, so nothing kept from the first load may be
  // reused.
  courtyard = load("Courtyard");
  std::unique_ptr<engine::Scene> rooftop = load("Rooftop");
  ASSERT_TRUE(courtyard && rooftop) << ::testing::PrintToString(Warnings());
  EXPECT_EQ(Named(*courtyard, "GuardA")->GetComponent<Probe>()->label, "watchman");
  EXPECT_EQ(Named(*courtyard, "GuardA")->Child(0)->GetComponent<Marker>()->value, 70);
  // The edit reaches only what an instance has not overridden: GuardB keeps "captain", and Sentry
  // takes the new label but keeps its marker value of 9 instead of 70.
  EXPECT_EQ(Named(*courtyard, "GuardB")->GetComponent<Probe>()->label, "captain");
  EXPECT_EQ(Named(*rooftop, "Watch")->GetComponent<Probe>()->label, "watchman");
  EXPECT_EQ(Named(*rooftop, "Sentry")->GetComponent<Probe>()->label, "watchman");
  EXPECT_EQ(Named(*rooftop, "Sentry")->Child(0)->GetComponent<Marker>()->value, 9);
  EXPECT_EQ(rooftop->FindTemplate("Guard")->GetComponent<Probe>()->label, "watchman");
}

}  // namespace
}  // namespace scenetest
