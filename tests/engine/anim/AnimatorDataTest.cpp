// The animator as scene data sees it: controllers loaded by path from the data folder (and bad
// files refused with one line), its registered fields and bindable operations, and its copies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AnimFixtures.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/core/Event.h"

namespace animtest {
namespace {

using engine::Animator;
using engine::AnimatorControllerCache;

// No state names a clip, so tests on this controller look only at which state is current. Shut is
// listed first and is where play starts. Each trigger leads one way only: Open moves Shut to
// Opened, Close moves Opened back to Shut.
constexpr const char* kDoor = R"({
  "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
  "layers": [{"states": [{"name": "Shut"}, {"name": "Opened"}],
    "transitions": [{"from": "Shut", "to": "Opened", "conditions": [{"parameter": "Open"}]},
                    {"from": "Opened", "to": "Shut", "conditions": [{"parameter": "Close"}]}]}]})";

// A fresh folder for the test's data files: under SIDESTEP_TEST_TMP when set, else under /tmp.
std::filesystem::path MakeDataFolder() {
  const char* base = std::getenv("SIDESTEP_TEST_TMP");
  // A variable that is set but empty counts as unset, otherwise the folder would be made relative
  // to the working directory.
  std::filesystem::path root = base != nullptr && *base != '\0' ? base : std::filesystem::temp_directory_path();
  std::string pattern = (root / "anim-data-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the same
  // string then holds the real folder name.
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder under " << root;
  return pattern;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  // Tests may name files in subfolders such as "anims/door.json". Making the parents first lets
  // the stream open, and a folder that already exists is no error.
  std::filesystem::create_directories(path.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before an
  // animator can read the file.
  std::ofstream(path) << text;
}

// References in these tests are never resolved.
class NoReferences : public engine::FieldReader {
 public:
  bool ReadObject(const engine::Value&, engine::Object*&, std::string& error) override {
    // The comma operator sets the message first and then yields false, so a field that asks for a
    // reference fails with a reason.
    return error = "no objects", false;
  }
  bool ReadComponent(const engine::Value&, const engine::TypeInfo&, engine::Component*&, std::string& error) override {
    return error = "no components", false;
  }
  bool ReadTemplate(const engine::Value&, engine::Object*&, std::string& error) override {
    return error = "no templates", false;
  }
};

// Gives each test its own data folder and an empty controller cache. The cache is a single shared
// instance that outlives a test, and several tests use the same relative path "door.json", so a
// kept entry could hand one test the controller of another.
class AnimatorDataTest : public AnimatorFixture {
 protected:
  void SetUp() override {
    AnimatorFixture::SetUp();
    dataFolder = MakeDataFolder();
    AnimatorControllerCache::Instance().Clear();
    AnimatorControllerCache::Instance().SetDataFolder(dataFolder.string());
  }
  void TearDown() override {
    AnimatorControllerCache::Instance().Clear();
    std::filesystem::remove_all(dataFolder);
  }

  // Sets only the path field, as loaded scene data would, and leaves finding the file to the
  // animator. The file may thus be written before or after this call, as long as it exists when
  // the animator first looks for it.
  Animator& MakeWithPath(const std::string& path, const char* name = "Door") {
    Animator& animator = *world.CreateObject(name).AddComponent<Animator>();
    animator.controller.path = path;
    return animator;
  }

  std::filesystem::path dataFolder;
};

TEST_F(AnimatorDataTest, AControllerFileLoadsOnceAndIsSharedByItsAnimators) {
  WriteFile(dataFolder / "anims" / "door.json", kDoor);
  Animator& first = MakeWithPath("anims/door.json");
  Animator& second = MakeWithPath("anims/door.json", "Door2");
  // Only the first animator gets the trigger, so the differing states below show that play is kept
  // per animator, while the equal pointers show that the controller itself is shared.
  first.SetTrigger("Open");
  Frames(1);
  EXPECT_EQ(first.GetCurrentStateName(), "Opened");
  EXPECT_EQ(second.GetCurrentStateName(), "Shut");
  ASSERT_NE(first.Controller(), nullptr);
  EXPECT_EQ(first.Controller(), second.Controller());
  EXPECT_TRUE(Warnings().empty());

  // A controller set in code goes first; taking it away goes back to the file.
  first.SetController(MakeController(R"({"layers": [{"states": [{"name": "Coded"}]}]})"));
  // No frame runs between the call and this check: SetController has to take effect at once.
  EXPECT_EQ(first.GetCurrentStateName(), "Coded");
  first.SetController(nullptr);
  // The result is Shut and not Opened, because returning to the file's controller starts it afresh
  // instead of resuming where it was left.
  EXPECT_EQ(first.GetCurrentStateName(), "Shut");
}

TEST_F(AnimatorDataTest, AControllerPathChangedLaterIsTakenUpOnTheNextFrame) {
  WriteFile(dataFolder / "door.json", kDoor);
  Animator& animator = MakeWithPath("");
  Frames(1);
  EXPECT_EQ(animator.Controller(), nullptr);
  // The path is a plain field with no setter to react to the change, so the animator has to notice
  // the new value itself during a frame.
  animator.controller.path = "door.json";
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(), "Shut");
}

TEST_F(AnimatorDataTest, ABadControllerFileLogsOneLineAndTheAnimatorStaysStill) {
  WriteFile(dataFolder / "broken.json", "{\"layers\": [");
  WriteFile(dataFolder / "wrong.json", R"({"layers": [{"states": [{"name": "A", "clip": "Nope"}]}]})");
  WriteFile(dataFolder / "short.json",
            R"({"clips": {"Spin": {"length": 0, "loop": true}}, "layers": [{"states": [{"name": "A", "clip": "Spin"}]}]})");
  WriteFile(dataFolder / "still.json", R"({"layers": [{"states": [{"name": "A", "speed": 0}]}]})");
  WriteFile(dataFolder / "typo.json",
            R"({"clips": {"Walk": {"l7ngth": 2}}, "layers": [{"states": [{"name": "A", "clip": "Walk"}]}]})");
  // This file is a valid controller and does exist, so the "../outside.json" case can fail only
  // because of where its path leads.
  WriteFile(dataFolder.parent_path() / "outside.json", kDoor);
  const std::string folder = dataFolder.string();
  struct Case {
    std::string path;
    std::string line;
  };
  const Case cases[] = {
      {"missing.json", "Animator controller \"missing.json\" not found in " + folder + "; no animation plays"},
      {"broken.json", "Animator controller \"broken.json\" not loaded: not valid JSON; no animation plays"},
      {"wrong.json", "Animator controller \"wrong.json\" not loaded: layers[0]: states[0]: \"clip\" \"Nope\" names no "
                     "clip of the controller; no animation plays"},
      {"short.json", "Animator controller \"short.json\" not loaded: clips.Spin: \"length\" must be above 0; no "
                     "animation plays"},
      {"still.json", "Animator controller \"still.json\" not loaded: layers[0]: states[0]: \"speed\" must be above 0; "
                     "no animation plays"},
      {"typo.json", "Animator controller \"typo.json\" not loaded: clips.Walk: unknown key \"l7ngth\"; no animation "
                    "plays"},
      {"../outside.json",
       "Animator controller \"../outside.json\" refused: not a path inside the data folder; no animation plays"},
      {"/etc/passwd", "Animator controller \"/etc/passwd\" refused: not a path inside the data folder; no animation plays"},
  };
  for (const Case& c : cases) {
    // Animators of earlier cases stay in the world and keep being stepped, sixteen of them by the
    // last case. With the log cleared here, a repeated warning from an old path would show up as
    // an extra line.
    engine::Log::Clear();
    Animator& first = MakeWithPath(c.path);
    Animator& second = MakeWithPath(c.path);
    // Two animators over three frames give six chances to warn, yet one line is expected, so a
    // failed load must be remembered per path too.
    Frames(3);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{c.line})) << "the second animator on the path adds nothing";
    EXPECT_EQ(first.Controller(), nullptr);
    // Without a controller the queries still answer: a null controller, an empty state name and no
    // trigger set.
    EXPECT_EQ(second.GetCurrentStateName(), "");
    EXPECT_FALSE(first.IsTriggerSet("Open"));
  }
}

