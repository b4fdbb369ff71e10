// The type registry: fields of every kind set from data and read back, operations called by name,
// and events with their bindings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "CoreFixtures.h"

namespace coretest {
namespace {

using engine::Object;
using engine::Value;

// Resolves {"object": "<name>"} against a fixed table, as a scene loader would by id.
class TableReader : public engine::FieldReader {
 public:
  std::map<std::string, Object*> objects;
  std::map<std::string, Object*> templates;

  // On a miss, the comma expression fills in the error and returns false, and object is left as it
  // was.
  bool ReadObject(const Value& value, Object*& object, std::string& error) override {
    auto it = objects.find(value.value("object", ""));
    if (it == objects.end()) return error = "dangling reference", false;
    object = it->second;
    return true;
  }
  // Goes through ReadObject, so an unknown name fails with its error. A known object without a
  // component of the wanted type fails with a second text that names the type.
  bool ReadComponent(const Value& value, const engine::TypeInfo& wanted, engine::Component*& component,
                     std::string& error) override {
    Object* object = nullptr;
    if (!ReadObject(value, object, error)) return false;
    component = object->GetComponent(wanted);
    if (component == nullptr) return error = "no " + wanted.Name(), false;
    return true;
  }
  // Looks in a table of its own, so the name of a scene object does not resolve as a template.
  bool ReadTemplate(const Value& value, Object*& templateObject, std::string& error) override {
    auto it = templates.find(value.value("template", ""));
    if (it == templates.end()) return error = "dangling template", false;
    templateObject = it->second;
    return true;
  }
};

// Mirrors TableReader: it writes the same shapes that TableReader accepts, so a value can be set,
// written back and compared with the input. A component is written as its object's name alone,
// because on reading the field itself says which type is wanted. A null pointer becomes a null
// Value.
class NameWriter : public engine::FieldWriter {
 public:
  Value WriteObject(const Object* object) override { return object ? Value{{"object", object->Name()}} : Value(); }
  Value WriteComponent(const engine::Component* c) override {
    return c ? Value{{"object", c->GetObject().Name()}} : Value();
  }
  Value WriteTemplate(const Object* t) override { return t ? Value{{"template", t->Name()}} : Value(); }
};

class RegistryTest : public ::testing::Test {
 protected:
  // The types are registered first, since both the lookup of "Gadget" and AddComponent come after
  // it. The log is cleared so that tests can count lines from zero. The reader's tables are filled
  // last, from objects that exist by then.
  void SetUp() override {
    RegisterFixtureTypes();
    engine::Log::Clear();
    type = engine::TypeRegistry::Instance().Find("Gadget");
    ASSERT_NE(type, nullptr);
    self = world.CreateObject("Self").AddComponent<Gadget>();
    other = world.CreateObject("Other").AddComponent<Gadget>();
    reader.objects = {{"Self", &self->GetObject()}, {"Other", &other->GetObject()}};
    reader.templates = {{"Bullet", &world.ActiveScene().CreateTemplate("Bullet")}};
  }

  // An unknown field fails the expectation and returns false, so the null info is not used. The
  // result is otherwise that of the field's own read function, with error passed through.
  bool Set(const std::string& field, const Value& value, std::string& error) {
    const engine::FieldInfo* info = type->FindField(field);
    EXPECT_NE(info, nullptr) << field;
    return info != nullptr && info->read(*self, value, reader, error);
  }
  Value Get(const std::string& field) {
    // References come out as names, which compare by value.
    NameWriter writer;
    return type->FindField(field)->write(*self, writer);
  }

