// The scene manager: the catalog and its name checks, loads at once and over frames with held-back
// activation, persistent objects through loads, and the loader facade with its progress listener.
#include <gtest/gtest.h>

#include "engine/platform/HeadlessHost.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scenetest {
namespace {

using engine::Object;
using engine::SceneLoadOperation;
using engine::SceneManager;

// Loads the scene named in `next` from its first per-frame hook, then writes to itself: the
// scene it belongs to must not vanish under it.
class Switcher : public engine::Component {
 public:
  // Static because the component is built from scene text by its registered type name, so the test
  // has no instance to set up before the first frame. It must be set before that frame runs.
  static inline std::string next;
  int updates = 0;

 protected:
  void OnUpdate() override {
    // The count goes up before the load is asked for, so the request is made once however many
    // updates follow. Called from inside a frame, LoadScene leaves the switch to the end of that
    // frame, which is why the next statement may still use this object.
    if (updates++ == 0) GetWorld().FindModule<SceneManager>()->LoadScene(next);
    GetObject().SetName("Switched");
  }
};

class ManagerTest : public SceneTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first; the type has to be registered before any scene text that
    // names "Switcher" is read, as the reader looks components up by that name.
    SceneTest::SetUp();
    engine::TypeRegistry::Instance().Register<Switcher>("Switcher");
    manager = &world.InstallModule<SceneManager>();
  }

  SceneManager* manager = nullptr;  // owned by the world
  // Bound to the world of the base class, which is constructed before this member. The tests move
  // time on only through RunFrames, so a load over frames stands still between those calls.
  engine::HeadlessHost host{world};
};

TEST_F(ManagerTest, ListsTheShippedScenesOfEveryFolder) {
  // The second folder holds one new scene, one name the shipped folder has too, and one file that
  // is no scene, so merging, precedence and filtering are all checked with one catalog.
  TempFolder extra;
  ASSERT_TRUE(engine::DataPaths::WriteText(extra.Path() + "/1_0.json", R"({"objects": []})"));
  ASSERT_TRUE(engine::DataPaths::WriteText(extra.Path() + "/Courtyard.json", R"({"objects": []})"));
  ASSERT_TRUE(engine::DataPaths::WriteText(extra.Path() + "/notes.txt", "not a scene"));
  // A world of its own keeps the fixture's manager, which was installed with default settings, out
  // of this check.
  engine::World other;
  SceneManager& both = other.InstallModule<SceneManager>(
      engine::SceneManagerSettings{{engine::DataPaths::ScenesFolder(), extra.Path()}});
  EXPECT_EQ(other.FindModule<SceneManager>(), &both);
  // The names come sorted across both folders, with "1_0" ahead of the letters. Courtyard is
  // listed once though both folders hold it, and notes.txt is left out.
  EXPECT_EQ(
      both.SceneNames(),
      (std::vector<std::string>{"1_0", "BoardFixture", "Broken", "CameraDoors", "Courtyard", "GuardPost",
                                "InterceptorField", "PatrolRoute", "Rooftop", "SniperLine", "SpinnerCross"}));
  // For a name found twice the folder given first wins, and silently: the test ends with no
  // warnings. Swapping the folders in the settings would therefore change which Courtyard is
  // loaded.
  EXPECT_EQ(both.SceneFile("Courtyard"), engine::DataPaths::ScenesFolder() + "/Courtyard.json");
  EXPECT_EQ(both.SceneFile("1_0"), extra.Path() + "/1_0.json");
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(ManagerTest, RefusesNamesOfNoShippedSceneWithOneWarning) {
  ASSERT_TRUE(manager->LoadScene("Courtyard"));
  // Kept as an address, so the check in the loop notices even a reload of the same scene, which a
  // comparison of names would miss.
  engine::Scene* running = &world.ActiveScene();
  const std::pair<std::string, std::string> cases[] = {
      {"", "Cannot load scene \"\": a scene name is never empty"},
      {"../scenes/Courtyard",
       "Cannot load scene \"../scenes/Courtyard\": a scene name holds no \"/\", \"\\\" or \"..\""},
      {"scenes/Courtyard",
       "Cannot load scene \"scenes/Courtyard\": a scene name holds no \"/\", \"\\\" or \"..\""},
      {"scenes\\Courtyard",
       "Cannot load scene \"scenes\\Courtyard\": a scene name holds no \"/\", \"\\\" or \"..\""},
      {"Nowhere", "Cannot load scene \"Nowhere\": no shipped scene has that name"},
  };
  for (const auto& [name, warning] : cases) {
    SCOPED_TRACE(name);
    engine::Log::Clear();
    EXPECT_FALSE(manager->LoadScene(name));
    EXPECT_EQ(Warnings(), (std::vector<std::string>{warning}));
    engine::Log::Clear();
    // A refused name still gives an operation and not null, already done and failed, so a caller
    // can treat it like any other load. The log is cleared before this call so that the warning
    // counted is its own.
    const std::shared_ptr<SceneLoadOperation> operation = manager->LoadSceneAsync(name);
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->Failed());
    EXPECT_EQ(Warnings(), (std::vector<std::string>{warning}));
    // A good load takes five frames here, so six are enough to show that nothing was queued behind
    // the refusal.
    host.RunFrames(6);
    EXPECT_EQ(&world.ActiveScene(), running);
  }
  EXPECT_EQ(manager->ActiveSceneName(), "Courtyard");
}

