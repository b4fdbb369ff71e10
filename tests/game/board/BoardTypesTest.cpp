// The board's registered types: the complete field record in declared order, defaults as a fresh
// level holds them, and fields set by name as scene data sets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "tests/fixtures/BoardLevel.h"

namespace {

using engine::Value;

// Looks the type up in the registry by name and returns its field names in the order AllFields()
// gives them, so callers can check order as well as content. An unknown type gives an empty list,
// which then fails the caller's comparison instead of dereferencing null.
std::vector<std::string> FieldNames(const char* typeName) {
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeName);
  std::vector<std::string> names;
  if (type == nullptr) return names;
  for (const engine::FieldInfo* field : type->AllFields()) names.push_back(field->name);
  return names;
}

// Defaults of a fresh component as the registry writes them; references write as none.
Value DefaultOf(const char* typeName, const char* fieldName) {
  // An unknown type and an unknown field both end in the text "missing". No expected value in the
  // table below is that text, so a misspelled name shows up as a failed comparison.
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeName);
  const engine::FieldInfo* field = type != nullptr ? type->FindField(fieldName) : nullptr;
  return field != nullptr ? field->defaultValue : Value("missing");
}

TEST(BoardTypesTest, TheBoardRegistersItsWholeFieldRecordInDeclaredOrder) {
  // The types have to be registered before FieldNames looks them up, since it reads nothing but
  // the registry.
  fixtures::RegisterLevelTypes();
  // ElementsAre compares both length and order, so a field that is added, removed, renamed or
  // moved in Board has to be changed in this list too.
  EXPECT_THAT(
      FieldNames("Board"),
      testing::ElementsAre(
          "myBackground", "myAudioSource", "myAudioClips", "timerValue", "m_allNodes", "m_playerNode", "m_goalNode",
          "myLockPrefab", "myLockPrefabTwo", "myMainCamera", "myQTECamera", "myQTECameraTwo", "m_addLockPicksNode",
          "myEnemyCamera", "myEnemyCameraTwo", "myQTENodeOne", "myQTENodeTwo", "myDoorQTEOne", "myDoorQTETwo",
          "isQTEEnabled", "isQTETwoEnabled", "lockPicksCount", "lockPicksUI", "nodeKeyDoorOne", "nodeKeyDoorTwo",
          "doorsKeyOne", "doorsKeyTwo", "keyOne", "keyTwo", "caseNodeOne", "caseNodeTwo", "caseNodeThree",
          "casesCountUI", "myCaseOne", "myCaseTwo", "myCaseThree", "myTimerObj", "myTimerNodeOne", "myTimerEnabled",
          "myTimerObjTwo", "myTimerNodeTwo", "myTimerTwoEnabled", "myTerminalNode", "myTerminalPrefab",
          "terminalEnabled", "m_restrictedNodes", "goalPrefab", "drawGoalTime", "drawGoalDelay", "drawGoalEaseType",
          "m_player", "isSniperNodes", "sniperUI", "sniperRifleOneNode", "sniperRifleOne", "sniperRifleTwoNode",
          "sniperRifleTwo", "sniperRifleThreeNode", "sniperRifleThree", "myLocalizePicks", "myLocalizeCases",
          "addLockpicksNodes", "statsAttemptsQTE", "statsIsCase", "statsEnemiesKill", "statsCameraAttempts",
          "statsIsLvlCompete", "statsMoveCounts", "finalMoveCounts", "mainEnemyNode", "mainEnemyUI", "moveCounts",
          "haltOut", "haltIn", "m_allDoors", "m_allClosedDoors", "myHints", "myTestEditorHints", "boardHintEnabled",
          "caseOne", "caseTwo", "caseThree", "myTasks", "m_AreasManager"));
  // Subclasses list their base's fields first.
  const std::vector<std::string> agent = FieldNames("PlayerMover");
  // A wrong count ends the test here, before the reads below that need the list to be long enough:
  // index 19 is the last but one of 21 names, and back() is index 20.
  ASSERT_EQ(agent.size(), 21u);
  EXPECT_EQ(agent.front(), "destination");
  EXPECT_EQ(agent[19], "finishMovementEvent");
  EXPECT_EQ(agent.back(), "m_playerCompass");
  EXPECT_THAT(FieldNames("PlayerManager"), testing::ElementsAre("m_gameManager", "m_isTurnComplete", "playerMover",
                                                                "playerInput", "m_board", "deathEvent"));
}