  engine::World world;
  const engine::TypeInfo* type = nullptr;
  Gadget* self = nullptr;
  Gadget* other = nullptr;
  TableReader reader;
};

TEST_F(RegistryTest, TypesAreFoundByNameWithTheirFieldsInDeclaredOrder) {
  EXPECT_EQ(type->Base(), engine::TypeRegistry::Instance().Find("Component"));
  EXPECT_TRUE(type->IsA(engine::TypeOf<engine::Component>()));
  const auto fields = type->AllFields();
  ASSERT_EQ(fields.size(), 19u);
  EXPECT_EQ(fields.front()->name, "flag");
  EXPECT_EQ(fields.back()->name, "switches");
  // Defaults are kept as Values, in the same form that data uses.
  EXPECT_EQ(type->FindField("count")->defaultValue, Value(3));
  EXPECT_EQ(type->FindField("label")->defaultValue, Value("gadget"));
  EXPECT_EQ(type->FindField("mood")->enumInfo->name, "Mood");
  EXPECT_EQ(type->FindField("partner")->componentType, type);
  // For a list, elementType tells what each entry holds; here these are component references.
  EXPECT_EQ(type->FindField("others")->elementType, engine::FieldType::ComponentRef);
  auto made = type->Create();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(engine::TypeRegistry::Instance().Find("Nothing"), nullptr);
}

TEST_F(RegistryTest, EveryFieldTypeIsSetFromDataAndReadsBack) {
  struct Case {
    std::string field;
    Value in;
    Value out;  // what the field writes back; null means the same as in
  };
  // Several fields have two rows because they accept more than one form but write back only one.
  // The integer 3 for speed returns as 3.0, "#FF0000" returns as four channels from 0 to 1, and
  // mood given as the index 2 returns as the name "Lost".
  const std::vector<Case> cases = {
      {"flag", true, nullptr},
      {"count", -42, nullptr},
      {"speed", 2.5, nullptr},
      {"speed", 3, 3.0},
      {"precise", 0.125, nullptr},
      {"label", "Открыта?", nullptr},
      {"coordinate", {1.5, -2}, {1.5, -2.0}},
      {"offset", {1, 2, 3}, {1.0, 2.0, 3.0}},
      {"turn", {0, 0, 0, 1}, {0.0, 0.0, 0.0, 1.0}},
      {"tint", "#FF0000", {1.0, 0.0, 0.0, 1.0}},
      {"tint", {0.5, 0.25, 0, 1}, {0.5, 0.25, 0.0, 1.0}},
      {"mood", "Alert", nullptr},
      {"mood", 2, "Lost"},
      {"target", {{"object", "Other"}}, nullptr},
      {"pivot", {{"object", "Other"}}, nullptr},
      {"partner", {{"object", "Other"}}, nullptr},
      {"partner", nullptr, nullptr},
      {"spawn", {{"template", "Bullet"}}, nullptr},
      {"clip", "sounds/pickup.wav", nullptr},
      {"others", Value::array({{{"object", "Other"}}, {{"object", "Self"}}}), nullptr},
      {"numbers", {1, 2, 3}, nullptr},
      {"switches", {true, false}, nullptr},
      {"changed", Value::array({{{"target", {{"object", "Other"}}}, {"operation", "Ping"}}}), nullptr},
  };
  // The rows run in order on the same component and nothing is reset between them, so the checks
  // after the loop see the last value each field was given.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_TRUE(Set(c.field, c.in, error)) << c.field << ": " << error;
    // A null out falls back to in. The row that sets partner to null fits this too, since null is
    // then expected on both sides.
    EXPECT_EQ(Get(c.field), c.out.is_null() ? c.in : c.out) << c.field;
  }
  EXPECT_EQ(self->target.Get(), &other->GetObject());
  EXPECT_EQ(self->others.size(), 2u);
  // Invoking the event shows that the binding read from data really reaches the other object,
  // beyond being written back correctly.
  self->changed.Invoke();
  EXPECT_THAT(other->calls, ::testing::ElementsAre("Ping"));
}

TEST_F(RegistryTest, AValueOfTheWrongKindIsRefusedWithAReasonAndLeavesTheField) {
  struct Case {
    std::string field;
    Value in;
  };
  // Some rows are wrong only in part or in size: 5000000000 is a whole number but exceeds the
  // 2147483647 that a 32-bit int can hold, 7 is no valid mood, and {1, "x"} begins with a good
  // element, so a reader that stored elements as it went would leave the list half changed.
  const std::vector<Case> cases = {
      {"flag", 1},          {"count", 1.5},       {"count", "3"},
      {"count", 5000000000}, {"offset", {1, 2}},   {"tint", "red"},
      {"mood", "Angry"},    {"mood", 7},          {"target", {{"object", "Ghost"}}},
      {"spawn", {{"template", "None"}}}, {"numbers", {1, "x"}}, {"changed", {{"operation", 3}}},
      {"clip", 12},
  };
  for (const Case& c : cases) {
    // Taken anew for each row, so the comparison below shows that a refused value changed nothing.
    const Value before = Get(c.field);
    std::string error;
    EXPECT_FALSE(Set(c.field, c.in, error)) << c.field << " accepted " << c.in.dump();
    EXPECT_FALSE(error.empty()) << c.field;
    EXPECT_EQ(Get(c.field), before) << c.field;
  }
}

TEST_F(RegistryTest, OperationsAreCalledByNameWithConvertedArguments) {
  engine::Event event;
  event.AddBinding({self, "Ping", {}});
  // The stored argument need not have the operation's exact type: the float 4 is recorded as
  // "SetCount 4", and the integer 2 given to Scale below as 2.000000.
  event.AddBinding({self, "SetCount", 4.0f});
  event.AddBinding({self, "Say", std::string("hello")});
  event.AddBinding({self, "Scale", 2});
  event.AddBinding({self, "Aim", engine::Ref<Object>(&other->GetObject())});
  event.AddBinding({self, "Say", {}});  // takes the runtime argument
  // The runtime argument reaches only the last binding. The earlier Say keeps its stored "hello",
  // and Ping runs although it has no use for "swipe".
  event.Invoke(std::string("swipe"));
  EXPECT_THAT(self->calls, ::testing::ElementsAre("Ping", "SetCount 4", "Say hello", "Scale 2.000000",
                                                  "Aim Other", "Say swipe"));
  // A skipped binding would have left a warning here.
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(RegistryTest, ABrokenBindingWarnsOnceAndIsSkipped) {
  engine::Event event;
  event.AddBinding({self, "Vanish", {}});
  event.AddBinding({other, "SetCount", std::string("many")});
  event.AddBinding({self, "Ping", {}});
  Gadget* doomed = world.CreateObject("Doomed").AddComponent<Gadget>();
  event.AddBinding({doomed, "Ping", {}});
  // No frame runs between Destroy and Invoke, so the binding has to count as broken from the
  // moment of the call.
  world.Destroy(doomed->GetObject());
  event.Invoke();
  // The second call separates warning once from warning each time: three broken bindings give
  // three lines, not six, while the good Ping runs both times.
  event.Invoke();
  EXPECT_THAT(self->calls, ::testing::ElementsAre("Ping", "Ping"));
  // The text "many" does not convert to a number, so count keeps its default of 3.
  EXPECT_EQ(other->count, 3);
  ASSERT_EQ(engine::Log::Lines().size(), 3u);
  EXPECT_EQ(engine::Log::Lines()[0].text, "Event binding skipped: Self (Gadget) has no operation \"Vanish\"");
  engine::Event empty;
  empty.Invoke();  // no bindings: nothing happens
  EXPECT_EQ(engine::Log::Lines().size(), 3u);
}

TEST_F(RegistryTest, LogLinesPrintObjectsVectorsAndNumbersInTheirFixedForms) {
  // The cast gives the null pointer a component type, so it is printed through the same path as
  // self and comes out as "null". Vector parts have two fixed decimals, while plain numbers drop
  // trailing zeros.
  engine::Log::Info("Node ", self, " at ", engine::Vector3{1, 0, -2}, " count ", 2, " speed ", 0.5f,
                    " none ", static_cast<Gadget*>(nullptr), " object ", &other->GetObject(), " ", -3.25);
  ASSERT_EQ(engine::Log::Lines().size(), 1u);
  EXPECT_EQ(engine::Log::Lines()[0].text,
            "Node Self (Gadget) at (1.00, 0.00, -2.00) count 2 speed 0.5 none null object Other (Object) -3.25");
}

}  // namespace
}  // namespace coretest

