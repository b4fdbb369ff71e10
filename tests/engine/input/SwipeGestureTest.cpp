// The swipe gesture layer: the eight sectors at and around their boundaries, the distance and
// time thresholds, the pixel ratio, one direction per drag, second fingers, taps, the mouse,
// inactive objects, and fields and bindings set the way scene data sets them.
#include <gtest/gtest.h>

#include <cmath>

#include "InputFixtures.h"
#include "engine/core/TypeInfo.h"
#include "engine/input/SwipeGesture.h"

namespace inputtest {
namespace {

using engine::TouchPhase;
using engine::Vector2;
using Texts = std::vector<std::string>;

// Far enough from the origin that every drag below ends at positive coordinates; the longest
// offset, (-300, -400), ends at (200, 400).
constexpr Vector2 kStart{500, 800};

// Touch and mouse events go into input, Frame() lets the gesture component see them, and
// recognised directions arrive as texts in the sink. The object is kept besides the component so
// that tests can switch off either one.
class SwipeGestureTest : public InputFixture {
 protected:
  void SetUp() override {
    InputFixture::SetUp();
    sink = world.CreateObject("Agent").AddComponent<DirectionSink>();
    gestures = &world.CreateObject("Gestures");
    swipe = gestures->AddComponent<engine::SwipeGesture>();
    swipe->swiped.AddBinding({sink, "Take", {}});
  }

  // A finger lands, rests for restFrames, moves to the end in one frame and lifts in the next.
  void Swipe(Vector2 from, Vector2 to, int restFrames = 0, int id = 1) {
    // The move has a frame to itself, so the distance is passed while the finger is still down.
    // The lift repeats the same position and adds no movement.
    input.QueueTouch(id, TouchPhase::Began, from);
    // One frame delivers the landing and the others only let time pass. With restFrames 29 the
    // move is seen 30 frames after the landing, at 30 / 60 = 0.5 s.
    Frame(1 + restFrames);
    input.QueueTouch(id, TouchPhase::Moved, to);
    Frame();
    input.QueueTouch(id, TouchPhase::Ended, to);
    Frame();
  }

  // The end of a movement of lengthUnits device-independent units at the angle (degrees, y up).
  Vector2 EndAt(double degrees, double lengthUnits) const {
    // The angle is worked out in double and narrowed to float only at the end. At 60 units, the
    // 0.01 degrees between 22.49 and the sector boundary is only about 0.01 pixels, which must
    // survive the rounding.
    const double radians = degrees * 3.14159265358979323846 / 180;
    // Touch positions are in pixels, so the length grows with the ratio: 50 units at ratio 3 are
    // 150 pixels.
    const double pixels = lengthUnits * input.DevicePixelRatio();
    return {static_cast<float>(kStart.x + std::cos(radians) * pixels),
            static_cast<float>(kStart.y + std::sin(radians) * pixels)};
  }

  // Empties the sink as it reads, so the text of one swipe cannot satisfy the check of the next.
  Texts Taken() {
    Texts texts = sink->texts;
    sink->texts.clear();
    return texts;
  }