TEST_F(ManagerTest, LoadsAtOnceAndKeepsPersistentObjects) {
  Object& music = world.CreateObject("Music");
  // Without this mark the object would go with the old scene, as "Old" does below. The same
  // address is expected after the load, so the object is carried over and not rebuilt.
  world.KeepAcrossLoads(music);
  Object& old = world.CreateObject("Old");
  engine::Ref<Object> oldRef(&old);

  // Before the first load the world already has an active scene, with an empty name. That makes
  // the empty string a usable sign that no named scene is running.
  EXPECT_EQ(manager->ActiveSceneName(), "");
  ASSERT_TRUE(manager->LoadScene("Courtyard"));
  EXPECT_EQ(manager->ActiveSceneName(), "Courtyard");
  EXPECT_EQ(Waker::woken, (std::vector<std::string>{"Board"}));
  // The reference empties itself when its object is destroyed, so it can be asked after the load,
  // where the plain reference "old" must no longer be touched.
  EXPECT_TRUE(oldRef.IsNone());
  EXPECT_EQ(world.Find("Music"), &music);
  EXPECT_NE(world.Find("GuardB"), nullptr);

  // A bad file leaves the running scene as it was.
  EXPECT_FALSE(manager->LoadScene("Broken"));
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Cannot load " + manager->SceneFile("Broken") +
                                                  ": object 1 \"Roof\", component Probe, field \"count\": "
                                                  "expected a whole number"}));
  EXPECT_EQ(manager->ActiveSceneName(), "Courtyard");
  EXPECT_NE(world.Find("Board"), nullptr);
}

TEST_F(ManagerTest, ALoadAtOnceDuringAFrameSwitchesAtItsEnd) {
  world.ActivateScene(
      LoadText(R"({"objects": [{"id": 1, "name": "Exit", "components": [{"type": "Switcher"}]}]})"));
  // Set after the scene is activated but before the first frame, which is when the component reads
  // it.
  Switcher::next = "Rooftop";
  host.RunFrames(1);
  EXPECT_EQ(manager->ActiveSceneName(), "Rooftop");
  EXPECT_EQ(Waker::woken, (std::vector<std::string>{"Roof"}));
  EXPECT_EQ(world.Find("Exit"), nullptr);
  // Both names are checked because the component renames its object after asking for the load:
  // "Exit" would be missing even if the object had lived on, and only the absence of "Switched"
  // shows that it went with its scene.
  EXPECT_EQ(world.Find("Switched"), nullptr);
}

// Stands in for the game's loading screen: a persistent object that watches the load each frame
// and lets the scene in once it has been shown for `holdFrames` frames.
class Watcher : public engine::Component {
 public:
  std::shared_ptr<SceneLoadOperation> operation;
  int holdFrames = 0;
  int shownFrames = 0;
  uint64_t allowedFrame = 0;

