// Fixture components of every field kind, a scene that sets them all, and a neutral description of
// a scene for comparing two of them; shared by the scene tests and the scene fuzz target.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneTypes.h"
#include "tests/support/RecordingFixture.h"

namespace scenetest {

using testsupport::Mood;

// Supplies small components, a scene text that sets their fields, and a way to reduce a loaded
// scene to plain values. RegisterSceneTestTypes has to run before the text is loaded, because the
// text refers to the types, fields and operations by their registered names. Describe then walks
// an object tree and writes each field through PathWriter, which turns references into paths. Two
// scenes loaded apart can thus be equal as values although their pointers differ.
class Marker : public engine::Component {
 public:
  int value = 0;
  // Bump takes no argument and Add takes a number, so events can bind both shapes of operation.
  void Bump() { ++value; }
  void Add(int amount) { value += amount; }
};

// One field of every kind a scene file can set, and operations that events bind.
class Probe : public testsupport::RecordingFixture {
 public:
  Probe() : RecordingFixture("probe") {}

  // The scene below asks for index 1 on object 2, which is the second Marker there: the disabled
  // one with value 2.
  engine::Ref<Marker> marker;
  engine::AssetRef<engine::TextAsset> script;
  // An entry may be empty: the scene below lists one Marker followed by null.
  std::vector<engine::Ref<Marker>> markers;
  std::vector<engine::Ref<engine::Object>> objects;
  std::vector<float> weights;
  std::vector<double> readings;
  std::vector<std::string> names;
  std::vector<engine::Vector3> points;
  std::vector<engine::Quaternion> turns;
  std::vector<Mood> moods;
  // Each event is itself a list of calls, so the scene nests two levels: its first step holds one
  // call and its second none.
  std::vector<engine::Event> steps;
};

// Notes the frame in which its object came alive.
class Waker : public engine::Component {
 public:
  // Static, so the names outlast the components and gather across scenes in the order the objects
  // come alive. It keeps growing until a test clears it.
  static inline std::vector<std::string> woken;
  uint64_t createdFrame = 0;

 protected:
  void OnCreate() override {
    createdFrame = GetTime().FrameCount();
    woken.push_back(GetObject().Name());
  }
};

// The strings are the names that scene text uses, so renaming one here means changing
// kEveryFieldScene and the scene files that use it.
inline void RegisterSceneTestTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  engine::RegisterSceneTypes(registry);
  registry.Register<Marker>("Marker")
      .Field("value", &Marker::value)
      .Operation("Bump", &Marker::Bump)
      .Operation("Add", &Marker::Add);
  // The helper returns a builder for Probe, and the chain adds the fields that Probe declares
  // itself.
  testsupport::RegisterRecordingFixture<Probe>(registry, "Probe")
      .Field("marker", &Probe::marker)
      .Field("script", &Probe::script)
      .Field("markers", &Probe::markers)
      .Field("objects", &Probe::objects)
      .Field("weights", &Probe::weights)
      .Field("readings", &Probe::readings)
      .Field("names", &Probe::names)
      .Field("points", &Probe::points)
      .Field("turns", &Probe::turns)
      .Field("moods", &Probe::moods)
      .Field("steps", &Probe::steps);
  registry.Register<Waker>("Waker");
}

// Object 1 points forward at objects 2 and 3 and at a template listed last.
inline constexpr const char* kEveryFieldScene = R"({
  "objects": [
    {"id": 1, "name": "Hub", "tag": "Player", "layer": 8, "position": [1, 2, 3], "rotation": [0, 90, 0],
     "scale": [2, 2, 2], "components": [
      {"type": "Probe", "fields": {
        "flag": true, "count": -4, "speed": 0.1, "precise": 0.1, "label": "Привет",
        "coordinate": [3, 4], "offset": [1, -2, 0.5], "turn": [0, 0, 0.70710677, 0.70710677],
        "tint": "#FF8000", "mood": "Alert",
        "target": {"object": 3}, "pivot": {"object": 2}, "marker": {"object": 2, "component": "Marker", "index": 1},
        "spawn": {"template": "Shot"}, "clip": "sounds/step.wav", "script": null,
        "changed": [
          {"target": {"object": 2, "component": "Marker"}, "operation": "Bump"},
          {"target": {"object": 1, "component": "Probe"}, "operation": "Aim", "argument": {"object": 3}},
          {"target": {"object": 1, "component": "Probe"}, "operation": "SetCount", "argument": 12}
        ],
        "markers": [{"object": 2, "component": "Marker"}, null],
        "objects": [{"object": 3, "path": "Tip"}, {"object": 1}],
        "numbers": [1, 2, 3], "weights": [0.25, 1e-7], "readings": [0.1], "names": ["a", ""],
        "points": [[0, 0, 1]], "turns": [[90, 0, 0]], "moods": ["Lost", 0],
        "steps": [[{"target": {"object": 1, "component": "Probe"}, "operation": "Say", "argument": "go"}], []]
      }}]},
    {"id": 2, "name": "Counter", "active": false, "components": [
      {"type": "Marker", "fields": {"value": 1}}, {"type": "Marker", "enabled": false, "fields": {"value": 2}}]},
    {"id": 3, "name": "Arm"},
    {"id": 4, "name": "Tip", "parent": 3}
  ],
  "templates": [
    {"id": 5, "name": "Shot", "components": [{"type": "Probe", "fields": {"target": {"object": 6}}}]},
    {"id": 6, "name": "Trail", "parent": 5}
  ]
})";