  DirectionSink* sink = nullptr;
  engine::Object* gestures = nullptr;
  engine::SwipeGesture* swipe = nullptr;
};

TEST_F(SwipeGestureTest, EightSectorsAtAndAroundTheirBoundaries) {
  // The sectors are 45 degrees wide and centred on multiples of 45, so they meet at 22.5, 67.5 and
  // so on. Each boundary is tried 0.01 and 1 degree to either side, never exactly on it, where
  // rounding would decide. The angles -1 and 359 check that "Right" spans the wrap at 0.
  const struct {
    double degrees;
    const char* direction;
  } cases[] = {
      {0, "Right"},          {45, "Up & Right"},     {90, "Up"},             {135, "Up & Left"},
      {180, "Left"},         {225, "Down & Left"},   {270, "Down"},          {315, "Down & Right"},
      {21.5, "Right"},       {22.49, "Right"},       {22.51, "Up & Right"},  {23.5, "Up & Right"},
      {66.5, "Up & Right"},  {67.49, "Up & Right"},  {67.51, "Up"},          {68.5, "Up"},
      {111.5, "Up"},         {112.49, "Up"},         {112.51, "Up & Left"},  {113.5, "Up & Left"},
      {156.5, "Up & Left"},  {157.49, "Up & Left"},  {157.51, "Left"},       {158.5, "Left"},
      {201.5, "Left"},       {202.49, "Left"},       {202.51, "Down & Left"}, {203.5, "Down & Left"},
      {246.5, "Down & Left"}, {247.49, "Down & Left"}, {247.51, "Down"},     {248.5, "Down"},
      {291.5, "Down"},       {292.49, "Down"},       {292.51, "Down & Right"}, {293.5, "Down & Right"},
      {336.5, "Down & Right"}, {337.49, "Down & Right"}, {337.51, "Right"},  {338.5, "Right"},
      {-1, "Right"},         {359, "Right"},
  };
  for (const auto& c : cases) {
    // 60 units is well over the 40 needed, so only the angle decides the result.
    Swipe(kStart, EndAt(c.degrees, 60));
    EXPECT_EQ(Taken(), Texts{c.direction}) << c.degrees << " degrees";
  }
}

TEST_F(SwipeGestureTest, DistanceAndTimeThresholds) {
  // The distance limit is inclusive along the axes: 40 units count and 39.5 do not. The diagonal
  // is tried at 39.9 and 40.1 instead, since its end point is subject to rounding.
  const struct {
    double degrees;
    double units;
    int restFrames;  // the move comes (restFrames + 1) / 60 s after the finger lands
    const char* direction;  // none: nothing raised
  } cases[] = {
      {0, 39, 0, nullptr},          {0, 40, 0, "Right"},      {0, 41, 0, "Right"},
      {90, 39.5, 0, nullptr},       {90, 40, 0, "Up"},        {180, 40, 0, "Left"},
      {270, 40, 0, "Down"},         {45, 39.9, 0, nullptr},   {45, 40.1, 0, "Up & Right"},
      {0, 0, 0, nullptr},           {0, 200, 0, "Right"},
      {90, 60, 29, "Up"},           {90, 60, 34, "Up"},       {90, 60, 36, nullptr},
      {90, 60, 42, nullptr},        {90, 39, 29, nullptr},
  };
  for (const auto& c : cases) {
    // For the time limit of 0.6 s, 34 rest frames put the move at 35 / 60 = 0.583 s, which counts,
    // and 36 put it at 37 / 60 = 0.617 s, which does not. 35 would fall right on the limit and is
    // not tried.
    Swipe(kStart, EndAt(c.degrees, c.units), c.restFrames);
    // The null case needs its own branch, because building a std::string from a null pointer is
    // undefined.
    const Texts expected = c.direction ? Texts{c.direction} : Texts{};
    EXPECT_EQ(Taken(), expected) << c.units << " units at " << c.degrees << " degrees after " << c.restFrames
                                 << " frames";
  }
}

TEST_F(SwipeGestureTest, SamePhysicalSwipeAtEveryPixelRatio) {
  // Shows that the limit is in units and not pixels: 41 units at ratio 2.625 are about 108 pixels
  // and count, while 39 units at ratio 3 are 117 pixels and do not.
  const struct {
    float ratio;
    double units;
    const char* direction;
  } cases[] = {
      {1, 50, "Right"}, {3, 50, "Right"}, {1, 30, nullptr}, {3, 30, nullptr},
      {3, 39, nullptr}, {3, 41, "Right"}, {2.625f, 41, "Right"}, {2.625f, 39, nullptr},
  };
  for (const auto& c : cases) {
    // Must come before EndAt, which reads the ratio to turn units into pixels.
    input.SetDevicePixelRatio(c.ratio);
    Swipe(kStart, EndAt(0, c.units));
    const Texts expected = c.direction ? Texts{c.direction} : Texts{};
    EXPECT_EQ(Taken(), expected) << c.units << " units at ratio " << c.ratio;
  }
}

TEST_F(SwipeGestureTest, RecognisedOnceWhenTheDistanceIsPassed) {
  input.QueueTouch(1, TouchPhase::Began, kStart);
  Frame();
  // 25 units is short of the 40 needed. The next move reaches 50 from the start, so distance is
  // measured from the landing and not per move.
  input.QueueTouch(1, TouchPhase::Moved, kStart + Vector2{25, 0});
  Frame();
  EXPECT_EQ(Taken(), Texts{});
  input.QueueTouch(1, TouchPhase::Moved, kStart + Vector2{50, 0});
  Frame();
  EXPECT_EQ(Taken(), Texts{"Right"}) << "raised while the finger is still down";
  // These points lie about 206, 361 and 500 units from the start and in other directions, so each
  // would raise a text if the drag were not already spent.
  for (Vector2 to : {Vector2{50, 200}, Vector2{-300, 200}, Vector2{-300, -400}}) {
    input.QueueTouch(1, TouchPhase::Moved, kStart + to);
    Frame();
  }
  input.QueueTouch(1, TouchPhase::Ended, kStart + Vector2{-300, -400});
  Frame();
  EXPECT_EQ(Taken(), Texts{}) << "one drag, one direction";
  Swipe(kStart, kStart + Vector2{0, 80});
  EXPECT_EQ(Taken(), Texts{"Up"}) << "the next drag is a new swipe";
}

TEST_F(SwipeGestureTest, SwipeBetweenTwoFramesIsStillSeen) {
  // All four events wait for the first frame. The moves merge into the lift, so the full distance
  // first shows in the frame in which the touch ends, and the gesture has to be recognised there
  // too.
  input.QueueTouch(1, TouchPhase::Began, kStart);
  input.QueueTouch(1, TouchPhase::Moved, kStart + Vector2{-20, 0});
  input.QueueTouch(1, TouchPhase::Moved, kStart + Vector2{-70, 0});
  input.QueueTouch(1, TouchPhase::Ended, kStart + Vector2{-80, 0});
  Frame(3);
  EXPECT_EQ(Taken(), Texts{"Left"});
}

TEST_F(SwipeGestureTest, TapsRaiseNothing) {
  // Three kinds of tap share one check: a finger that slips by about 3.6 units, a finger that
  // lands and lifts between two frames, and a mouse click.
  input.QueueTouch(1, TouchPhase::Began, kStart);
  Frame();
  input.QueueTouch(1, TouchPhase::Ended, kStart + Vector2{3, -2});
  Frame();
  input.QueueTouch(2, TouchPhase::Began, kStart);
  input.QueueTouch(2, TouchPhase::Ended, kStart);
  Frame(3);
  input.QueuePointer(kStart, true);
  input.QueuePointer(kStart, false);
  Frame(3);
  EXPECT_EQ(Taken(), Texts{});
}

TEST_F(SwipeGestureTest, SecondFingerCancelsTheDrag) {
  // Lands during the drag and stays.
  input.QueueTouch(1, TouchPhase::Began, kStart);
  Frame();
  input.QueueTouch(2, TouchPhase::Began, {100, 100});
  Frame();
  // 100 units within a few frames would be a swipe for a lone finger, so only the second finger
  // explains the silence.
  input.QueueTouch(1, TouchPhase::Moved, kStart + Vector2{100, 0});
  Frame();
  input.QueueTouch(1, TouchPhase::Ended, kStart + Vector2{100, 0});
  // Both fingers lift here, so the next part starts with an empty screen.
  input.QueueTouch(2, TouchPhase::Ended, {100, 100});
  Frame();
  EXPECT_EQ(Taken(), Texts{});

  // Taps and lifts before the first finger moves.
  input.QueueTouch(1, TouchPhase::Began, kStart);
  Frame();
  input.QueueTouch(2, TouchPhase::Began, {100, 100});
  Frame();
  input.QueueTouch(2, TouchPhase::Ended, {100, 100});
  Frame();
  // Finger 1 is alone again by now, but its drag stays cancelled: a second finger spoils it for
  // good and not just while it is down.
  input.QueueTouch(1, TouchPhase::Moved, kStart + Vector2{100, 0});
  Frame();
  input.QueueTouch(1, TouchPhase::Ended, kStart + Vector2{100, 0});
  Frame();
  EXPECT_EQ(Taken(), Texts{});

  // Two fingers land together; one lifts, the other swipes on.
  input.QueueTouch(1, TouchPhase::Began, kStart);
  input.QueueTouch(2, TouchPhase::Began, {100, 100});
  Frame();
  input.QueueTouch(2, TouchPhase::Ended, {100, 100});
  Frame();
  // The remaining finger never had the screen to itself when it landed, so its drag does not count
  // either.
  input.QueueTouch(1, TouchPhase::Moved, kStart + Vector2{0, -100});
  Frame();
  input.QueueTouch(1, TouchPhase::Ended, kStart + Vector2{0, -100});
  Frame();
  EXPECT_EQ(Taken(), Texts{});

  Swipe(kStart, kStart + Vector2{0, -100});
  EXPECT_EQ(Taken(), Texts{"Down"}) << "with every finger lifted, swipes work again";
}

TEST_F(SwipeGestureTest, MouseDragsCountUnlessRefused) {
  // Brings the mouse to the start with the button up, so the press that follows involves no jump.
  input.QueuePointer(kStart, false);
  Frame();
  input.QueuePointer(kStart, true);
  Frame();
  // (-60, 60) is about 85 units at 135 degrees, the middle of "Up & Left".
  input.QueuePointer(kStart + Vector2{-60, 60}, true);
  Frame();
  input.QueuePointer(kStart + Vector2{-60, 60}, false);
  Frame();
  EXPECT_EQ(Taken(), Texts{"Up & Left"});

  swipe->acceptMouse = false;
  input.QueuePointer(kStart, true);
  Frame();
  input.QueuePointer(kStart + Vector2{-60, 60}, true);
  Frame();
  input.QueuePointer(kStart + Vector2{-60, 60}, false);
  Frame();
  EXPECT_EQ(Taken(), Texts{});
  // acceptMouse is still false here, and a finger drives the pointer as well. The component has to
  // tell the two apart, or this swipe would be refused as a mouse drag.
  Swipe(kStart, kStart + Vector2{-60, 60});
  EXPECT_EQ(Taken(), Texts{"Up & Left"}) << "fingers still count, once each even though they move the pointer";
}

TEST_F(SwipeGestureTest, WorksOnlyWhileActiveAndEnabled) {
  gestures->SetActive(false);
  Swipe(kStart, kStart + Vector2{100, 0});
  EXPECT_EQ(Taken(), Texts{});
  // The object is switched back on before the component goes off, so each switch is shown to be
  // enough by itself.
  gestures->SetActive(true);
  swipe->SetEnabled(false);
  Swipe(kStart, kStart + Vector2{100, 0});
  EXPECT_EQ(Taken(), Texts{});

  // Switched on while a finger is already down: that drag is not a swipe.
  input.QueueTouch(1, TouchPhase::Began, kStart);
  Frame();
  swipe->SetEnabled(true);
  // The move is long and quick enough for a swipe. It is refused only because the finger landed
  // while the component was off.
  input.QueueTouch(1, TouchPhase::Moved, kStart + Vector2{100, 0});
  Frame();
  input.QueueTouch(1, TouchPhase::Ended, kStart + Vector2{100, 0});
  Frame();
  EXPECT_EQ(Taken(), Texts{});

  // Switched off in the middle of a drag.
  input.QueueTouch(1, TouchPhase::Began, kStart);
  Frame();
  gestures->SetActive(false);
  input.QueueTouch(1, TouchPhase::Moved, kStart + Vector2{100, 0});
  Frame();
  // Back on before the lift and still well within 0.6 s, so a start point kept from before the
  // switch would raise "Right" at the release.
  gestures->SetActive(true);
  input.QueueTouch(1, TouchPhase::Ended, kStart + Vector2{100, 0});
  Frame();
  EXPECT_EQ(Taken(), Texts{});

  // A full swipe at the end shows that the broken-off drags left nothing behind that blocks later
  // ones.
  Swipe(kStart, kStart + Vector2{100, 0});
  EXPECT_EQ(Taken(), Texts{"Right"});
}

// Resolves {"object": "<name>"} to the first component of the named object.
class NameReader : public engine::FieldReader {
 public:
  // Keeps a reference only, so the world has to outlive the reader.
  explicit NameReader(engine::World& world) : m_world(world) {}
  bool ReadObject(const engine::Value& value, engine::Object*& object, std::string& error) override {
    object = m_world.Find(value.value("object", ""));
    // When the object is found, || skips the right side and error stays untouched. Otherwise the
    // comma expression sets the message and yields false.
    return object != nullptr || (error = "no such object", false);
  }
  bool ReadComponent(const engine::Value& value, const engine::TypeInfo& wanted, engine::Component*& component,
                     std::string& error) override {
    engine::Object* object = nullptr;
    // On failure ReadObject has already set error, so it is passed on as it is.
    if (!ReadObject(value, object, error)) return false;
    component = object->GetComponent(wanted);
    return component != nullptr || (error = "no component", false);
  }
  bool ReadTemplate(const engine::Value&, engine::Object*&, std::string& error) override {
    // The assignment runs first and the comma then yields false, so every template reference fails
    // with this message.
    return error = "no templates", false;
  }