 protected:
  void OnUpdate() override {
    // Once the scene has been let in, the count and allowedFrame stay as they are, so the test can
    // read the frame of the decision long afterwards.
    if (!operation || operation->allowSceneActivation) return;
    // Counts this frame before comparing: with holdFrames at 20 the first 19 updates return here
    // and the 20th goes on to let the scene in.
    if (++shownFrames < holdFrames) return;
    operation->allowSceneActivation = true;
    allowedFrame = GetTime().FrameCount();
  }
};

TEST_F(ManagerTest, AsyncLoadHoldsBackThenActivatesAtTheEndOfTheFrameAfterItIsAllowed) {
  engine::TypeRegistry::Instance().Register<Watcher>("Watcher");
  Object& screen = world.CreateObject("LoadingScreen");
  world.KeepAcrossLoads(screen);
  Watcher* watcher = screen.AddComponent<Watcher>();
  Object& old = world.CreateObject("Old");
  engine::Ref<Object> oldRef(&old);

  watcher->operation = manager->LoadSceneAsync("Courtyard");
  // Has to be cleared before any frame runs. The flag starts out allowing activation, and the
  // scene would otherwise come in as soon as its work was done.
  watcher->operation->allowSceneActivation = false;
  watcher->holdFrames = 20;
  // The reference stays good because the watcher shares ownership of the operation, and the
  // watcher's object is kept across the load.
  const SceneLoadOperation& operation = *watcher->operation;
  EXPECT_EQ(operation.progress(), 0.0f);

  float lastProgress = 0;
  uint64_t activeFrame = 0;
  // The loop ends at the first frame with the new scene active; the bound of 40 turns a load that
  // never finishes into a failed check and not an endless run.
  for (int frame = 0; frame < 40 && activeFrame == 0; ++frame) {
    host.RunFrames(1);
    const uint64_t now = world.GetTime().FrameCount();
    EXPECT_GE(operation.progress(), lastProgress);
    lastProgress = operation.progress();
    if (manager->ActiveSceneName() == "Courtyard") {
      activeFrame = now;
      EXPECT_TRUE(operation.isDone());
      EXPECT_EQ(operation.progress(), 1.0f);
      EXPECT_FALSE(operation.Failed());
    } else {
      EXPECT_FALSE(operation.isDone());
      EXPECT_LT(operation.progress(), 1.0f);
      EXPECT_TRUE(Waker::woken.empty());
      EXPECT_FALSE(oldRef.IsNone());
    }
    // The work itself takes four frames and reaches 0.9, so by frame 10 the progress has been
    // waiting there for some time. The last tenth stands for the activation alone.
    if (now == 10) {
      EXPECT_FLOAT_EQ(operation.progress(), 0.9f);  // work done, held back
    }
  }
  ASSERT_NE(activeFrame, 0u);
  EXPECT_EQ(watcher->allowedFrame, 20u);
  // The watcher updates once a frame and lets the scene in on frame 20, and the scene is active at
  // the end of frame 21. A loading screen can count on one more frame of its own after it gives
  // the word.
  EXPECT_EQ(activeFrame, watcher->allowedFrame + 1);
  // The objects carry the frame of the activation, not one of the earlier frames in which the file
  // was being worked on.
  EXPECT_EQ(world.Find("Board")->GetComponent<Waker>()->createdFrame, activeFrame);
  EXPECT_TRUE(oldRef.IsNone());
  EXPECT_EQ(world.Find("LoadingScreen"), &screen);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(ManagerTest, AsyncLoadSpreadsItsWorkOverFrames) {
  const std::shared_ptr<SceneLoadOperation> operation = manager->LoadSceneAsync("Rooftop");
  std::vector<float> progress;
  while (!operation->isDone() && progress.size() < 20) {
    host.RunFrames(1);
    progress.push_back(operation->progress());
  }
  // Four steps of work and then the activation, one per frame. Since activation is allowed from
  // the start, 1.0 follows 0.9 directly. The values are compared exactly, so changing the steps of
  // a load means changing this list and the progress texts of the loader test.
  EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.4f, 0.7f, 0.9f, 1.0f}));
  EXPECT_EQ(manager->ActiveSceneName(), "Rooftop");
}