TEST_F(AnimatorDataTest, TheAnimatorRegistersItsFieldsAndBindableOperations) {
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("Animator");
  ASSERT_NE(type, nullptr);
  std::vector<std::string> fields;
  for (const engine::FieldInfo* field : type->AllFields()) fields.push_back(field->name);
  // The comparison covers order as well as names, so registering another field, or moving one, has
  // to be matched here.
  EXPECT_EQ(fields, (std::vector<std::string>{"controller", "speed"}));
  EXPECT_EQ(type->FindField("controller")->type, engine::FieldType::AssetRef);
  EXPECT_EQ(type->FindField("speed")->type, engine::FieldType::Float);
  EXPECT_EQ(type->FindField("speed")->defaultValue, engine::Value(1.0f));
  for (const char* operation : {"SetTrigger", "ResetTrigger", "Play"}) {
    ASSERT_NE(type->FindOperation(operation), nullptr) << operation;
    EXPECT_EQ(type->FindOperation(operation)->argument, engine::ArgumentKind::String) << operation;
  }

  WriteFile(dataFolder / "door.json", kDoor);
  Animator& animator = MakeWithPath("");
  NoReferences reader;
  std::string error;
  // Values go through the registered readers, not straight into the members. The reader passed in
  // refuses every reference, so success shows that neither field needs one resolved.
  ASSERT_TRUE(type->FindField("controller")->read(animator, engine::Value("door.json"), reader, error)) << error;
  ASSERT_TRUE(type->FindField("speed")->read(animator, engine::Value(0.5), reader, error)) << error;
  EXPECT_EQ(animator.controller.path, "door.json");
  EXPECT_FLOAT_EQ(animator.speed, 0.5f);
}

