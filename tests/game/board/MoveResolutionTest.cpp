// The resolution of the agent's node after each move: keys and their door groups, briefcases,
// notices, camera catches, lockpicks, lock and terminal panels, timers, sniper nodes, the moves
// display and hints, the fades and camera switch, and the lifetime totals they add to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/aids/Hints.h"
#include "game/progress/PreferenceKeys.h"
#include "tests/fixtures/FeatureLevel.h"

namespace {

using engine::Log;
using fixtures::FeatureBuilder;
using fixtures::FeatureLevel;
using testing::ElementsAre;
using testing::IsEmpty;

// The recorded sounds are compared as clip paths in playing order, so a list of these constants
// checks both how many sounds came and their sequence.
constexpr const char* kPickup = "sounds/pickup.wav";
constexpr const char* kDoorsOpen = "sounds/doorsOpen.wav";
constexpr const char* kDoorsClose = "sounds/doorsClose.wav";

// Starts the level and clears what the start left in the log and the recorded sounds.
void StartSilently(FeatureLevel& level) {
  // The start comes before both clearing steps because it writes log lines of its own. Cleared
  // first, the log would carry those lines into the later comparisons, which match the whole list
  // and not just its end.
  level.Level().Start();
  Log::Clear();
  level.World().Module<engine::Audio>().Silent()->ClearPlayed();
}

// The agent's wait in place, as its turn manager makes it in timer mode.
void WaitInPlace(FeatureLevel& level) {
  // MoveNull makes a move without a step, so the node the agent already stands on is resolved once
  // more. The two frames let that resolution finish before the caller looks at its results.
  level.Level().Agent().MoveNull();
  level.Level().Host().RunFrames(2);
}

// Keeps the order in which the board lists the nodes, which the callers compare exactly. An empty
// entry becomes "none", so it shows up as a readable mismatch and is not dereferenced.
std::vector<std::string> RestrictedNodeNames(const game::Board& board) {
  std::vector<std::string> names;
  for (const auto& node : board.RestrictedNodes()) names.push_back(node ? node->GetObject().Name() : "none");
  return names;
}

// Looks at the board twice: after one frame without a start, when the first resolution has run,
// and again after one real move. The difference between the two shows what only a move may change.
TEST(MoveResolutionTest, TheFirstResolutionAtLevelStartShowsNoMovesAndRecordsNoHint) {
  FeatureLevel level([](FeatureBuilder& features) {
    game::Tasks* tasks = features.Tasks();
    // The goal is the second number of the display, so the label reads "Moves 0/12" before the
    // first move and "Moves 1/12" after it.
    tasks->goalMovesCount = 12;
    tasks->myMovesLocal = &features.AddLabel("MovesLabel", "Moves");
    features.Board().myTestEditorHints = true;
    game::Hints& hints = features.Hints();
    // The level's hint was bought in an earlier run, so the marker shows from the start.
    engine::Preferences::Store().SetInt(game::HintKey(features.Scene().Name()), 1);
    // The path has two nodes, so hintsIndex can be followed through both: it is 1 while the marker
    // heads for N02 and 2 once it heads for N03.
    hints.hintNodes = {features.Node("N02"), features.Node("N03")};
    engine::Object& marker = features.Scene().CreateObject("HintMarker");
    marker.GetTransform().SetPosition({0, 0.5f, 0});
    hints.sphere = &marker;
  });
  // A single frame is enough for the first resolution, which finds the agent's node and writes the
  // display. Start is held back until line-up checks on that state are done.
  level.Level().Host().RunFrames(1);
  game::Board& board = level.Board();
  ASSERT_EQ(board.PlayerNode(), &level.Level().NodeAt(0, 0));
  EXPECT_EQ(board.myTasks->myMovesLocal->ShownText(), "Moves 0/12");
  EXPECT_THAT(board.myHints->hintTempNodes, IsEmpty()) << "nothing is recorded before the first move";
  EXPECT_EQ(board.myHints->hintsIndex, 1) << "the marker set off toward the first node of the path";

  level.Level().Start();
  ASSERT_TRUE(level.Level().Play("Up"));
  // The display is written before the new node is found: it shows the count of this move.
  EXPECT_EQ(board.myTasks->myMovesLocal->ShownText(), "Moves 1/12");
  ASSERT_EQ(board.myHints->hintTempNodes.size(), 1u);
  // The recorded node is the one the agent arrived on, N02 at (0, 2), and not the one it left.
  EXPECT_EQ(board.myHints->hintTempNodes[0].Get(), &level.Level().NodeAt(0, 2));
  EXPECT_EQ(board.myHints->hintsIndex, 2);
  level.Level().Host().RunSeconds(1.1);
  // N03 lies at (0, 0, 4): the first digit counts steps of 2 along x, and the second, less one,
  // counts steps of 2 along z. Only the height of 0.5 comes from the marker's own starting
  // position.
  EXPECT_EQ(level.Object("HintMarker").GetTransform().Position(), engine::Vector3(0, 0.5f, 4))
      << "the marker walks on to the second node of the path at its own height";
}

// Two pickups on one node, about two seconds apart, tell two things at once: the node is not used
// up, and the two notice times overlap without the second extending the first.
TEST(MoveResolutionTest, AWaitOnALockpickNodeAddsAnotherLockpickAndTheFirstNoticeHidesOnTime) {
  FeatureLevel level([](FeatureBuilder& features) {
    game::Board& board = features.Board();
    board.addLockpicksNodes = {features.Node("N02")};
    board.lockPicksUI = &features.AddNotice("PicksNotice");
    board.myLocalizePicks = &features.AddLabel("PicksLabel", "Picks");
  });
  StartSilently(level);
  game::Board& board = level.Board();
  // Kept as a reference because the notice is looked at again after it is hidden, and a search by
  // name does not find a hidden object.
  engine::Object& notice = *board.lockPicksUI;
  ASSERT_TRUE(level.Level().Play("Up"));
  // Read straight after the pickup, as the hiding time below is measured from this moment and not
  // from the start of the level.
  const double firstPickup = level.World().GetTime().GameTime();
  EXPECT_EQ(board.lockPicksCount, 1);
  EXPECT_EQ(board.myLocalizePicks->ShownText(), "Lockpicks: 1");
  EXPECT_TRUE(notice.ActiveSelf());
  EXPECT_EQ(level.Stored(game::kTotalLockpicks), 1);

  // Two seconds put the second pickup inside the three seconds of the first notice. With the first
  // pickup at t, the second comes at about t + 2, and its own three seconds would last until about
  // t + 5.
  level.Level().Host().RunSeconds(2);
  WaitInPlace(level);
  EXPECT_EQ(board.PlayerNode(), &level.Level().NodeAt(0, 2));
  EXPECT_EQ(board.lockPicksCount, 2) << "the node stays a lockpick node";
  EXPECT_EQ(board.myLocalizePicks->ShownText(), "Lockpicks: 2");
  EXPECT_EQ(level.Stored(game::kTotalLockpicks), 2);
  EXPECT_THAT(level.PlayedClips(), ElementsAre(kPickup, kPickup));

  // The first pickup's routine hides the notice three seconds after it, though the second
  // pickup showed it again since.
  while (level.World().GetTime().GameTime() < firstPickup + 2.95) level.Level().Host().RunFrames(1);
  EXPECT_TRUE(notice.ActiveSelf());
  // The loop stopped at about t + 2.95 and this goes to about t + 3.05, so the two checks close in
  // on the three-second mark from both sides.
  level.Level().Host().RunSeconds(0.1);
  EXPECT_FALSE(notice.ActiveSelf());
}

// Separates what happens on each arrival from what happens only on a change of state: the stored
// totals rise again on the second visit, while the key, the doors and the sound stay as they were.
TEST(MoveResolutionTest, SteppingOnAKeyNodeTwiceCountsTwiceAndLowersTheKeyOnce) {
  FeatureLevel level([](FeatureBuilder& features) {
    game::Board& board = features.Board();
    board.nodeKeyDoorOne = features.Node("N02");
    board.keyOne = &features.AddKey("KeyOne");
    // Both doors lie away from the link between N01 and N02, so the agent can walk back and forth
    // over the key node whether they are open or closed.
    board.doorsKeyOne = {&features.AddDoor("DoorA", "N12", "N13"), &features.AddDoor("DoorB", "N22", "N23")};
  });
  StartSilently(level);
  game::Board& board = level.Board();
  // Doors begin closed, and the nodes of closed doors are the restricted ones. Opening the group
  // must therefore empty this list.
  EXPECT_THAT(RestrictedNodeNames(board), ElementsAre("N12", "N13", "N22", "N23"));
  ASSERT_TRUE(level.Level().Play("Up"));
  EXPECT_FALSE(board.doorsKeyOne[0]->isDoorClosed);
  EXPECT_FALSE(board.doorsKeyOne[1]->isDoorClosed);
  EXPECT_THAT(RestrictedNodeNames(board), IsEmpty());
  EXPECT_THAT(level.PlayedClips(), ElementsAre(kDoorsOpen)) << "one opening sound for the group";
  EXPECT_LT(board.keyOne->GetTransform().Position().y, 0) << "the key sank below the floor";
  EXPECT_EQ(level.Stored(game::kTotalDoors), 1);
  EXPECT_EQ(level.Stored(game::kTotalKeysFound), 1);
  auto* doorModel = level.Object("DoorAModel").GetComponent<engine::Animator>();
  EXPECT_TRUE(doorModel->IsTriggerSet("Open"));
  // The trigger from the first visit would otherwise still be set at the end, and the last check
  // could not tell it from a second opening.
  doorModel->ResetTrigger("Open");

  // Down leads back to N01 and Up arrives on the key node a second time, which takes both totals
  // from 1 to 2.
  ASSERT_TRUE(level.Level().Play("Down"));
  ASSERT_TRUE(level.Level().Play("Up"));
  EXPECT_EQ(level.Stored(game::kTotalDoors), 2);
  EXPECT_EQ(level.Stored(game::kTotalKeysFound), 2);
  EXPECT_FALSE(board.keyOne->IsTriggerSet("Down")) << "a key below the floor is not lowered again";
  EXPECT_FALSE(doorModel->IsTriggerSet("Open")) << "an open door is not opened again";
  EXPECT_THAT(level.PlayedClips(), ElementsAre(kDoorsOpen)) << "no sound when the first door is open";
}

// Only the node of the second key is set, with no doors in its group and no key model. Both totals
// depend on the arrival alone, and the opening sound does not come without a door to open.
TEST(MoveResolutionTest, AKeyNodeWithAnEmptyGroupStillCounts) {
  FeatureLevel level(
      [](FeatureBuilder& features) { features.Board().nodeKeyDoorTwo = features.Node("N02"); });
  StartSilently(level);
  ASSERT_TRUE(level.Level().Play("Up"));
  EXPECT_EQ(level.Stored(game::kTotalDoors), 1);
  EXPECT_EQ(level.Stored(game::kTotalKeysFound), 1);
  EXPECT_THAT(level.PlayedClips(), IsEmpty());
}

// The flag of a briefcase is true while it is still there to be taken. The first arrival clears
// it, and that is what keeps the second arrival from counting, sounding or changing the stored
// total.
TEST(MoveResolutionTest, ABriefcaseIsTakenOnce) {
  FeatureLevel level([](FeatureBuilder& features) {
    game::Board& board = features.Board();
    board.caseNodeTwo = features.Node("N02");
    board.myCaseTwo = &features.AddModel("CaseTwo").GetObject();
    board.casesCountUI = &features.AddNotice("CasesNotice");
    board.myLocalizeCases = &features.AddLabel("CasesLabel", "Cases");
  });
  StartSilently(level);
  game::Board& board = level.Board();
  ASSERT_TRUE(level.Level().Play("Up"));
  EXPECT_FALSE(board.caseTwo);
  // Only the second briefcase has a node here, so the flag of the first must stay as it was; the
  // two are tracked separately.
  EXPECT_TRUE(board.caseOne);
  EXPECT_EQ(board.statsIsCase, 1);
  EXPECT_EQ(board.myLocalizeCases->ShownText(), "Cases: 1");
  EXPECT_TRUE(level.Object("CasesNotice").ActiveSelf());
  EXPECT_TRUE(level.Object("CaseTwo").GetComponent<engine::Animator>()->IsTriggerSet("Down"));
  EXPECT_EQ(level.Stored(game::kTotalCases), 1);
  // Slightly more than three seconds, so that the routine which hides both the model and the
  // notice has surely run.
  level.Level().Host().RunSeconds(3.1);
  EXPECT_EQ(level.World().Find("CaseTwo"), nullptr) << "the briefcase model is hidden after its notice time";
  EXPECT_EQ(level.World().Find("CasesNotice"), nullptr);

  // The agent leaves and returns after the notice time is over, so the unchanged counts come from
  // the cleared flag and not from a routine still running.
  ASSERT_TRUE(level.Level().Play("Down"));
  ASSERT_TRUE(level.Level().Play("Up"));
  EXPECT_EQ(board.statsIsCase, 1);
  EXPECT_EQ(level.Stored(game::kTotalCases), 1);
  EXPECT_THAT(level.PlayedClips(), ElementsAre(kPickup));
}

// N11 is one step to the right of the start. The notice must be up as soon as that move is
// resolved, and a search by name must fail once it is hidden.
TEST(MoveResolutionTest, TheMainEnemyNoticeShowsForThreeSeconds) {
  FeatureLevel level([](FeatureBuilder& features) {
    features.Board().mainEnemyNode = features.Node("N11");
    features.Board().mainEnemyUI = &features.AddNotice("MainEnemy");
  });
  StartSilently(level);
  ASSERT_TRUE(level.Level().Play("Right"));
  EXPECT_TRUE(level.Object("MainEnemy").ActiveSelf());
  level.Level().Host().RunSeconds(3.1);
  EXPECT_EQ(level.World().Find("MainEnemy"), nullptr);
}

// Key door groups on both key nodes and the first camera, which watches N11 next once it has
// stepped.
void PlaceKeysAndCamera(FeatureBuilder& features) {
  game::Board& board = features.Board();
  board.nodeKeyDoorOne = features.Node("N02");
  board.nodeKeyDoorTwo = features.Node("N12");
  board.keyOne = &features.AddKey("KeyOne");
  board.keyTwo = &features.AddKey("KeyTwo");
  // DoorA and DoorB share N13. It is still listed once among the restricted nodes, which the catch
  // test relies on when it compares the names.
  board.doorsKeyOne = {&features.AddDoor("DoorA", "N03", "N13"), &features.AddDoor("DoorB", "N13", "N23")};
  board.doorsKeyTwo = {&features.AddDoor("DoorC", "N31", "N32")};
  // The order of the watched nodes matters: after one step N03 is the current node and N11 the
  // next. The board compares the agent's node with the next one for this camera.
  board.myEnemyCamera = &features.AddSecurityCamera("CameraOne", {"N03", "N11"});
}

// The route is N01, N02, N12, N11: the first two moves open both door groups and lower both keys,
// and the third walks into the camera's next node. None of the five door nodes is on that route.
TEST(MoveResolutionTest, ACameraCatchWithBothGroupsOpenShutsEveryKeyDoorWithOneSoundAndRaisesBothKeys) {
  FeatureLevel level(PlaceKeysAndCamera);
  // The camera has to step before the agent moves, since its current and next nodes are in place
  // only after that. Doing it before StartSilently also keeps anything it writes out of the
  // compared log.
  level.StepCamera("CameraOne");
  StartSilently(level);
  game::Board& board = level.Board();
  ASSERT_TRUE(level.Level().Play("Up"));
  ASSERT_TRUE(level.Level().Play("Right"));
  EXPECT_THAT(RestrictedNodeNames(board), IsEmpty());
  EXPECT_LT(board.keyOne->GetTransform().Position().y, 0);
  EXPECT_LT(board.keyTwo->GetTransform().Position().y, 0);
  // Drops the sounds and log lines of the two key pickups, so that what is compared below belongs
  // to the catch alone.
  level.World().Module<engine::Audio>().Silent()->ClearPlayed();
  Log::Clear();

  ASSERT_TRUE(level.Level().Play("Down"));
  // The closing line appears once per door that shuts, two for the first group and one for the
  // second, and its text is the same for both groups.
  EXPECT_THAT(Log::Texts(),
              ElementsAre("Down", "КАМЕРА ОДИН", "В скрипте Board нода m_PlayerNode - N11 (Node)",
                          "В скрипте Board нода myEnemyCamera.catchNode - N03 (Node)", "CLOSE DOOR ONE",
                          "CLOSE DOOR ONE", "CLOSE DOOR ONE"));
  EXPECT_THAT(level.PlayedClips(), ElementsAre(kDoorsClose));
  for (const auto* group : {&board.doorsKeyOne, &board.doorsKeyTwo}) {
    for (const auto& door : *group) EXPECT_TRUE(door->isDoorClosed) << door->GetObject().Name();
  }
  // Three closed doors have six node entries, but N13 belongs to two of them, so five names
  // remain.
  EXPECT_THAT(RestrictedNodeNames(board), ElementsAre("N03", "N13", "N23", "N31", "N32"));
  EXPECT_GT(board.keyOne->GetTransform().Position().y, 0) << "both keys are available again";
  EXPECT_GT(board.keyTwo->GetTransform().Position().y, 0);
  EXPECT_EQ(board.statsCameraAttempts, 1);
  EXPECT_EQ(level.Stored(game::kTotalCameraCatches), 1);
  EXPECT_TRUE(level.Level().GameManager().IsGamePlaying()) << "the board's catch does not end the level";

  // Every arrival on the watched node counts; with the doors already shut nothing sounds.
  ASSERT_TRUE(level.Level().Play("Left"));
  // Left goes to N01, which is not watched, and Right arrives on N11 again, so the total goes from
  // 1 to 2. The recorded sounds were not cleared in between; the single closing sound is still
  // that of the first catch.
  ASSERT_TRUE(level.Level().Play("Right"));
  EXPECT_EQ(level.Stored(game::kTotalCameraCatches), 2);
  EXPECT_THAT(level.PlayedClips(), ElementsAre(kDoorsClose));
}

// Runs the four combinations of camera slot and watched node. The first camera catches on its next
// node only and the second on its current node only, so the same position of the agent gives a
// catch in one slot and none in the other.
TEST(MoveResolutionTest, TheTwoCamerasAreTestedOnDifferentWatchedNodes) {
  struct Case {
    bool second;        // the camera is the board's second one
    bool watchedNow;    // after its first step N11 is its current watched node, else its next one
    const char* label;  // the catch's log line, or none
  };
  const Case cases[] = {{false, false, "КАМЕРА ОДИН"},
                        {false, true, nullptr},
                        {true, true, "КАМЕРА Два"},
                        {true, false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.second ? "second" : "first") + (c.watchedNow ? " now" : " next"));
    // A fresh level for each case, because the stored catch total is compared with 1 or 0 and must
    // not carry over from the case before.
    FeatureLevel level([&c](FeatureBuilder& features) {
      // Putting N11 first makes it the current node after one step, and putting it second makes it
      // the next one. The agent's move is the same in all four cases.
      const std::vector<std::string_view> watched =
          c.watchedNow ? std::vector<std::string_view>{"N11", "N03"} : std::vector<std::string_view>{"N03", "N11"};
      game::EnemyCamera& camera = features.AddSecurityCamera("Camera", watched);
      (c.second ? features.Board().myEnemyCameraTwo : features.Board().myEnemyCamera) = &camera;
    });
    const game::EnemyCamera& camera = level.StepCamera("Camera");
    // These two stop the test if the camera did not end up where the case needs it; a missing
    // catch would otherwise say nothing about the board.
    ASSERT_EQ(camera.catchNode->GetObject().Name(), c.watchedNow ? "N11" : "N03");
    ASSERT_EQ(camera.catchNodeTwo->GetObject().Name(), c.watchedNow ? "N03" : "N11");
    StartSilently(level);
    ASSERT_TRUE(level.Level().Play("Right"));
    EXPECT_EQ(level.Stored(game::kTotalCameraCatches), c.label ? 1 : 0);
    // The direction text comes first in the log.
    if (c.label == nullptr) {
      EXPECT_THAT(Log::Texts(), ElementsAre("Right"));
    } else if (c.second) {
      // Only the board's first camera is named in the third line; there is none here.
      EXPECT_THAT(Log::Texts(),
                  ElementsAre("Right", c.label, "В скрипте Board нода m_PlayerNode - N11 (Node)"));
    } else {
      EXPECT_THAT(Log::Texts(),
                  ElementsAre("Right", c.label, "В скрипте Board нода m_PlayerNode - N11 (Node)",
                              "В скрипте Board нода myEnemyCamera.catchNode - N03 (Node)"));
    }
  }
}

