// The one registration of the game's types: every module's types come out whole from one call,
// their fields naming each other's types, and a second call changes nothing.
#include "game/session/GameTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace {

size_t FieldCount(const char* typeName) {
  const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(typeName);
  return type == nullptr ? 0 : type->AllFields().size();
}

TEST(GameTypes, OneCallRegistersEveryModulesTypesWhole) {
  game::RegisterGameTypes();
  game::RegisterGameTypes();
  // One type of each module, and a subclass whose base is another module's; the types name each
  // other (the board its hints and tasks, the enemy's mover the board's nodes).
  const std::vector<std::pair<const char*, size_t>> expected = {{"Board", 84},           {"GameManager", 15},
                                                                {"Tasks", 26},           {"Hints", 15},
                                                                {"EnemyMover", 20 + 30}, {"EnemySensor", 12}};
  for (const auto& [type, fields] : expected) EXPECT_EQ(FieldCount(type), fields) << type;
  for (const char* engineType :
       {"Animator", "AudioSource", "BoxCollider", "CanvasGroup", "LocalizedText", "SwipeGesture"})
    EXPECT_NE(engine::TypeRegistry::Instance().Find(engineType), nullptr) << engineType;
}

}  // namespace