TEST(BoardTypesTest, FreshComponentsHoldTheirDocumentedDefaults) {
  fixtures::RegisterLevelTypes();
  struct Case {
    const char* type;
    const char* field;
    Value expected;
  };
  // Expected values are in the form the registry writes: an enum as the name of its value, a
  // vector as an array of its numbers. Fractions keep their f suffix because 0.3f and 0.3 are
  // different numbers, and a double here could fail to compare equal.
  const std::vector<Case> cases = {
      {"Board", "isQTEEnabled", true},           {"Board", "drawGoalTime", 2.0f},
      {"Board", "drawGoalEaseType", "OutExpo"},  {"Board", "caseThree", true},
      {"Node", "scaleTime", 0.3f},               {"Node", "delay", 1.0f},
      {"Node", "easeType", "InExpo"},            {"Link", "borderWidth", 0.02f},
      {"Link", "lineThickness", 0.5f},           {"Link", "easeType", "InOutExpo"},
      {"Mover", "moveSpeed", 1.5f},              {"Mover", "rotateTime", 0.5f},
      {"PlayerInput", "secsToNext", 0.8f},       {"PlayerDeath", "playerDeathTrigger", "IsDead"},
      {"GameManager", "m_currentTurn", "Player"}, {"EnemyMover", "directionToMove", Value::array({0, 0, 2})},
      {"EnemyMover", "movementType", "Stationary"}, {"EnemyMover", "maxCondtion", 3},
      {"EnemySensor", "directionToSearchLeft", Value::array({2, 0, 0})},
      {"EnemyDeath", "easeType", "InOutQuint"}, {"Hints", "plusHintOnceFour", "plusHintOnceFour"},
  };
  // EXPECT rather than ASSERT, so one run reports each wrong default, labelled as type.field.
  for (const Case& c : cases) EXPECT_EQ(DefaultOf(c.type, c.field), c.expected) << c.type << "." << c.field;
}

TEST(BoardTypesTest, SceneDataSetsFieldsByNameAndRefusesTheWrongKind) {
  // The level is only built, not started: setting fields by name needs the objects but no running
  // frames.
  fixtures::BoardLevel level;
  game::Board& board = level.Board();
  // SetFieldValue answers with an error text, and an empty text means the value was accepted. The
  // typed member is read afterwards to show that the name "InOutSine" became the enum value.
  EXPECT_EQ(fixtures::SetFieldValue(board, "drawGoalEaseType", "InOutSine"), "");
  EXPECT_EQ(board.drawGoalEaseType, engine::EaseType::InOutSine);
  EXPECT_EQ(fixtures::SetFieldValue(board, "statsMoveCounts", 12), "");
  EXPECT_EQ(board.statsMoveCounts, 12);
  // The field holds 12 from the step before, so a refused text that still reset or partly
  // converted the number would be seen in the next check.
  EXPECT_NE(fixtures::SetFieldValue(board, "statsMoveCounts", "twelve"), "");
  EXPECT_EQ(board.statsMoveCounts, 12) << "a refused value leaves the field as it was";

  game::EnemyMover& guard = *level.Enemy()->GetEnemyMover();
  EXPECT_EQ(fixtures::SetFieldValue(guard, "movementType", "Interceptor"), "");
  EXPECT_EQ(guard.movementType, game::MovementType::Interceptor);
  // "Sideways" names no movement type, so the text is of the right kind but is still refused.
  EXPECT_NE(fixtures::SetFieldValue(guard, "movementType", "Sideways"), "");
  // The reference is set from a scene object, yet the field ends up holding the node component
  // that object carries: N12 is the node at coordinate (2, 2).
  EXPECT_EQ(fixtures::SetReference(guard, "catchNode", level.Object("N12")), "");
  EXPECT_EQ(guard.catchNode.Get(), &level.NodeAt(2, 2));
  // A reference of the wrong type is refused: the object carries no node.
  EXPECT_NE(fixtures::SetReference(guard, "catchNode", level.Object("Board")), "");
}

}  // namespace