 private:
  engine::World& m_world;
};

TEST_F(SwipeGestureTest, SceneDataSetsThresholdsAndBindsTheEvent) {
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("SwipeGesture");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->FindField("minimumDistance")->defaultValue, 40);
  // 0.6 has no exact binary form, so the value is compared as a float and with tolerance, unlike
  // the exact 40 above.
  EXPECT_FLOAT_EQ(type->FindField("maximumDuration")->defaultValue.get<float>(), 0.6f);
  EXPECT_EQ(type->FindField("acceptMouse")->defaultValue, true);
  EXPECT_EQ(type->FindField("swiped")->type, engine::FieldType::Event);

  engine::Object& other = world.CreateObject("Gestures2");
  // The cast is valid because the component was created from the SwipeGesture type itself.
  auto* fromData = static_cast<engine::SwipeGesture*>(other.AddComponent(*type));
  NameReader reader(world);
  std::string error;
  ASSERT_TRUE(type->FindField("minimumDistance")->read(*fromData, 20, reader, error)) << error;
  // The reader looks up "Agent", the object made in SetUp, and hands back its component, so this
  // binding ends in the same sink as the fixture's own.
  ASSERT_TRUE(type->FindField("swiped")->read(
      *fromData, engine::Value::parse(R"([{"target": {"object": "Agent"}, "operation": "Take"}])"), reader, error))
      << error;
  // With the fixture's own gesture off, the text can come only from the one filled from data. The
  // 30 units lie between its minimum of 20 and the default of 40, so the swipe also proves that
  // the 20 took effect.
  swipe->SetEnabled(false);
  Swipe(kStart, EndAt(270, 30));
  EXPECT_EQ(Taken(), Texts{"Down"});
}

TEST_F(SwipeGestureTest, BadThresholdsFallBackWithOneWarningEach) {
  swipe->minimumDistance = -5;
  swipe->maximumDuration = 0;
  // Three swipes run with the bad values, though the log below may hold only one warning for each
  // field.
  Swipe(kStart, kStart);
  // 39 and 41 units lie on either side of the fallback of 40, so only the second may raise "Up".
  Swipe(kStart, EndAt(90, 39));
  Swipe(kStart, EndAt(90, 41));
  EXPECT_EQ(Taken(), Texts{"Up"}) << "as with 40 units in 0.6 s";
  // The fallback is written into the fields themselves, not just used in their place.
  EXPECT_EQ(swipe->minimumDistance, 40);
  EXPECT_FLOAT_EQ(swipe->maximumDuration, 0.6f);
  EXPECT_EQ(engine::Log::Texts(),
            (Texts{"Gestures (SwipeGesture): minimumDistance -5 is below 1 unit; using 40",
                   "Gestures (SwipeGesture): maximumDuration 0 is not a positive number of seconds; using 0.6"}));
}

}  // namespace
}  // namespace inputtest