// Sounds recorded with their place among the log lines, so a test sees one sequence.
class SequenceBackend : public engine::SilentAudioBackend {
 public:
  // The list belongs to the test and is held by reference, so the test can still read it after the
  // backend has been handed over to the audio module.
  explicit SequenceBackend(std::vector<std::string>& sequence) : m_sequence(sequence) {}
  void StartOneShot(const engine::AudioSource& source, const engine::AudioClip& clip, float volume,
                    float volumeScale) override {
    // The log lines waiting since the last call are older than this sound, so they must be added
    // first; otherwise a line written before the sound would appear after it.
    Catch();
    m_sequence.push_back("sound " + clip.path);
    // The base class still gets the sound, so it is handled as it would be with the plain silent
    // backend.
    engine::SilentAudioBackend::StartOneShot(source, clip, volume, volumeScale);
  }
  // Takes over the log lines written since the last call.
  void Catch() {
    const auto& lines = Log::Lines();
    // Copies only lines not yet taken. If one line was taken and the log now holds four, the loop
    // adds the lines at index 1, 2 and 3 and leaves the counter at 4.
    for (; m_seenLines < lines.size(); ++m_seenLines) m_sequence.push_back("log " + lines[m_seenLines].text);
  }

 private:
  std::vector<std::string>& m_sequence;
  // An index into the log that only grows. Clearing the log while this object is in use would
  // leave the index beyond the new lines, and they would be skipped; here the log is cleared
  // before the backend is created.
  std::size_t m_seenLines = 0;
};