// Names references by where their targets stand ("Hub/Arm", "Hub/Arm#Marker#1"), so two scenes
// built apart can be compared.
class PathWriter : public engine::FieldWriter {
 public:
  static std::string PathOf(const engine::Object* object) {
    if (object == nullptr) return "none";
    std::string path = object->Name();
    // Walks up to the root and puts each parent's name in front, so Tip under Arm becomes
    // "scene:Arm/Tip".
    for (const engine::Object* o = object->Parent(); o != nullptr; o = o->Parent())
      path = o->Name() + "/" + path;
    // The prefix keeps a template apart from a scene object that has the same path.
    return (object->IsTemplate() ? "template:" : "scene:") + path;
  }
  engine::Value WriteObject(const engine::Object* object) override { return PathOf(object); }
  engine::Value WriteComponent(const engine::Component* component) override {
    if (component == nullptr) return "none";
    // Counts the components of the same type that stand before this one. The second Marker on
    // Counter gives "scene:Counter#Marker#1", while a lone Probe still gets "#0".
    int index = 0;
    for (const auto& other : component->GetObject().Components()) {
      // Has to stop before the count below, or the component would count itself and the first
      // would be number 1.
      if (other.get() == component) break;
      if (&other->GetTypeInfo() == &component->GetTypeInfo()) ++index;
    }
    return PathOf(&component->GetObject()) + "#" + component->GetTypeInfo().Name() + "#" +
           std::to_string(index);
  }
  engine::Value WriteTemplate(const engine::Object* templateObject) override {
    return PathOf(templateObject);
  }
};

// Comparing bits is stricter than comparing floats: 0.0f and -0.0f differ here, and a NaN equals
// another with the same bits. For example, 1.0f gives 1065353216. The copy through memcpy is the
// well-defined way to read them.
inline engine::Value Bits(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Everything a scene file can hold about an object tree, with floats as their exact bits.
inline engine::Value Describe(const engine::Object& object) {
  PathWriter writer;
  const engine::Transform& t = object.GetTransform();
  const engine::Vector3 p = t.LocalPosition();
  const engine::Quaternion r = t.LocalRotation();
  const engine::Vector3 s = t.LocalScale();
  // ActiveSelf is the object's own switch, so a child under an inactive parent is still described
  // as active if it was set so.
  engine::Value description = {{"name", object.Name()},
                               {"tag", object.Tag()},
                               {"layer", object.Layer()},
                               {"active", object.ActiveSelf()}};
  // Ten numbers in a fixed order: position, rotation, scale. They are local values, so moving a
  // parent does not change how its children are described.
  description["transform"] = {Bits(p.x), Bits(p.y), Bits(p.z), Bits(r.x), Bits(r.y),
                              Bits(r.z), Bits(r.w), Bits(s.x), Bits(s.y), Bits(s.z)};
  // Set up as an empty array first, so an object without components yields [] and not a null
  // value.
  description["components"] = engine::Value::array();
  for (const auto& component : object.Components()) {
    engine::Value fields = engine::Value::object();
    for (const engine::FieldInfo* field : component->GetTypeInfo().AllFields()) {
      // The writer decides how references look; it keeps no state, so one serves every component
      // of the object.
      fields[field->name] = field->write(*component, writer);
    }
    description["components"].push_back(
        {{"type", component->GetTypeInfo().Name()}, {"enabled", component->Enabled()}, {"fields", fields}});
  }
  description["children"] = engine::Value::array();
  // Recurses in child order, so two trees with the same children in a different order do not
  // compare equal.
  for (const auto& child : object.Children()) description["children"].push_back(Describe(*child));
  return description;
}

inline engine::Value Describe(const engine::Scene& scene) {
  engine::Value description = {{"objects", engine::Value::array()}, {"templates", engine::Value::array()}};
  // Roots are enough here, since the description of an object includes its children.
  for (engine::Object* root : scene.RootObjects()) description["objects"].push_back(Describe(*root));
  for (const auto& templ : scene.Templates()) description["templates"].push_back(Describe(*templ));
  return description;
}

}  // namespace scenetest