TEST_F(ManagerTest, AsyncLoadOfABadFileEndsFailedWithOneWarning) {
  ASSERT_TRUE(manager->LoadScene("Rooftop"));
  const std::shared_ptr<SceneLoadOperation> operation = manager->LoadSceneAsync("Broken");
  host.RunFrames(8);
  EXPECT_TRUE(operation->isDone());
  EXPECT_TRUE(operation->Failed());
  // A failed load is done but never reports full progress, so a caller has to ask isDone and
  // Failed, and cannot wait for 1.0.
  EXPECT_LT(operation->progress(), 1.0f);
  EXPECT_EQ(Warnings().size(), 1u);
  EXPECT_EQ(manager->ActiveSceneName(), "Rooftop");
}

TEST_F(ManagerTest, ALaterLoadGivesUpAnEarlierOne) {
  const std::shared_ptr<SceneLoadOperation> first = manager->LoadSceneAsync("Courtyard");
  first->allowSceneActivation = false;
  // Six frames finish the first load's work, leaving it with only its activation to come. Even
  // then a new request ends it at once: it is done and failed before another frame runs.
  host.RunFrames(6);
  const std::shared_ptr<SceneLoadOperation> second = manager->LoadSceneAsync("Rooftop");
  EXPECT_TRUE(first->isDone());
  EXPECT_TRUE(first->Failed());
  host.RunFrames(6);
  EXPECT_TRUE(second->isDone());
  EXPECT_FALSE(second->Failed());
  EXPECT_EQ(manager->ActiveSceneName(), "Rooftop");
}

// A scene the page fetches after its first frame: listed at once, loaded once its file has come.
TEST_F(ManagerTest, AnExpectedSceneIsListedAndItsLoadWaitsForItsFile) {
  TempFolder later;
  const std::string file = later.Path() + "/Harbour.json";
  // Only the name and the path are given; nothing exists at that path yet.
  manager->ExpectScene("Harbour", file);
  EXPECT_TRUE(manager->HasScene("Harbour"));
  EXPECT_EQ(manager->ExpectedCount(), 1u);
  // A load at once cannot wait, so it is refused with a "yet" in the warning, while the load over
  // frames below takes the same name and waits.
  EXPECT_FALSE(manager->LoadScene("Harbour"));
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Cannot load scene \"Harbour\" yet: its file is still on its way"}));
  engine::Log::Clear();

  const std::shared_ptr<SceneLoadOperation> operation = manager->LoadSceneAsync("Harbour");
  // Ten frames are twice what a load needs, yet progress stays at zero: waiting for the file does
  // not count as work.
  host.RunFrames(10);
  EXPECT_FALSE(operation->isDone());
  EXPECT_EQ(operation->progress(), 0.0f);
  // The file must be in place before SceneArrived reports it, because that call is what lets the
  // waiting load go on to read it.
  ASSERT_TRUE(engine::DataPaths::WriteText(file, R"({"objects": [{"id": 1, "name": "Quay"}]})"));
  manager->SceneArrived("Harbour", true);
  EXPECT_EQ(manager->ExpectedCount(), 0u);
  host.RunFrames(6);
  EXPECT_TRUE(operation->isDone());
  EXPECT_FALSE(operation->Failed());
  EXPECT_EQ(manager->ActiveSceneName(), "Harbour");
  EXPECT_NE(world.Find("Quay"), nullptr);
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(ManagerTest, AnExpectedSceneThatNeverComesFailsItsLoadAndLeavesTheCatalog) {
  ASSERT_TRUE(manager->LoadScene("Rooftop"));
  manager->ExpectScene("Harbour", "/nowhere/Harbour.json");
  const std::shared_ptr<SceneLoadOperation> operation = manager->LoadSceneAsync("Harbour");
  host.RunFrames(3);
  // The operation fails inside this call, with no frame in between, and the name leaves the
  // catalog together with it.
  manager->SceneArrived("Harbour", false);
  EXPECT_TRUE(operation->isDone());
  EXPECT_TRUE(operation->Failed());
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Cannot load scene \"Harbour\": its file did not come"}));
  EXPECT_FALSE(manager->HasScene("Harbour"));
  EXPECT_EQ(manager->ActiveSceneName(), "Rooftop");
  // A second word about it, or about a name never expected, changes nothing.
  manager->SceneArrived("Harbour", true);
  // Rooftop is in the catalog but was never expected, so word that its file did not come must not
  // remove it.
  manager->SceneArrived("Rooftop", false);
  EXPECT_FALSE(manager->HasScene("Harbour"));
  EXPECT_TRUE(manager->HasScene("Rooftop"));
}

