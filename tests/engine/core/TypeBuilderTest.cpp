// Registering a type's fields: one fresh component serves every default, and each field reaches
// its member wherever it lies in the object, for a type that can be created and one that cannot.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Vector3.h"

namespace coretest {
namespace {

using engine::Component;
using engine::Value;

// Counts its constructions and destructions, to show how many fresh copies registering takes.
class Counted : public Component {
 public:
  static inline int made = 0;
  static inline int alive = 0;
  Counted() {
    ++made;
    ++alive;
  }
  ~Counted() override { --alive; }

  int count = 7;
  float speed = 2.5f;
  std::string label = "counted";
  std::vector<int> steps{4, 5};
};

// A polymorphic first base takes the start of the object, so the Component part comes after it and
// the base's members lie before the Component part.
class Leading {
 public:
  virtual ~Leading() = default;
  double lead = 0.75;
};

class Behind : public Leading, public Component {
 public:
  int front = 1;
  std::string name = "behind";
};

class BehindMore : public Behind {
 public:
  engine::Vector3 more{1, 2, 3};
};

// Cannot be created: its field has no default, and is reached in the subclass's objects.
class Shape : public Component {
 public:
  virtual float Area() const = 0;
  float scale = 2;
};

class Square : public Shape {
 public:
  float Area() const override { return side * side * scale; }
  int side = 3;
};

// Every reference maps to itself: the fields copied here hold none.
class SameRemap : public engine::FieldRemap {
 public:
  engine::Object* Map(engine::Object* object) const override { return object; }
  Component* Map(Component* component) const override { return component; }
};

class NoReferences : public engine::FieldReader, public engine::FieldWriter {
 public:
  bool ReadObject(const Value&, engine::Object*&, std::string&) override { return false; }
  bool ReadComponent(const Value&, const engine::TypeInfo&, Component*&, std::string&) override {
    return false;
  }
  bool ReadTemplate(const Value&, engine::Object*&, std::string&) override { return false; }
  Value WriteObject(const engine::Object*) override { return nullptr; }
  Value WriteComponent(const Component*) override { return nullptr; }
  Value WriteTemplate(const engine::Object*) override { return nullptr; }
};

void RegisterLayoutTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  engine::RegisterCoreTypes(registry);
  registry.Register<Behind>("Behind")
      .Field<double>("lead", &Leading::lead)
      .Field("front", &Behind::front)
      .Field("name", &Behind::name);
  registry.Register<BehindMore, Behind>("BehindMore").Field("more", &BehindMore::more);
  registry.Register<Shape>("Shape").Field("scale", &Shape::scale);
  registry.Register<Square, Shape>("Square").Field("side", &Square::side);
}

TEST(TypeBuilderTest, RegisteringATypeMakesAtMostOneFreshComponentForAllItsDefaults) {
  auto& registry = engine::TypeRegistry::Instance();
  engine::RegisterCoreTypes(registry);
  Counted::made = 0;
  registry.Register<Counted>("Counted")
      .Field("count", &Counted::count)
      .Field("speed", &Counted::speed)
      .Field("label", &Counted::label)
      .Field("steps", &Counted::steps);
  EXPECT_LE(Counted::made, 1);   // none when an earlier run of the test registered it
  EXPECT_EQ(Counted::alive, 0);  // the fresh one goes with its builder
  const engine::TypeInfo& type = engine::TypeOf<Counted>();
  EXPECT_EQ(type.FindField("count")->defaultValue, Value(7));
  EXPECT_EQ(type.FindField("speed")->defaultValue, Value(2.5f));
  EXPECT_EQ(type.FindField("label")->defaultValue, Value("counted"));
  EXPECT_EQ(type.FindField("steps")->defaultValue, Value::array({4, 5}));
}

TEST(TypeBuilderTest, EachFieldReadsWritesAndCopiesItsOwnMember) {
  RegisterLayoutTypes();
  struct Case {
    std::string type;
    std::string field;
    Value defaultValue;  // null for a field of a type that cannot be created
    Value set;
    std::function<Value(const Component&)> member;  // the member itself, read directly
  };
  const std::vector<Case> cases = {
      {"Behind", "lead", 0.75, 0.5,
       [](const Component& c) { return Value(dynamic_cast<const Behind&>(c).lead); }},
      {"Behind", "front", 1, -4,
       [](const Component& c) { return Value(dynamic_cast<const Behind&>(c).front); }},
      {"Behind", "name", "behind", "ahead",
       [](const Component& c) { return Value(dynamic_cast<const Behind&>(c).name); }},
      {"BehindMore", "lead", 0.75, 1.5,
       [](const Component& c) { return Value(dynamic_cast<const BehindMore&>(c).lead); }},
      {"BehindMore", "name", "behind", "further",
       [](const Component& c) { return Value(dynamic_cast<const BehindMore&>(c).name); }},
      {"BehindMore", "more", {1.0, 2.0, 3.0}, {4.0, 5.0, 6.0},
       [](const Component& c) {
         const engine::Vector3& more = dynamic_cast<const BehindMore&>(c).more;
         return Value::array({more.x, more.y, more.z});
       }},
      {"Square", "scale", nullptr, 0.5,
       [](const Component& c) { return Value(dynamic_cast<const Square&>(c).scale); }},
      {"Square", "side", 3, 9,
       [](const Component& c) { return Value(dynamic_cast<const Square&>(c).side); }},
  };
  NoReferences references;
  const SameRemap remap;
  for (const Case& c : cases) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(c.type);
    ASSERT_NE(type, nullptr) << c.type;
    const engine::FieldInfo* field = type->FindField(c.field);
    ASSERT_NE(field, nullptr) << c.type << "." << c.field;
    EXPECT_EQ(field->defaultValue, c.defaultValue) << c.type << "." << c.field;
    const auto source = type->Create();
    const auto copy = type->Create();
    ASSERT_NE(source, nullptr) << c.type;
    std::string error;
    EXPECT_TRUE(field->read(*source, c.set, references, error)) << c.type << "." << c.field << ": " << error;
    EXPECT_EQ(c.member(*source), c.set) << c.type << "." << c.field;
    EXPECT_EQ(field->write(*source, references), c.set) << c.type << "." << c.field;
    field->copy(*copy, *source, remap);
    EXPECT_EQ(c.member(*copy), c.set) << c.type << "." << c.field;
  }
}

}  // namespace
}  // namespace coretest
