// Layer names, masks built from them, the mask's scene-field form and the colliders' scene fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerMaskCodec.h"

namespace physicstest {
namespace {

using engine::FieldCodec;
using engine::LayerMask;
using engine::Layers;
using engine::Value;

// The codec's Read takes a FieldReader for values that point at objects. A mask holds none, so
// this one refuses every lookup, and a mask read that tried to resolve a reference would get
// nothing to work with.
class NoReferences : public engine::FieldReader {
 public:
  bool ReadObject(const Value&, engine::Object*&, std::string&) override { return false; }
  bool ReadComponent(const Value&, const engine::TypeInfo&, engine::Component*&, std::string&) override {
    return false;
  }
  bool ReadTemplate(const Value&, engine::Object*&, std::string&) override { return false; }
};

// The counterpart for Write: each reference becomes null, so the numbers expected from the codec
// can only come from the mask's own bits.
class NoWriter : public engine::FieldWriter {
 public:
  Value WriteObject(const engine::Object*) override { return nullptr; }
  Value WriteComponent(const engine::Component*) override { return nullptr; }
  Value WriteTemplate(const engine::Object*) override { return nullptr; }
};

using LayerMaskTest = PhysicsTest;

TEST_F(LayerMaskTest, NamesMapToLayersBothWaysAndCanBeChanged) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::NameToLayer("Obstacle"), -1);
  EXPECT_EQ(Layers::NameToLayer(""), -1);  // unnamed layers do not answer to the empty name
  Layers::SetName(8, "Obstacle");
  EXPECT_EQ(Layers::NameToLayer("Obstacle"), 8);
  EXPECT_EQ(Layers::LayerToName(8), "Obstacle");
  // Asking for a layer past 31 gives the empty name and logs nothing: the check further down
  // compares the whole log and finds only the SetName message.
  EXPECT_EQ(Layers::LayerToName(40), "");

  // 32 is the first number past the last layer. The name is refused with a message.
  Layers::SetName(32, "Beyond");
  EXPECT_THAT(engine::Log::Texts(),
              testing::ElementsAre("Cannot name layer 32 \"Beyond\": layers are numbered 0 to 31"));
  Layers::ResetNames();
  EXPECT_EQ(Layers::NameToLayer("Obstacle"), -1);
}

TEST_F(LayerMaskTest, MasksHoldTheirLayersAndNothingOutOfRange) {
  Layers::SetName(8, "Obstacle");
  // Name order does not matter: Obstacle gives bit 8 (256) and Default bit 0 (1), together 257.
  // The unknown name is logged and dropped while the known ones still count.
  const LayerMask mask = LayerMask::FromNames({"Obstacle", "Default", "Nowhere"});
  EXPECT_EQ(mask.Bits(), (1u << 8) | 1u);
  EXPECT_THAT(engine::Log::Texts(),
              testing::ElementsAre("No layer is named \"Nowhere\"; the mask leaves it out"));
  EXPECT_TRUE(mask.Contains(8));
  EXPECT_FALSE(mask.Contains(5));
  EXPECT_TRUE(LayerMask::All().Contains(31));
  // Shifting a 32-bit value by 32 or by -1 is undefined in C++, so numbers outside 0 to 31 need an
  // answer of their own even when every bit is set.
  EXPECT_FALSE(LayerMask::All().Contains(32));
  EXPECT_FALSE(LayerMask::All().Contains(-1));
  EXPECT_EQ(LayerMask::FromLayer(-1), LayerMask::None());
  EXPECT_EQ(LayerMask::FromLayer(3).With(4), LayerMask(0b11000));
}

TEST_F(LayerMaskTest, SceneFieldReadsBitsOrNamesAndWritesBits) {
  // Names are looked up while a value is read, so the layer must be named before the loop runs.
  Layers::SetName(8, "Obstacle");
  NoReferences reader;
  struct Case {
    Value value;
    bool ok;
    uint32_t bits;
    const char* error;
  };
  // -1 and 4294967295 are the signed and unsigned spellings of the same 32 set bits; 4294967296 is
  // one past them and is refused. An empty list is a valid empty mask. One unknown name refuses
  // the whole list, unlike FromNames, which skips it.
  const Case cases[] = {
      {Value(256), true, 256, ""},
      {Value(-1), true, 0xFFFFFFFFu, ""},
      {Value(4294967295LL), true, 0xFFFFFFFFu, ""},
      {Value::array({"Obstacle", "UI"}), true, (1u << 8) | (1u << 5), ""},
      {Value::array(), true, 0, ""},
      {Value::array({"Obstacle", "Nowhere"}), false, 0, "no layer named \"Nowhere\""},
      {Value::array({3}), false, 0, "expected a layer name"},
      {Value(4294967296LL), false, 0, "layer bits out of 32-bit range"},
      {Value("Obstacle"), false, 0, "expected layer bits or a list of layer names"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.dump());
    // Starts from 7, a value no accepted case produces, so an untouched mask can be told from one
    // that was written.
    LayerMask mask(7);
    std::string error;
    EXPECT_EQ(FieldCodec<LayerMask>::Read(c.value, mask, reader, error), c.ok);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(mask.Bits(), c.ok ? c.bits : 7u);  // a refused value leaves the field alone
  }
  NoWriter writer;
  // The full mask is written in its signed form, -1, which the cases above show reads back as all
  // 32 bits.
  EXPECT_EQ(FieldCodec<LayerMask>::Write(LayerMask::All(), writer), Value(-1));
  EXPECT_EQ(FieldCodec<LayerMask>::Write(LayerMask(256), writer), Value(256));
}

TEST_F(LayerMaskTest, CollidersRegisterTheirSceneFields) {
  const engine::TypeInfo& box = engine::TypeOf<engine::BoxCollider>();
  EXPECT_EQ(box.Name(), "BoxCollider");
  std::vector<std::string> names;
  // ElementsAre compares order too, so reordering the registered fields fails here as surely as
  // renaming one.
  for (const engine::FieldInfo* field : box.AllFields()) names.push_back(field->name);
  EXPECT_THAT(names, testing::ElementsAre("center", "size", "isTrigger"));
  EXPECT_EQ(box.FindField("size")->defaultValue, Value::array({1.0, 1.0, 1.0}));
  const engine::TypeInfo& box2D = engine::TypeOf<engine::BoxCollider2D>();
  names.clear();
  for (const engine::FieldInfo* field : box2D.AllFields()) names.push_back(field->name);
  EXPECT_THAT(names, testing::ElementsAre("offset", "size", "isTrigger"));
}

}  // namespace
}  // namespace physicstest
