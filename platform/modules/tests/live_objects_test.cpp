/*
 * Checks the live-object registry through its free functions. Objects are listed per kind by
 * address, tested, counted and removed. Each listing returns a serial, so a holder can tell a
 * re-listed address from the object it held. Counts are compared with the count read at the start,
 * not with zero.
 */
#include "platform/modules/live_objects.h"

#include <gtest/gtest.h>

namespace platform::modules {
namespace {

TEST(LiveObjects, AddedObjectsAreLiveUntilRemovedAndKindsStayApart) {
  int a = 0, b = 0;
  const size_t before = LiveObjectCount(LiveKind::kTest);
  // A null object is refused with serial 0 and is never listed.
  EXPECT_EQ(AddLiveObject(LiveKind::kTest, nullptr), 0u);
  EXPECT_FALSE(IsLiveObject(LiveKind::kTest, nullptr));

  const uint64_t sa = AddLiveObject(LiveKind::kTest, &a);
  ASSERT_NE(sa, 0u);
  EXPECT_TRUE(IsLiveObject(LiveKind::kTest, &a));
  EXPECT_FALSE(IsLiveObject(LiveKind::kTest, &b));
  // Listing is per kind: the same address under another kind is not live.
  EXPECT_FALSE(IsLiveObject(LiveKind::kDictionary, &a));  // another kind
  EXPECT_EQ(LiveObjectCount(LiveKind::kTest), before + 1);

  RemoveLiveObject(LiveKind::kTest, &a);
  RemoveLiveObject(LiveKind::kTest, &b);  // not listed: nothing
  EXPECT_FALSE(IsLiveObject(LiveKind::kTest, &a));
  EXPECT_EQ(LiveObjectCount(LiveKind::kTest), before);
}

TEST(LiveObjects, AnAddressTakenAgainGetsANewSerial) {
  int a = 0;
  const uint64_t first = AddLiveObject(LiveKind::kTest, &a);
  RemoveLiveObject(LiveKind::kTest, &a);
  const uint64_t second = AddLiveObject(LiveKind::kTest, &a);
  EXPECT_NE(first, second);
  // A holder of the first object does not take the second for it.
  EXPECT_FALSE(IsSameLiveObject(LiveKind::kTest, &a, first));
  EXPECT_TRUE(IsSameLiveObject(LiveKind::kTest, &a, second));
  // Serial 0, the refusal value, matches no listed object.
  EXPECT_FALSE(IsSameLiveObject(LiveKind::kTest, &a, 0));
  RemoveLiveObject(LiveKind::kTest, &a);
}

}  // namespace
}  // namespace platform::modules
