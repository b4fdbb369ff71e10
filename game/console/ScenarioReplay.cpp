// The console's replay of a scenario.
#include "game/console/ScenarioReplay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardDirections.h"
#include "engine/input/SwipeGesture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/console/ConsoleValue.h"
#include "game/console/ObjectPath.h"

namespace game {
namespace {

// Plays a scenario into the running world, a little on each frame. Start reads the file, loads its
// scene, sorts the entries and resets the cursors; Step then moves those cursors forward once a
// frame. Recorded events are matched by frame number, while timed inputs and calls are matched by
// elapsed seconds. Keys, clicks and recorded events go through the input queue, but directions and
// calls act on their components at once.
constexpr double kDefaultSeconds = 10;
constexpr double kRunnerFrame = 1.0 / 60.0;
// An input lands in the first frame that starts at or after its time, as in the runner.
constexpr double kDueSlack = 1e-9;

}  // namespace

ScenarioReplay::ScenarioReplay(engine::World& world) : m_world(world) {}

void ScenarioReplay::Start(const std::string& path) {
  engine::Scenario scenario;
  // The members are written only once the file and the scene are accepted, so a refused file
  // leaves a replay already under way as it was.
  if (auto error = engine::ParseScenarioFile(path, scenario)) {
    engine::Log::Warning("console: replay refused: ", *error);
    return;
  }
  auto* scenes = m_world.FindModule<engine::SceneManager>();
  if (scenes == nullptr || !scenes->LoadScene(scenario.scene)) {
    engine::Log::Warning("console: replay of ", path, " refused: its scene \"", scenario.scene,
                         "\" did not load");
    return;
  }
  // Step stops at the first entry that is not due, so each list must be in order. The sort is
  // stable to keep entries of equal time in file order.
  std::stable_sort(scenario.inputs.begin(), scenario.inputs.end(),
                   [](auto& a, auto& b) { return a.at < b.at; });
  std::stable_sort(scenario.calls.begin(), scenario.calls.end(),
                   [](auto& a, auto& b) { return a.at < b.at; });
  std::stable_sort(scenario.frameInputs.begin(), scenario.frameInputs.end(),
                   [](auto& a, auto& b) { return a.frame < b.frame; });
  m_world.GetRandom().Seed(scenario.seed);
  // A recorded state replaces the seed just set, so the seed only decides the draws when the
  // scenario carries no state.
  if (scenario.random) m_world.GetRandom().SetState(*scenario.random);
  // The count of recorded frames comes first, then the frame count, and -1 means neither is given.
  // 120 frames make 120 / 60 = 2 seconds; with no frames and no seconds the replay lasts 10.
  const double frames = !scenario.frameSeconds.empty() ? static_cast<double>(scenario.frameSeconds.size())
                        : scenario.frames                ? static_cast<double>(*scenario.frames)
                                                         : -1;
  m_length = frames >= 0 ? frames * kRunnerFrame : scenario.seconds.value_or(kDefaultSeconds);
  m_scenario = std::move(scenario);
  m_path = path;
  m_running = true;
  // When Step runs later in this same frame it adds the same DeltaTime back, so the clock reads 0
  // at the next frame's Step and an input timed at 0 waits until then.
  m_elapsed = -m_world.GetTime().DeltaTime();  // the load lands at the end of this frame
  m_nextInput = 0;
  m_nextCall = 0;
  m_nextRecorded = 0;
  m_frame = 0;
  engine::Log::Info("console: replaying ", path, ": scene ", m_scenario.scene, ", ", m_scenario.inputs.size(),
                    " inputs, ", m_scenario.calls.size(), " calls");
}

void ScenarioReplay::Step() {
  engine::Input& input = m_world.Module<engine::Input>();
  // Releases what the previous Step pressed. This comes before the check for a running replay, so
  // a key or click from the last Step is still let go after the replay has ended.
  for (engine::Key key : m_releaseKeys) input.QueueKey(key, false);
  m_releaseKeys.clear();
  if (m_releasePointer) input.QueuePointer(input.PointerPosition(), false);
  m_releasePointer = false;
  if (!m_running) return;
  // Queued now, a recorded event lands in the next frame: the scene's frame it came in.
  const std::vector<engine::FrameInput>& recorded = m_scenario.frameInputs;
  // m_frame is 0 at the first Step, so the events of frame 1 are queued there and land in the
  // frame after it.
  for (; m_nextRecorded < recorded.size() && recorded[m_nextRecorded].frame <= m_frame + 1; ++m_nextRecorded) {
    input.Queue(recorded[m_nextRecorded].event);
  }
  ++m_frame;
  // The clock is a sum of frame times and can fall a hair short of an exact time; the slack keeps
  // such an input from slipping a frame.
  const double due = m_elapsed + kDueSlack;
  for (; m_nextInput < m_scenario.inputs.size() && m_scenario.inputs[m_nextInput].at <= due; ++m_nextInput) {
    Apply(m_scenario.inputs[m_nextInput]);
  }
  for (; m_nextCall < m_scenario.calls.size() && m_scenario.calls[m_nextCall].at <= due; ++m_nextCall) {
    Apply(m_scenario.calls[m_nextCall]);
  }
  // The clock moves on only after the entries are applied, so they are compared with the time at
  // which this frame started.
  m_elapsed += m_world.GetTime().DeltaTime();
  if (m_elapsed + kDueSlack >= m_length) {
    m_running = false;
    engine::Log::Info("console: replay of ", m_path, " done");
  }
}

void ScenarioReplay::Apply(const engine::TimedInput& timed) {
  engine::Input& input = m_world.Module<engine::Input>();
  switch (timed.kind) {
    case engine::TimedInput::Kind::Direction:
      RaiseDirection(timed.value);
      return;
    case engine::TimedInput::Kind::Click:
      Click(timed.value);
      return;
    case engine::TimedInput::Kind::Key: {
      const engine::Key key = engine::KeyFromName(timed.value);
      if (key == engine::Key::None) {
        engine::Log::Warning("console: replay has no key named \"", timed.value, "\"");
        return;
      }
      input.QueueKey(key, true);
      // The release waits for the next Step, so the press and the release are queued in different
      // frames.
      m_releaseKeys.push_back(key);
      return;
    }
  }
}

void ScenarioReplay::Apply(const engine::TimedCall& call) {
  engine::Object* object = FindObjectAtPath(m_world, call.objectPath);
  engine::Component* component = object ? engine::FindComponentByTypeName(*object, call.component) : nullptr;
  if (component == nullptr) {
    engine::Log::Warning("console: replay found no ", call.component, " at \"", call.objectPath, "\"");
    return;
  }
  engine::CallOperation(*component, call.operation, ArgumentOfValue(call.argument));
}

// The way a swipe or an arrow key hands a direction to the level: the active gesture layer, else
// the keyboard directions.
void ScenarioReplay::RaiseDirection(const std::string& text) {
  bool raised = false;
  // Each enabled gesture layer gets the direction, and the keyboard is tried only if there was
  // none, so one direction is not handed over by both routes.
  for (auto* gesture : m_world.FindComponents<engine::SwipeGesture>()) {
    if (!gesture->Enabled()) continue;
    gesture->swiped.Invoke(text);
    raised = true;
  }
  if (raised) return;
  for (auto* keyboard : m_world.FindComponents<engine::KeyboardDirections>()) {
    if (!keyboard->Enabled()) continue;
    keyboard->pressed.Invoke(text);
    raised = true;
  }
  if (!raised) engine::Log::Warning("console: replay found no direction input for \"", text, "\"");
}

void ScenarioReplay::Click(const std::string& path) {
  engine::Object* object = FindObjectAtPath(m_world, path);
  engine::RectTransform* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  if (rect == nullptr) {
    engine::Log::Warning("console: replay found nothing on screen to click at \"", path, "\"");
    return;
  }
  const engine::Vector3 centre = rect->WorldCenter();
  m_world.Module<engine::Input>().QueuePointer({centre.x, centre.y}, true);
  // Only the press is queued here; the next Step queues the release at wherever the pointer is by
  // then.
  m_releasePointer = true;
}

}  // namespace game