TEST_F(AnimatorDataTest, SceneEventsReachTheAnimatorThroughItsOperations) {
  WriteFile(dataFolder / "door.json", kDoor);
  Animator& animator = MakeWithPath("door.json");
  engine::Event opened;
  opened.AddBinding({engine::Ref<engine::Component>(&animator), "SetTrigger", std::string("Open"), false});
  engine::Event reset;
  reset.AddBinding({engine::Ref<engine::Component>(&animator), "ResetTrigger", std::string("Close"), false});
  engine::Event jump;
  jump.AddBinding({engine::Ref<engine::Component>(&animator), "Play", std::string("Shut"), false});

  opened.Invoke();
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(), "Opened");
  // Close is set and then reset before a frame runs. Had the reset not arrived, the next frame
  // would take the transition back to Shut.
  animator.SetTrigger("Close");
  reset.Invoke();
  Frames(1);
  EXPECT_EQ(animator.GetCurrentStateName(), "Opened");
  jump.Invoke();
  // Play jumps at once, without a frame and without needing a transition.
  EXPECT_EQ(animator.GetCurrentStateName(), "Shut");
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(AnimatorDataTest, ACopyOfAnAnimatedObjectPlaysTheSameFileOnItsOwn) {
  WriteFile(dataFolder / "door.json", kDoor);
  Animator& original = MakeWithPath("door.json");
  original.speed = 0.25f;
  // The trigger is still pending when the copy is made, since no frame has used it up. The
  // original then opens and the copy stays shut.
  original.SetTrigger("Open");
  engine::Object* copy = world.Instantiate(original.GetObject());
  ASSERT_NE(copy, nullptr);
  Animator& copied = *copy->GetComponent<Animator>();
  EXPECT_EQ(copied.controller.path, "door.json");
  EXPECT_FLOAT_EQ(copied.speed, 0.25f);
  Frames(1);
  EXPECT_EQ(original.GetCurrentStateName(), "Opened");
  EXPECT_EQ(copied.GetCurrentStateName(), "Shut") << "parameters are not fields: the copy starts afresh";
}

}  // namespace
}  // namespace animtest