// One node carries three roles, so a single arrival shows their order: the key opens its door,
// then the camera catch shuts it, then the lockpick is picked up. Swapping the first two would
// leave the door open at the end.
TEST(MoveResolutionTest, AKeyLockpickAndCatchNodeResolvesInItsFixedOrder) {
  FeatureLevel level([](FeatureBuilder& features) {
    game::Board& board = features.Board();
    game::Node* node = features.Node("N02");
    board.nodeKeyDoorOne = node;
    board.keyOne = &features.AddKey("KeyOne");
    board.doorsKeyOne = {&features.AddDoor("DoorA", "N12", "N13")};
    board.addLockpicksNodes = {node};
    // Once stepped it watches N03 and names the key node as its next.
    board.myEnemyCamera = &features.AddSecurityCamera("CameraOne", {"N03", "N02"});
  });
  level.StepCamera("CameraOne");
  StartSilently(level);
  std::vector<std::string> sequence;
  auto backend = std::make_unique<SequenceBackend>(sequence);
  // Taken before the move, as the pointer is empty once the audio module owns the backend.
  SequenceBackend& recorder = *backend;
  level.World().Module<engine::Audio>().SetBackend(std::move(backend));

  ASSERT_TRUE(level.Level().Play("Up"));
  // Collects the lines written after the last sound. Without it, a log line following the pickup
  // sound would go unnoticed.
  recorder.Catch();
  EXPECT_THAT(sequence,
              ElementsAre("log Up", "sound sounds/doorsOpen.wav", "log КАМЕРА ОДИН",
                          "log В скрипте Board нода m_PlayerNode - N02 (Node)",
                          "log В скрипте Board нода myEnemyCamera.catchNode - N03 (Node)",
                          "log CLOSE DOOR ONE", "sound sounds/doorsClose.wav", "sound sounds/pickup.wav"));
  game::Board& board = level.Board();
  EXPECT_TRUE(board.doorsKeyOne[0]->isDoorClosed) << "the catch shut the door the key had just opened";
  EXPECT_EQ(board.lockPicksCount, 1);
  // The key was still above the floor when the catch came, so it was lowered and not raised.
  EXPECT_TRUE(board.keyOne->IsInState(0, "Lowered"));
  // The catch undoes the opening of the door but not what was counted for it: all four totals of
  // this one arrival stand.
  EXPECT_EQ(level.Stored(game::kTotalDoors), 1);
  EXPECT_EQ(level.Stored(game::kTotalKeysFound), 1);
  EXPECT_EQ(level.Stored(game::kTotalCameraCatches), 1);
  EXPECT_EQ(level.Stored(game::kTotalLockpicks), 1);
}

