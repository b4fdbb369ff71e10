// The scene reader: every field kind set from data, template instances and their overrides, copies of
// loaded templates, and one named warning for each kind of bad file.
#include <gtest/gtest.h>

#include "engine/scene/TemplateLink.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scenetest {
namespace {

using engine::Object;
using engine::Quaternion;
using engine::Vector3;

TEST_F(SceneTest, SetsEveryFieldKindFromData) {
  // The scene is read but never activated, so the checks see the values just as the reader set
  // them, before any frame or wake-up could change them.
  std::unique_ptr<engine::Scene> scene = LoadText(kEveryFieldScene);
  ASSERT_NE(scene, nullptr) << ::testing::PrintToString(Warnings());
  EXPECT_TRUE(Warnings().empty());

  Object* hub = Named(*scene, "Hub");
  Object* counter = Named(*scene, "Counter");
  Object* arm = Named(*scene, "Arm");
  // Stops here if a name is missing, since the three pointers are used without further checks
  // below.
  ASSERT_TRUE(hub && counter && arm);
  EXPECT_EQ(hub->Tag(), "Player");
  EXPECT_EQ(hub->Layer(), 8);
  EXPECT_EQ(hub->GetTransform().LocalPosition(), (Vector3{1, 2, 3}));
  // Rotations are written in the data as angles in degrees and kept as quaternions, so the
  // expected value is built through the same conversion and can be compared exactly.
  EXPECT_EQ(hub->GetTransform().LocalRotation(), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(hub->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_FALSE(counter->ActiveSelf());
  EXPECT_EQ(arm->Child(0)->Name(), "Tip");

  const Probe& probe = *hub->GetComponent<Probe>();
  EXPECT_TRUE(probe.flag);
  EXPECT_EQ(probe.count, -4);
  // The same decimal is read once as a float and once as a double. Each has to be the nearest
  // value of its own type; a double that had passed through float would differ from 0.1.
  EXPECT_EQ(probe.speed, 0.1f);
  EXPECT_EQ(probe.precise, 0.1);
  EXPECT_EQ(probe.label, "Привет");
  EXPECT_EQ(probe.coordinate.x, 3);
  EXPECT_EQ(probe.coordinate.y, 4);
  EXPECT_EQ(probe.offset, (Vector3{1, -2, 0.5f}));
  EXPECT_EQ(probe.turn, Quaternion::Euler(0, 0, 90));
  EXPECT_EQ(probe.tint.r, 1.0f);
  // The colour channel comes from one of 256 levels, 128 / 255 or about 0.502, so it is compared
  // with a small tolerance.
  EXPECT_NEAR(probe.tint.g, 128 / 255.0f, 1e-6);
  EXPECT_EQ(probe.mood, Mood::Alert);
  EXPECT_EQ(probe.target.Get(), arm);
  EXPECT_EQ(probe.pivot.Get(), &counter->GetTransform());
  // The object has two components of this type and the reference picks the second, so it has to be
  // followed by position and not just by type.
  EXPECT_EQ(probe.marker.Get(), counter->GetComponents<Marker>()[1]);
  EXPECT_FALSE(counter->GetComponents<Marker>()[1]->Enabled());
  ASSERT_NE(probe.spawn.Get(), nullptr);
  EXPECT_EQ(probe.spawn.Get(), scene->FindTemplate("Shot"));
  // A template's inner references are resolved as well, and lead to the template's own child.
  EXPECT_EQ(probe.spawn.Get()->GetComponent<Probe>()->target.Get(), probe.spawn.Get()->Child(0));
  EXPECT_EQ(probe.clip.path, "sounds/step.wav");
  EXPECT_TRUE(probe.script.IsNone());
  ASSERT_EQ(probe.markers.size(), 2u);
  EXPECT_EQ(probe.markers[0].Get(), counter->GetComponent<Marker>());
  // An empty reference keeps its place in the list, so the items after it do not move up.
  EXPECT_TRUE(probe.markers[1].IsNone());
  ASSERT_EQ(probe.objects.size(), 2u);
  EXPECT_EQ(probe.objects[0].Get(), arm->Child(0));
  EXPECT_EQ(probe.objects[1].Get(), hub);
  EXPECT_EQ(probe.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(probe.weights, (std::vector<float>{0.25f, 1e-7f}));
  EXPECT_EQ(probe.readings, (std::vector<double>{0.1}));
  EXPECT_EQ(probe.names, (std::vector<std::string>{"a", ""}));
  ASSERT_EQ(probe.points.size(), 1u);
  EXPECT_EQ(probe.points[0], Vector3::Forward());
  ASSERT_EQ(probe.turns.size(), 1u);
  EXPECT_EQ(probe.turns[0], Quaternion::Euler(90, 0, 0));
  EXPECT_EQ(probe.moods, (std::vector<Mood>{Mood::Lost, Mood::Calm}));
  ASSERT_EQ(probe.steps.size(), 2u);
  EXPECT_EQ(probe.steps[1].Bindings().size(), 0u);

  // Bound operations run with their constant arguments; the disabled marker's operation still runs.
  Probe& live = *hub->GetComponent<Probe>();
  live.changed.Invoke();
  live.steps[0].Invoke();
  EXPECT_EQ(counter->GetComponent<Marker>()->value, 2);
  // The list gives the order too: the two bindings of "changed" run in the order they have in the
  // data, and the one of the first step comes last.
  EXPECT_EQ(live.calls, (std::vector<std::string>{"Aim Arm", "SetCount 12", "Say go"}));
}

TEST_F(SceneTest, BuildsNothingAliveUntilActivated) {
  std::unique_ptr<engine::Scene> scene =
      LoadText(R"({"objects": [{"id": 1, "name": "Sleeper", "components": [{"type": "Waker"}]}]})");
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(Waker::woken.empty());
  // Ownership of the scene passes to the world here, and only now do its components wake. That
  // lets a scene be read ahead of time, or thrown away, without any of its code having run.
  world.ActivateScene(std::move(scene));
  EXPECT_EQ(Waker::woken, (std::vector<std::string>{"Sleeper"}));
}

TEST_F(SceneTest, ExpandsTemplateInstancesWithTheirOverrides) {
  std::unique_ptr<engine::Scene> scene =
      engine::SceneReader::LoadFile(world, "Courtyard", FixturesFolder() + "/scenes/Courtyard.json");
  ASSERT_NE(scene, nullptr) << ::testing::PrintToString(Warnings());
  Object* board = Named(*scene, "Board");
  Object* a = Named(*scene, "GuardA");
  Object* b = Named(*scene, "GuardB");
  ASSERT_TRUE(board && a && b);
  // The instance's root hangs under the parent its scene entry names, and its position counts from
  // there.
  EXPECT_EQ(a->Parent(), board);
  EXPECT_EQ(a->Tag(), "Enemy");
  EXPECT_EQ(a->GetTransform().LocalPosition(), (Vector3{2, 0, 4}));
  EXPECT_EQ(b->GetTransform().LocalRotation(), Quaternion::Euler(0, 90, 0));
  // The link component records which template file an instance came from, under the name used in
  // the scene.
  ASSERT_NE(a->GetComponent<engine::TemplateLink>(), nullptr);
  EXPECT_EQ(a->GetComponent<engine::TemplateLink>()->templateName, "Guard");

  // Each instance's inner references point into that instance.
  Object* bodyA = a->Child(0);
  Object* bodyB = b->Child(0);
  const Probe& probeA = *a->GetComponent<Probe>();
  EXPECT_EQ(probeA.label, "guard");
  EXPECT_EQ(probeA.speed, 2.0f);
  // These references are written once in the template file by its own ids, and have to be resolved
  // again for each instance. Sharing one result would make GuardB point into GuardA.
  EXPECT_EQ(probeA.target.Get(), bodyA);
  EXPECT_EQ(probeA.pivot.Get(), &bodyA->Child(0)->GetTransform());
  EXPECT_EQ(probeA.marker.Get(), bodyA->GetComponent<Marker>());
  EXPECT_EQ(b->GetComponent<Probe>()->marker.Get(), bodyB->GetComponent<Marker>());

  // Overrides win over the template; their references name scene objects.
  const Probe& probeB = *b->GetComponent<Probe>();
  EXPECT_EQ(probeB.label, "captain");
  // The same field pointed at the guard's own body in GuardA. In an override the ids are those of
  // the scene, so here it can lead to the board outside the instance.
  EXPECT_EQ(probeB.target.Get(), board);
  EXPECT_FALSE(bodyB->Child(0)->ActiveSelf());
  // An override touches only the instance it is written for: switching off the inner object of
  // GuardB leaves that of GuardA active.
  EXPECT_TRUE(bodyA->Child(0)->ActiveSelf());

  // The scene reaches inside instances by path.
  const Probe& boardProbe = *board->GetComponent<Probe>();
  EXPECT_EQ(boardProbe.target.Get(), b);
  ASSERT_EQ(boardProbe.markers.size(), 2u);
  EXPECT_EQ(boardProbe.markers[0].Get(), bodyA->GetComponent<Marker>());
  EXPECT_EQ(boardProbe.markers[1].Get(), bodyB->GetComponent<Marker>());
}

TEST_F(SceneTest, NestsInstancesAndSharesTemplateFilesThatFieldsName) {
  std::unique_ptr<engine::Scene> scene =
      engine::SceneReader::LoadFile(world, "Rooftop", FixturesFolder() + "/scenes/Rooftop.json");
  ASSERT_NE(scene, nullptr) << ::testing::PrintToString(Warnings());
  Object* post = Named(*scene, "Post");
  Object* sentry = Named(*scene, "Sentry");
  ASSERT_TRUE(post && sentry);
  EXPECT_EQ(sentry->Parent(), post);
  EXPECT_EQ(sentry->GetTransform().LocalPosition(), (Vector3{2, 0, 0}));
  // The template's own value is 7. The sentry, an instance nested in the post, shows 9, while the
  // separate instance "Watch" keeps 7, so the change made for one does not reach the template or
  // the other.
  EXPECT_EQ(sentry->Child(0)->GetComponent<Marker>()->value, 9);
  EXPECT_EQ(Named(*scene, "Watch")->Child(0)->GetComponent<Marker>()->value, 7);

  const Probe& probe = *post->GetComponent<Probe>();
  EXPECT_EQ(probe.target.Get(), sentry->Child(0));
  // A field that names a template file gets a template object held by the scene, not an instance
  // placed in it. FindTemplate gives the same object under the file's name, so other code can
  // reach the one the field uses.
  Object* shared = probe.spawn.Get();
  ASSERT_NE(shared, nullptr);
  EXPECT_TRUE(shared->IsTemplate());
  EXPECT_EQ(shared, scene->FindTemplate("Guard"));
  EXPECT_TRUE(shared->GetComponent<engine::TemplateLink>()->isSharedTemplate);
}

TEST_F(SceneTest, CopiesOfLoadedTemplatesPointIntoThemselves) {
  // The scene has to be active before the copy is made, as the template is looked up in the
  // world's active scene.
  world.ActivateScene(
      engine::SceneReader::LoadFile(world, "Rooftop", FixturesFolder() + "/scenes/Rooftop.json"));
  Object* shared = world.ActiveScene().FindTemplate("Guard");
  ASSERT_NE(shared, nullptr);
  Object* copy = world.Instantiate(*shared, Vector3{4, 0, 0}, Quaternion::Identity());
  ASSERT_NE(copy, nullptr);
  Object* body = copy->Child(0);
  Probe& probe = *copy->GetComponent<Probe>();
  // References into the copied tree are turned to the matching object of the copy. Left alone,
  // they would point back to the shared template, and a copy would act on it.
  EXPECT_EQ(probe.target.Get(), body);
  EXPECT_EQ(probe.pivot.Get(), &body->Child(0)->GetTransform());
  EXPECT_EQ(probe.marker.Get(), body->GetComponent<Marker>());
  // The event's binding has to follow the copy in the same way: after the call the copy's marker
  // holds 12 and the shared one still 7. If the target still were the template, the two numbers
  // would be the other way round.
  probe.changed.Invoke();
  EXPECT_EQ(body->GetComponent<Marker>()->value, 12);
  EXPECT_EQ(shared->Child(0)->GetComponent<Marker>()->value, 7);
  // A copy of a template file is an instance of it, not the scene's shared template.
  EXPECT_EQ(copy->GetComponent<engine::TemplateLink>()->templateName, "Guard");
  EXPECT_FALSE(copy->GetComponent<engine::TemplateLink>()->isSharedTemplate);

  // This replaces the Rooftop scene that held the first template, so none of the pointers taken
  // above is used after this point.
  world.ActivateScene(
      engine::SceneReader::LoadFile(world, "Courtyard", FixturesFolder() + "/scenes/Courtyard.json"));
  Object* link = world.ActiveScene().FindTemplate("Link");
  ASSERT_NE(link, nullptr);
  // This template is looked up by name in a second scene, and its child's uneven scale shows that
  // the inner transforms are copied along with the references.
  Object* linkCopy = world.Instantiate(*link);
  EXPECT_EQ(linkCopy->GetComponent<Probe>()->target.Get(), linkCopy->Child(0));
  EXPECT_EQ(linkCopy->Child(0)->GetTransform().LocalScale(), (Vector3{1, 0.1f, 2}));
}

struct BadFile {
  const char* what;
  std::string text;
  std::string warning;  // after "Cannot load bad.json: "; {T} stands for the templates folder
};

TEST_F(SceneTest, BadFileFailsWithOneNamedWarningAndLeavesTheRunningScene) {
  // A small scene of one root object runs throughout, so any object a refused file left behind
  // would change the count checked in the loop.
  world.ActivateScene(LoadText(R"({"objects": [{"id": 1, "name": "Running"}]})"));
  engine::Scene* running = &world.ActiveScene();

  // Stops right after "fields": so that a case adds the fields object and then closes the
  // component, the list, the object and the file. For {"sped": 1} the rest is }]}]}. The object
  // always has id 1, which is how some cases refer to itself.
  const std::string guard = R"({"id": 1, "name": "Guard", "components": [{"type": "Probe", "fields": )";
  const BadFile cases[] = {
      {"syntax error", "{\"objects\": [\n  {\"id\": 1,}\n]}",
       "line 2, column 12: syntax error while parsing object key - unexpected '}'; expected string literal"},
      {"not an object", "[1, 2]", "a scene file is an object with \"objects\" and \"templates\" lists"},
      {"unknown key", R"({"objects": [{"id": 1, "name": "Guard", "colour": 3}]})",
       "object 1 \"Guard\": unknown key \"colour\""},
      {"missing id", R"({"objects": [{"name": "Guard"}]})",
       "item 0 of \"objects\": expected a whole-number \"id\""},
      {"unknown component type",
       R"({"objects": [{"id": 1, "name": "Guard", "components": [{"type": "Ghost"}]}]})",
       "object 1 \"Guard\", component Ghost: no component type of that name"},
      {"unknown field", R"({"objects": [)" + guard + R"({"sped": 1}}]}]})",
       "object 1 \"Guard\", component Probe, field \"sped\": no such field"},
      {"wrong value type", R"({"objects": [)" + guard + R"({"speed": "fast"}}]}]})",
       "object 1 \"Guard\", component Probe, field \"speed\": expected a number"},
      {"float out of range", R"({"objects": [)" + guard + R"({"offset": [0, 1e39, 0]}}]}]})",
       "object 1 \"Guard\", component Probe, field \"offset\": the number 1e+39 is beyond the range of a "
       "float"},
      {"wrong list item", R"({"objects": [)" + guard + R"({"numbers": [1, "two"]}}]}]})",
       "object 1 \"Guard\", component Probe, field \"numbers\": item 1: expected a whole number"},
      {"dangling reference", R"({"objects": [)" + guard + R"({"target": {"object": 99}}}]}]})",
       "object 1 \"Guard\", component Probe, field \"target\": no object with id 99"},
      {"reference to a missing component",
       R"({"objects": [)" + guard + R"({"marker": {"object": 1, "component": "Marker"}}}]}]})",
       "object 1 \"Guard\", component Probe, field \"marker\": object 1 \"Guard\" has no component Marker"},
      {"reference to a component of another type",
       R"({"objects": [)" + guard + R"({"marker": {"object": 1, "component": "Probe"}}}]}]})",
       "object 1 \"Guard\", component Probe, field \"marker\": Probe is not a Marker"},
      {"missing in-file template", R"({"objects": [)" + guard + R"({"spawn": {"template": "Nothing"}}}]}]})",
       "object 1 \"Guard\", component Probe, field \"spawn\": no template file {T}/Nothing.json"},
      {"unknown operation",
       R"({"objects": [)" + guard +
           R"({"changed": [{"target": {"object": 1, "component": "Probe"}, "operation": "Pnig"}]}}]}]})",
       "object 1 \"Guard\", component Probe, field \"changed\": binding 0: Probe has no operation \"Pnig\""},
      {"argument the operation cannot take",
       R"({"objects": [)" + guard +
           R"({"changed": [{"target": {"object": 1, "component": "Probe"}, "operation": "SetCount", "argument": "x"}]}}]}]})",
       "object 1 \"Guard\", component Probe, field \"changed\": binding 0: Probe.SetCount takes int, not the "
       "argument given"},
      {"dangling parent", R"({"objects": [{"id": 1, "name": "Arm", "parent": 7}]})",
       "object 1 \"Arm\": no parent with id 7"},
      {"parent cycle",
       R"({"objects": [{"id": 3, "name": "Root"}, {"id": 1, "name": "A", "parent": 2}, {"id": 2, "name": "B", "parent": 1}]})",
       "object 1 \"A\": its parents form a cycle (1 -> 2 -> 1)"},
      {"own parent", R"({"objects": [{"id": 4, "name": "Self", "parent": 4}]})",
       "object 4 \"Self\": its parents form a cycle (4 -> 4)"},
      {"duplicate id", R"({"objects": [{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})",
       "object 1 \"B\": id 1 is already used by object 1 \"A\""},
      {"template object under a scene object",
       R"({"objects": [{"id": 1, "name": "A"}], "templates": [{"id": 2, "name": "T", "parent": 1}]})",
       "object 2 \"T\": parent 1 is not a template object"},
      {"missing template file", R"({"objects": [{"id": 4, "instance": "Ghost"}]})",
       "object 4 \"Ghost\": no template file {T}/Ghost.json"},
      {"template name with a path", R"({"objects": [{"id": 4, "instance": "../scenes/Courtyard"}]})",
       "object 4 \"../scenes/Courtyard\": \"../scenes/Courtyard\" is not a template name"},
      {"template name two folders deep", R"({"objects": [{"id": 4, "instance": "menu/rows/Deep"}]})",
       "object 4 \"menu/rows/Deep\": \"menu/rows/Deep\" is not a template name"},
      {"template folder that leaves the templates", R"({"objects": [{"id": 4, "instance": "menu/..x"}]})",
       "object 4 \"menu/..x\": \"menu/..x\" is not a template name"},
      {"fault inside a template file", R"({"objects": [{"id": 4, "name": "Bad", "instance": "BadGuard"}]})",
       "object 4 \"Bad\": template BadGuard ({T}/BadGuard.json): object 2 \"Body\", component Probe, field "
       "\"speed\": "
       "expected a number"},
      {"template that includes itself", R"({"objects": [{"id": 4, "instance": "Loop"}]})",
       "object 4 \"Loop\": template Loop ({T}/Loop.json): object 2 \"Loop\": template Loop includes itself "
       "(Loop > Loop)"},
      {"override of a missing object",
       R"({"objects": [{"id": 4, "instance": "Guard", "overrides": [{"object": "Arm", "component": "Marker", "field": "value", "value": 1}]}]})",
       "object 4 \"Guard\", override 0 (\"Arm\"): no object at that path in the instance"},
      {"override of an unknown field",
       R"({"objects": [{"id": 4, "instance": "Guard", "overrides": [{"object": "Body", "component": "Marker", "field": "size", "value": 1}]}]})",
       "object 4 \"Guard\", override 0 (\"Body\"), component Marker, field \"size\": no such field"},
      {"override of the wrong value type",
       R"({"objects": [{"id": 4, "instance": "Guard", "overrides": [{"object": "Body", "component": "Marker", "field": "value", "value": true}]}]})",
       "object 4 \"Guard\", override 0 (\"Body\"), component Marker, field \"value\": expected a whole "
       "number"},
  };
  // Asked for at run time because the folder depends on where the tests run, so the table can only
  // hold a mark for it.
  const std::string templatesFolder = engine::DataPaths::TemplatesFolder();
  for (const BadFile& bad : cases) {
    SCOPED_TRACE(bad.what);
    engine::Log::Clear();
    std::string expected = "Cannot load bad.json: " + bad.warning;
    // Replaces the first mark only, which is enough as no warning in the table holds more than
    // one. Most cases have none and go through unchanged.
    const size_t marker = expected.find("{T}");
    if (marker != std::string::npos) expected.replace(marker, 3, templatesFolder);
    EXPECT_EQ(LoadText(bad.text, "bad.json"), nullptr);
    // The whole list is compared, so a second warning about the same file fails the case just as a
    // wrong text does.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{expected}));
    EXPECT_EQ(&world.ActiveScene(), running);
    // Checked with ASSERT because the next check takes the first root object, which an empty scene
    // would not have.
    ASSERT_EQ(world.ActiveScene().RootObjects().size(), 1u);
    EXPECT_EQ(world.ActiveScene().RootObjects()[0]->Name(), "Running");
  }
}

// A chain of parents `levels` long, the first object a root, each next one the child of the last,
// with an optional instance of a template file under the deepest.
std::string ParentChain(int levels, const char* instance = nullptr) {
  std::string objects = R"({"id": 1, "name": "Link"})";
  // Ids follow depth: the object with id 5 is 5 levels down. A warning that names object 257
  // therefore also says how deep the reader got.
  for (int id = 2; id <= levels; ++id) {
    objects += R"(, {"id": )" + std::to_string(id) + R"(, "name": "Link", "parent": )" + std::to_string(id - 1) + "}";
  }
  if (instance != nullptr) {
    // Id 0 is free because the chain counts from 1. ParentChain(2, "Guard") gives objects 1 and 2
    // and an instance whose parent is 2, so the root of the instance is on level 3.
    objects += R"(, {"id": 0, "instance": ")" + std::string(instance) + R"(", "parent": )" + std::to_string(levels) + "}";
  }
  return R"({"objects": [)" + objects + "]}";
}

// Objects nest at most 256 levels: a deeper chain (in the file or through a template file) is
// refused with one warning before any object is built, so nothing recurses that deep.
TEST_F(SceneTest, AChainOfParentsPastTheNestingLimitIsRefusedWithOneWarning) {
  struct Case {
    std::string text;
    std::string warning;
  };
  // The chains of 20000 and 257 give the same warning, since the first object past the limit is
  // named and not the deepest. In the third case the guard's three nested objects take levels 255,
  // 256 and 257, so the limit counts on from the scene into the template file, and the file's
  // innermost object, "Eye", is the one refused.
  const Case cases[] = {
      {ParentChain(20000), "object 257 \"Link\": nests 257 levels deep; objects nest at most 256 levels"},
      {ParentChain(257), "object 257 \"Link\": nests 257 levels deep; objects nest at most 256 levels"},
      {ParentChain(254, "Guard"), "object 0 \"Guard\": template Guard (" + engine::DataPaths::TemplatesFolder() +
                                      "/Guard.json): object 3 \"Eye\": nests 257 levels deep; objects nest at most "
                                      "256 levels"},
  };
  for (const Case& c : cases) {
    engine::Log::Clear();
    EXPECT_EQ(LoadText(c.text, "deep.json"), nullptr);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Cannot load deep.json: " + c.warning}));
  }

  // The deepest chain allowed loads, comes alive, plays a frame and goes again.
  engine::Log::Clear();
  // One level less than the refused case: 253 in the chain and three in the guard make exactly
  // 256.
  std::unique_ptr<engine::Scene> deepest = LoadText(ParentChain(253, "Guard"), "deep.json");
  ASSERT_NE(deepest, nullptr);
  world.ActivateScene(std::move(deepest));
  world.Step(1.0f / 60.0f);
  const engine::Object* eye = world.Find("Eye");
  ASSERT_NE(eye, nullptr);
  int levels = 0;
  // Climbs from the innermost object to the root and counts both ends, so the result is the depth
  // itself and not the number of steps between them.
  for (const engine::Object* at = eye; at != nullptr; at = at->Parent()) ++levels;
  EXPECT_EQ(levels, 256);
  // Destroying the root takes the whole chain with it, so the tear-down is tried at full depth as
  // well. The step after it gives the world a frame in which to carry that out.
  world.Destroy(*world.ActiveScene().RootObjects().front());
  world.Step(1.0f / 60.0f);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(SceneTest, UnreadableFileFailsWithOneWarning) {
  const std::string path = FixturesFolder() + "/scenes/Absent.json";
  EXPECT_EQ(engine::SceneReader::LoadFile(world, "Absent", path), nullptr);
  // The warning names the path and not the scene name that was passed along, and a file that
  // cannot be opened gives null like one with bad contents, so callers have a single failure to
  // handle.
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Cannot load " + path + ": cannot read the file"}));
}

}  // namespace
}  // namespace scenetest
