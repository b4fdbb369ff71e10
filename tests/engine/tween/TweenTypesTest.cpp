// Loop types and easing curves as scene data sets them: by name or by number, written by name.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace tweentest {
namespace {

using namespace engine;

// Checks that enum fields of a component can be read from a name or a number and are written back
// as a name. The fixture registers the enums and a small component; each test then passes values
// through a registered field's read function and looks at the member behind it. The reader and
// writer only fill in the interface, as enum fields hold no references.
class Swinger : public Component {
 public:
  LoopType loopType = LoopType::None;
  EaseType easeType = EaseType::OutExpo;
};

// Scene references do not come up here; any request for one is a failure.
class NoReferences : public FieldReader {
 public:
  // The comma operator stores the message first and then yields false as the result.
  bool ReadObject(const Value&, Object*&, std::string& error) override { return error = "no objects", false; }
  bool ReadComponent(const Value&, const TypeInfo&, Component*&, std::string& error) override {
    return error = "no components", false;
  }
  bool ReadTemplate(const Value&, Object*&, std::string& error) override { return error = "no templates", false; }
};

class NoWriter : public FieldWriter {
 public:
  Value WriteObject(const Object*) override { return nullptr; }
  Value WriteComponent(const Component*) override { return nullptr; }
  Value WriteTemplate(const Object*) override { return nullptr; }
};

class TweenTypesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterTweenTypes(registry);
    // Registering twice must do no harm: a second pass that added the names again would break the
    // count of EaseType values checked below.
    RegisterTweenTypes(registry);
    registry.Register<Swinger>("Swinger")
        .Field("loopType", &Swinger::loopType)
        .Field("easeType", &Swinger::easeType);
    swinger = world.CreateObject("Swinger").AddComponent<Swinger>();
  }

  bool Set(const char* field, const Value& value) {
    // Cleared so that a message found afterwards belongs to this read.
    error.clear();
    return swinger->GetTypeInfo().FindField(field)->read(*swinger, value, reader, error);
  }

  World world;
  Swinger* swinger = nullptr;
  NoReferences reader;
  std::string error;
};

TEST_F(TweenTypesTest, LoopTypesReadByNameOrNumberAndRefuseOthers) {
  EXPECT_EQ(swinger->GetTypeInfo().FindField("loopType")->defaultValue, Value("None"));
  EXPECT_TRUE(Set("loopType", "PingPong"));
  EXPECT_EQ(swinger->loopType, LoopType::PingPong);
  EXPECT_TRUE(Set("loopType", 1));
  EXPECT_EQ(swinger->loopType, LoopType::Loop);
  EXPECT_FALSE(Set("loopType", "Sideways"));
  EXPECT_EQ(error, "no value named \"Sideways\" in LoopType");
  EXPECT_FALSE(Set("loopType", 3));
  // Still the value set by the number 1: neither the unknown name nor the number 3 touched the
  // field.
  EXPECT_EQ(swinger->loopType, LoopType::Loop);
}

TEST_F(TweenTypesTest, EveryCurveReadsByItsOwnNameAndWritesItBack) {
  const FieldInfo* field = swinger->GetTypeInfo().FindField("easeType");
  EXPECT_EQ(field->defaultValue, Value("OutExpo"));
  // Holds only while the enumerators run from 0 without gaps and InOutBounce is the last, which
  // the loop below relies on too.
  EXPECT_EQ(TypeRegistry::Instance().FindEnum("EaseType")->values.size(),
            static_cast<size_t>(EaseType::InOutBounce) + 1);
  NoWriter writer;
  for (int i = 0; i <= static_cast<int>(EaseType::InOutBounce); ++i) {
    const auto type = static_cast<EaseType>(i);
    ASSERT_TRUE(Set("easeType", EaseTypeName(type))) << error;
    EXPECT_EQ(swinger->easeType, type);
    EXPECT_EQ(field->write(*swinger, writer), Value(EaseTypeName(type)));
  }
  // The loop left the field at InOutBounce, so finding InExpo proves that the number was applied.
  EXPECT_TRUE(Set("easeType", 16));
  EXPECT_EQ(swinger->easeType, EaseType::InExpo);
  EXPECT_FALSE(Set("easeType", "EaseInOutExpo"));
}

}  // namespace
}  // namespace tweentest