// The first visit to N02 comes with no lockpick and must leave no trace, neither a counted attempt
// nor a disabled lock. The way through N11 then brings one lockpick, and the second visit opens
// the panel.
TEST(MoveResolutionTest, ALockNodeWithoutALockpickDoesNothingAndLaterOpensThePanel) {
  FeatureLevel level([](FeatureBuilder& features) {
    game::Board& board = features.Board();
    board.myQTENodeOne = features.Node("N02");
    board.addLockpicksNodes = {features.Node("N11")};
    features.AddLockPanel("LockPanel");
  });
  StartSilently(level);
  game::Board& board = level.Board();
  // The panel is hidden at first, so it is reached through the board's pointer and not by name.
  engine::Object& panel = *board.myLockPrefab;
  ASSERT_TRUE(level.Level().Play("Up"));
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_TRUE(level.Level().Input().InputEnabled());
  EXPECT_EQ(level.Stored(game::kTotalQteAttempts), 0);

  ASSERT_TRUE(level.Level().Play("Down"));
  // Right picks up the lockpick on N11, Left returns to N01, and the Up after it arrives on the
  // lock node again.
  ASSERT_TRUE(level.Level().Play("Right"));
  ASSERT_TRUE(level.Level().Play("Left"));
  ASSERT_TRUE(level.Level().Play("Up"));
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_FALSE(level.Level().Input().InputEnabled());
  EXPECT_EQ(level.Stored(game::kTotalQteAttempts), 1);
  EXPECT_TRUE(board.isQTEEnabled) << "the lock stays enabled until it is opened";
}