#include "engine/core/Reflection.h"

namespace coretest {
namespace {

TEST_F(RegistryTest, ReflectionCallsAndSetsByName) {
  EXPECT_EQ(engine::FindComponentByTypeName(self->GetObject(), "Gadget"), self);
  // A base type's name also finds a component of a derived type.
  EXPECT_EQ(engine::FindComponentByTypeName(self->GetObject(), "Component"), self);
  EXPECT_EQ(engine::FindComponentByTypeName(self->GetObject(), "Nope"), nullptr);
  EXPECT_TRUE(engine::CallOperation(*self, "SetCount", 12));
  EXPECT_EQ(self->count, 12);
  EXPECT_FALSE(engine::CallOperation(*self, "SetCount", std::string("x")));
  EXPECT_FALSE(engine::CallOperation(*self, "Missing"));
  // Each of the two failed calls logs one line; the successful one logs nothing.
  EXPECT_EQ(engine::Log::Lines().size(), 2u);
  std::string error;
  EXPECT_TRUE(engine::SetField(*self, "label", "renamed", reader, error));
  // An unknown field is reported through error, unlike a failed operation, which goes to the log.
  EXPECT_FALSE(engine::SetField(*self, "nothing", 1, reader, error));
  EXPECT_EQ(error, "no field \"nothing\" on Gadget");
  NameWriter writer;
  const Value all = engine::FieldsAsValue(*self, writer);
  EXPECT_EQ(all["label"], "renamed");
  EXPECT_EQ(all["count"], 12);
  // The same number as AllFields gives, so no field is left out.
  EXPECT_EQ(all.size(), 19u);
}

}  // namespace
}  // namespace coretest
