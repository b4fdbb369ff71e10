// The slot table under object handles and renderer resources: a released slot's old ids never
// resolve again, also once the slot holds a new value.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SlotTable.h"

namespace {

using engine::SlotId;
using engine::SlotTable;

// Acquires, releases and looks up values to check that an id names one stored value, not just a
// slot: index and generation must both match.
TEST(SlotTableTest, AReusedSlotGivesANewIdAndTheOldOneReadsAsNone) {
  SlotTable<std::string> table;
  const SlotId first = table.Acquire("first");
  const SlotId second = table.Acquire("second");
  ASSERT_TRUE(table.Release(first));

  const SlotId reused = table.Acquire("third");
  EXPECT_EQ(reused.index, first.index) << "the freed slot is taken again";
  EXPECT_NE(reused, first);
  EXPECT_EQ(table.Get(first), nullptr);
  ASSERT_NE(table.Get(reused), nullptr);
  EXPECT_EQ(*table.Get(reused), "third");
  EXPECT_EQ(*table.Get(second), "second");
  EXPECT_EQ(table.LiveCount(), 2u);
}

TEST(SlotTableTest, NoneStaleAndUnknownIdsResolveToNothingAndReleaseNothing) {
  SlotTable<int> table;
  const SlotId live = table.Acquire(7);
  const SlotId stale = table.Acquire(8);
  table.Release(stale);
  // In turn: the empty id, a released one, an index never handed out, and the live slot with a
  // generation one too high.
  for (const SlotId id : {SlotId{}, stale, SlotId{99, 1}, SlotId{live.index, live.generation + 1}}) {
    EXPECT_EQ(table.Get(id), nullptr);
    EXPECT_FALSE(table.Release(id));
  }
  EXPECT_EQ(*table.Get(live), 7) << "a refused release leaves the live slot alone";
  int visited = 0;
  // The released slot must be skipped; visiting it too would break the id check.
  table.ForEach([&](SlotId id, int value) {
    EXPECT_EQ(id, live);
    visited += value;
  });
  EXPECT_EQ(visited, 7);
}

}  // namespace