// Timeline after the call: still fading at 0.25 s, opaque at 0.35 s, cameras switched by 0.55 s,
// clear again by 0.9 s. The switch comes after the background is opaque, so the change of camera
// is covered.
TEST(MoveResolutionTest, TheCameraSwitchFadesTheBackgroundInAndOutAroundIt) {
  FeatureLevel level([](FeatureBuilder&) {});
  StartSilently(level);
  game::Board& board = level.Board();
  engine::HeadlessHost& host = level.Level().Host();
  board.ChangeBackground();
  // Each flag stops one fade. While the background turns opaque the clearing fade is halted, and
  // after the switch the two flags have changed places.
  EXPECT_TRUE(board.haltOut);
  EXPECT_FALSE(board.haltIn);
  host.RunSeconds(0.25);
  EXPECT_GT(board.myBackground->Alpha(), 0.6f);
  EXPECT_LT(board.myBackground->Alpha(), 0.999f);
  host.RunSeconds(0.1);
  EXPECT_GE(board.myBackground->Alpha(), 0.999f) << "opaque after about 0.3 seconds";
  EXPECT_TRUE(level.Object("LevelCamera").ActiveSelf()) << "the switch waits half a second";
  host.RunSeconds(0.2);
  EXPECT_EQ(level.World().Find("LevelCamera"), nullptr);
  EXPECT_TRUE(level.Object("LockCamera").ActiveSelf());
  EXPECT_TRUE(board.haltIn);
  host.RunSeconds(0.35);
  EXPECT_EQ(board.myBackground->Alpha(), 0.0f) << "clear again about 0.3 seconds after the switch";

  // Setting one halt flag stops the other fade.
  board.FadeIn();
  host.RunSeconds(0.1);
  const float halfway = board.myBackground->Alpha();
  EXPECT_GT(halfway, 0.0f);
  board.haltIn = true;
  host.RunSeconds(0.3);
  // Compared exactly, since a halted fade must not change the alpha even by a small amount.
  EXPECT_EQ(board.myBackground->Alpha(), halfway);
}