TEST_F(ManagerTest, ExpectingAShippedSceneOrABadNameChangesNothing) {
  const std::string shipped = manager->SceneFile("Courtyard");
  // A scene that is already there keeps its file and is not counted as expected, so it stays
  // loadable at once. This passes without a warning: the single one counted below comes from the
  // bad name.
  manager->ExpectScene("Courtyard", "/elsewhere/Courtyard.json");
  EXPECT_EQ(manager->SceneFile("Courtyard"), shipped);
  EXPECT_EQ(manager->ExpectedCount(), 0u);
  EXPECT_TRUE(manager->LoadScene("Courtyard"));
  manager->ExpectScene("../Courtyard", "/elsewhere/Courtyard.json");
  EXPECT_EQ(Warnings().size(), 1u);
  EXPECT_FALSE(manager->HasScene("../Courtyard"));
  EXPECT_EQ(manager->ExpectedCount(), 0u);
}

// Records what a progress screen hears, and holds each load back for a few progress reports.
class ProgressScreen : public engine::SceneLoadListener {
 public:
  void OnLoadStarted(const std::shared_ptr<SceneLoadOperation>& operation,
                     const std::string& styleName) override {
    heard.push_back("started " + operation->SceneName() + " in " + styleName);
    // Holding back here works because the listener is told of the load before any of its work is
    // done. The shared pointer is kept because the progress call gets only a const reference,
    // through which the flag cannot be set.
    operation->allowSceneActivation = false;
    shown = operation;
  }
  void OnLoadProgress(const SceneLoadOperation& operation) override {
    // The product is taken in float, where 0.7f * 100 rounds to 70 before the cast cuts off the
    // fraction. In double the same value would come out as 69.
    heard.push_back("progress " + std::to_string(static_cast<int>(operation.progress() * 100)));
    if (++reports == 6) shown->allowSceneActivation = true;
  }
  void OnLoadFinished(const SceneLoadOperation& operation) override {
    heard.push_back(std::string("finished ") + (operation.Failed() ? "failed" : "active"));
  }

  std::vector<std::string> heard;
  std::shared_ptr<SceneLoadOperation> shown;
  int reports = 0;
};

TEST_F(ManagerTest, LoaderShowsItsLoadsOnTheProgressScreenInTheNamedStyle) {
  ProgressScreen screen;
  engine::SceneLoader& loader = manager->Loader();
  loader.SetListener(&screen);
  EXPECT_EQ(loader.Style(), "Default");
  loader.SetStyle("Crossfire_Style");
  const std::shared_ptr<SceneLoadOperation> operation = loader.Load("Courtyard");
  host.RunFrames(10);
  EXPECT_TRUE(operation->isDone());
  // Reports four to six all say 90 because the work is done and the screen still holds the scene
  // back. The sixth lets it in, so the next frame reports 100, and the finish follows.
  EXPECT_EQ(screen.heard,
            (std::vector<std::string>{"started Courtyard in Crossfire_Style", "progress 20", "progress 40",
                                      "progress 70", "progress 90", "progress 90", "progress 90",
                                      "progress 100", "finished active"}));
  EXPECT_EQ(manager->ActiveSceneName(), "Courtyard");

  screen.heard.clear();
  // The second argument sets the style for this one load; the loader's own style is unchanged
  // afterwards. The listener hears the whole sequence for a refused name too, so a screen that
  // opens on the start is always told to close.
  loader.Load("Nowhere", "Quick_Style");
  host.RunFrames(1);
  EXPECT_EQ(screen.heard,
            (std::vector<std::string>{"started Nowhere in Quick_Style", "progress 0", "finished failed"}));
  EXPECT_EQ(loader.Style(), "Crossfire_Style");
  // The loader was given a plain pointer to a local that ends with this test, while the manager
  // lives on in the world until the fixture goes, so the screen is taken off first.
  loader.SetListener(nullptr);
}

}  // namespace
}  // namespace scenetest
