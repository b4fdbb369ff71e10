// The enemies' registered types: their field records in declared order, their defaults, and the
// operations the level data binds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "tests/fixtures/BoardLevel.h"

namespace {

using engine::Value;

// Gives null for a name that was never registered, so callers check before they use the result.
const engine::TypeInfo* TypeNamed(const char* name) { return engine::TypeRegistry::Instance().Find(name); }

// An unknown type gives an empty list instead of a crash, and the comparison then fails with the
// expected names printed.
std::vector<std::string> FieldNames(const char* typeName) {
  std::vector<std::string> names;
  const engine::TypeInfo* type = TypeNamed(typeName);
  if (type == nullptr) return names;
  for (const engine::FieldInfo* field : type->AllFields()) names.push_back(field->name);
  return names;
}

class EnemiesTypesTest : public ::testing::Test {
 protected:
  // This runs before every test while the registry is one shared instance, so registering the same
  // types again in one process has to be harmless.
  void SetUp() override { fixtures::RegisterLevelTypes(); }
};

TEST_F(EnemiesTypesTest, EachTypeRegistersItsFieldsInDeclaredOrder) {
  using testing::ElementsAre;
  // ElementsAre checks the count and the order as well as the names, so a field that is added,
  // dropped or moved in the registration must be changed here too.
  EXPECT_THAT(FieldNames("EnemySniper"),
              ElementsAre("myBoard", "myGM", "myPM", "allNodes", "playerNode", "playerNodeIndex", "sniperRay",
                          "myActiveNodes", "myNonActiveNodes", "restrictedNodesFromBoard"));
  EXPECT_THAT(FieldNames("SniperAttack"), ElementsAre("shootNodes", "myBoard", "myPlayerInput", "sniperUI",
                                                      "shootButtons", "myAudioSource", "myAudioClip"));
  EXPECT_THAT(FieldNames("GraphicMover"),
              ElementsAre("mode", "startXform", "endXform", "moveTime", "delay", "loopType", "easeType"));
  EXPECT_THAT(FieldNames("MoverTest"), ElementsAre("destination", "faceDestination", "isMoving", "easeType",
                                                   "moveSpeed", "rotateTime", "tweenDelay"));
  EXPECT_THAT(FieldNames("Ghost"), ElementsAre("ghostName", "moveDir"));
  EXPECT_THAT(FieldNames("Spinner"), ElementsAre("rotateSpeed"));
}

TEST_F(EnemiesTypesTest, DefaultsAreThoseOfAFreshLevel) {
  // The value is an engine::Value, so one table can hold text, numbers and booleans; choices such
  // as the mode or the ease type are given by name.
  struct Default {
    const char* type;
    const char* field;
    Value value;
  };
  // A selection, not every field: a default missing from this table can change without failing the
  // test.
  const std::vector<Default> defaults = {
      {"GraphicMover", "mode", "MoveTo"},     {"GraphicMover", "moveTime", 1},
      {"GraphicMover", "loopType", "None"},   {"GraphicMover", "easeType", "OutExpo"},
      {"MoverTest", "easeType", "InOutExpo"}, {"MoverTest", "moveSpeed", 1.5},
      {"Ghost", "ghostName", "Franky"},       {"Ghost", "moveDir", 1},
      {"Spinner", "rotateSpeed", 20},         {"EnemyMover", "standTime", 1},
      {"EnemyMover", "spinIncrease", true},   {"EnemySniper", "playerNodeIndex", 0},
  };
  for (const Default& expected : defaults) {
    const engine::TypeInfo* type = TypeNamed(expected.type);
    // ASSERT ends the test here, because the next line would otherwise read through a null
    // pointer; the message names the row that failed.
    ASSERT_NE(type, nullptr) << expected.type;
    const engine::FieldInfo* field = type->FindField(expected.field);
    ASSERT_NE(field, nullptr) << expected.type << "." << expected.field;
    // Compares the default kept in the type's field record; no component is created. A mismatch is
    // noted and the loop goes on to the remaining rows.
    EXPECT_EQ(field->defaultValue, expected.value) << expected.type << "." << expected.field;
  }
}

TEST_F(EnemiesTypesTest, TheOperationsTheLevelDataBindsAreThere) {
  // Operations are looked up by their exact spelling, as with the small first letter of
  // cameraStep, so renaming one in its registration fails here.
  const std::vector<std::pair<const char*, const char*>> operations = {
      {"EnemyMover", "MoveOneTurn"}, {"EnemyMover", "Stand"},         {"EnemyMover", "Patrol"},
      {"EnemyMover", "Spin"},        {"EnemyMover", "LeftPatrol"},    {"EnemyMover", "RightPatrol"},
      {"EnemyMover", "NewSpinner"},  {"EnemyMover", "NewSpinner360"}, {"EnemyMover", "Interceptor"},
      {"EnemyMover", "LastSpinner"}, {"EnemyAttack", "Attack"},       {"EnemyDeath", "Die"},
      {"EnemyCamera", "cameraStep"}, {"EnemySniper", "SniperStep"},   {"SniperAttack", "KillTarget"},
      {"GraphicMover", "Reset"},     {"GraphicMover", "Move"},
  };
  for (const auto& [typeName, operation] : operations) {
    const engine::TypeInfo* type = TypeNamed(typeName);
    ASSERT_NE(type, nullptr) << typeName;
    // Only the presence of the operation is checked; none is run. EXPECT lets one run report every
    // missing operation of the types that are found.
    EXPECT_NE(type->FindOperation(operation), nullptr) << typeName << "." << operation;
  }
}

}  // namespace