// Unlike the lock, the terminal clears its enabling flag as soon as it opens. Losing it gives back
// the input and the level's camera but not the flag, so a later visit neither opens it nor counts
// an attempt.
TEST(MoveResolutionTest, TheTerminalOpensOnceAndItsLossGivesTheInputBack) {
  FeatureLevel level([](FeatureBuilder& features) {
    game::Board& board = features.Board();
    board.myTerminalNode = features.Node("N02");
    board.myTerminalPrefab = &features.AddNotice("Terminal");
    board.terminalEnabled = true;
  });
  StartSilently(level);
  game::Board& board = level.Board();
  ASSERT_TRUE(level.Level().Play("Up"));
  EXPECT_TRUE(level.Object("Terminal").ActiveSelf());
  EXPECT_FALSE(level.Level().Input().InputEnabled());
  EXPECT_FALSE(board.terminalEnabled);
  EXPECT_EQ(level.Stored(game::kTotalQteAttempts), 1);
  // Long enough for the half-second wait before the camera switch and for both fades, so
  // cameraDeactivateLose starts from a finished switch.
  level.Level().Host().RunSeconds(1);
  // The level's camera must really be off here, or finding it active after the loss would mean
  // nothing.
  ASSERT_EQ(level.World().Find("LevelCamera"), nullptr);

  board.cameraDeactivateLose();
  EXPECT_TRUE(level.Level().Input().InputEnabled());
  EXPECT_TRUE(level.Object("LevelCamera").ActiveSelf());
  EXPECT_EQ(level.World().Find("Terminal"), nullptr);

  ASSERT_TRUE(level.Level().Play("Down"));
  ASSERT_TRUE(level.Level().Play("Up"));
  EXPECT_EQ(level.World().Find("Terminal"), nullptr);
  EXPECT_EQ(level.Stored(game::kTotalQteAttempts), 1);
}

// Arriving on the node sets timerValue to 1 and clears the flag. The next input then counts as a
// move without a step and brings the value back to 0.
TEST(MoveResolutionTest, ATimerNodeSpendsTheNextInputAsAWaitOnce) {
  FeatureLevel level([](FeatureBuilder& features) {
    game::Board& board = features.Board();
    board.myTimerNodeTwo = features.Node("N02");
    board.myTimerObjTwo = &features.AddModel("TimerTwo").GetObject();
    board.myTimerTwoEnabled = true;
  });
  StartSilently(level);
  game::Board& board = level.Board();
  ASSERT_TRUE(level.Level().Play("Up"));
  EXPECT_EQ(board.timerValue, 1);
  EXPECT_FALSE(board.myTimerTwoEnabled);
  EXPECT_TRUE(level.Object("TimerTwo").GetComponent<engine::Animator>()->IsTriggerSet("Down"));
  level.Level().Swipe().Invoke(engine::Argument(std::string("Right")));
  // Waits for the count and not for a step, as no step is made. The limit of 60 frames ends the
  // loop if the input is never taken, and the check after it then fails.
  for (int frame = 0; frame < 60 && board.moveCounts < 2; ++frame) level.Level().Host().RunFrames(1);
  ASSERT_EQ(board.moveCounts, 2);
  EXPECT_FALSE(level.Level().Agent().isMoving) << "the input was spent as a wait";
  EXPECT_EQ(board.PlayerNode(), &level.Level().NodeAt(0, 2));
  // The wait resolves N02 a second time, and it is the cleared flag that keeps the value at 0.
  EXPECT_EQ(board.timerValue, 0) << "the wait on the timer node does not start the timer again";
}

// The list of sniper nodes opens the way to the rifle nodes: a rifle is looked at only when the
// agent's node is in that list. N02 is in both and counts once, while N12 has a rifle but is not
// in the list.
TEST(MoveResolutionTest, SniperRiflesCountOnlyOnTheFirstArrivalOnASniperNode) {
  FeatureLevel level([](FeatureBuilder& features) {
    game::Board& board = features.Board();
    board.isSniperNodes = {features.Node("N02")};
    board.sniperUI = &features.AddNotice("SniperPanel");
    board.sniperRifleOneNode = features.Node("N02");
    board.sniperRifleOne = &features.AddModel("RifleOne").GetObject();
    board.sniperRifleTwoNode = features.Node("N12");  // not a sniper node
    board.sniperRifleTwo = &features.AddModel("RifleTwo").GetObject();
  });
  StartSilently(level);
  game::Board& board = level.Board();
  ASSERT_TRUE(level.Level().Play("Up"));
  EXPECT_TRUE(level.Object("SniperPanel").ActiveSelf());
  EXPECT_FALSE(level.Level().Input().InputEnabled());
  EXPECT_EQ(level.Stored(game::kTotalSniperShots), 1);
  EXPECT_TRUE(level.Object("RifleOne").GetComponent<engine::Animator>()->IsTriggerSet("Down"));
  EXPECT_THAT(level.PlayedClips(), ElementsAre(kPickup));
  EXPECT_THAT(board.isSniperNodes, IsEmpty());

  // The panel switched the input off, so it has to be given back before another direction can move
  // the agent.
  board.inputEnabled();
  // Right arrives on N12 with its rifle and Left returns to N02, which has been taken off the
  // list, so neither arrival counts.
  ASSERT_TRUE(level.Level().Play("Right"));
  ASSERT_TRUE(level.Level().Play("Left"));
  EXPECT_EQ(level.Stored(game::kTotalSniperShots), 1) << "the sniper node was used up";
  EXPECT_TRUE(level.Object("RifleTwo").ActiveSelf()) << "a rifle node that is no sniper node never counts";
}

// Leaving adds the run's own counts to what is already stored: 40 stored moves and 2 new ones give
// 42, and 3 take-downs on an empty total give 3.
TEST(MoveResolutionTest, LeavingARunAddsItsMovesAndTakeDownsToTheTotals) {
  FeatureLevel level([](FeatureBuilder&) {});
  StartSilently(level);
  engine::Preferences::Store().SetInt(game::kTotalMoves, 40);
  game::Board& board = level.Board();
  ASSERT_TRUE(level.Level().Play("Up"));
  ASSERT_TRUE(level.Level().Play("Right"));
  board.statsEnemiesKill = 3;
  board.AddTotalStepsRestart();
  EXPECT_EQ(level.Stored(game::kTotalMoves), 42);
  EXPECT_EQ(level.Stored(game::kTotalEnemiesKilled), 3);
  board.PreferenceAdd("LevelDataCounter", 5);
  // A key never written counts as zero, and a negative amount is subtracted: 0 + 5 - 2 = 3.
  board.PreferenceAdd("LevelDataCounter", -2);
  EXPECT_EQ(level.Stored("LevelDataCounter"), 3);
}

}  // namespace
