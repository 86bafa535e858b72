// The error log's adders: the duplicate rule of the pair adders (whatever the kinds, in
// either order), the one-joint adder without it, and the three entry forms.
#include <gtest/gtest.h>

#include "system/edit/MvErrorLog.h"

namespace {

// Feeds the adders of the error log with made-up product ids and checks which findings stay and
// what each entry holds. LogConnectionError and LogPlacedError share one rule: a pair already in
// the log, in either order, is not added again, so the order of the calls decides which finding
// survives. LogJointError appends without that test, and LogHasProductPair answers for a pair
// directly.
MvProductId Id(std::uint32_t value) {
  MvProductId id;
  id.Set(value);
  return id;
}

const MvSituation kPlace(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));

TEST(MvErrorLog, APairGetsOnlyItsFirstFindingFromThePairAdders) {
  MvErrorLog log;
  LogConnectionError(&log, MvErrorLogEntry::kApart, Id(1), Id(2), 1, 0, "Distance 5");
  // This call names the first pair in reverse and the next one repeats it through the other adder,
  // so both are dropped. The pair 1 and 3 is new and stays, and its reversed repeat is dropped
  // too, which leaves two entries.
  LogConnectionError(&log, MvErrorLogEntry::kNotFacing, Id(2), Id(1), 0, 1, "Angle 5");
  LogPlacedError(&log, MvErrorLogEntry::kUnrepairedSize, Id(1), Id(2), kPlace, "");
  LogPlacedError(&log, MvErrorLogEntry::kUnrepairedSize, Id(1), Id(3), kPlace, "");
  LogConnectionError(&log, MvErrorLogEntry::kSectionMisfit, Id(3), Id(1), 0, 2, "");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, "Distance 5");
  EXPECT_EQ(log[1].otherProductId, Id(3));
  EXPECT_TRUE(LogHasProductPair(&log, Id(2), Id(1)));
  EXPECT_TRUE(LogHasProductPair(&log, Id(3), Id(1)));
  // Products 2 and 3 are both in the log, but not in one entry together.
  EXPECT_FALSE(LogHasProductPair(&log, Id(2), Id(3)));
  EXPECT_FALSE(LogHasProductPair(nullptr, Id(1), Id(2)));
  // A null log takes nothing and is no fault.
  LogConnectionError(nullptr, MvErrorLogEntry::kApart, Id(1), Id(2), 0, 1, "Distance 2");
  LogPlacedError(nullptr, MvErrorLogEntry::kUnrepairedSize, Id(1), Id(2), kPlace, "");
  LogJointError(nullptr, MvErrorLogEntry::kUnconnected, Id(1), 0, "");
}

// An entry names no joint it was not given: -1 is no joint index of any product.
TEST(MvErrorLog, EachFormFillsWhatItIsGivenAndLeavesTheRest) {
  MvErrorLog log;
  LogConnectionError(&log, MvErrorLogEntry::kApart, Id(1), Id(2), 1, 0, "Distance 12");
  LogPlacedError(&log, MvErrorLogEntry::kUnrepairedSize, Id(3), Id(4), kPlace, "");
  LogJointError(&log, MvErrorLogEntry::kUnconnected, Id(5), 0, "");
  LogJointError(&log, MvErrorLogEntry::kUnconnected, Id(5), 0, "");
  ASSERT_EQ(log.size(), 4u) << "the one-joint adder keeps every finding";

  const MvErrorLogEntry& full = log[0];
  // The kinds are compared as plain numbers in this test, so renumbering them makes it fail.
  EXPECT_EQ(full.kind, 2);
  EXPECT_EQ(full.jointIndex, 1);
  EXPECT_EQ(full.otherJointIndex, 0);
  // This adder is given no place, so the situation keeps its default origin and axes.
  EXPECT_EQ(full.situation.origin, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(full.situation.yAxis, AcGeVector3d(0, 1, 0));

  const MvErrorLogEntry& placed = log[1];
  EXPECT_EQ(placed.kind, 0);
  EXPECT_EQ(placed.jointIndex, MvErrorLogEntry::kNoJoint);
  EXPECT_EQ(placed.otherJointIndex, MvErrorLogEntry::kNoJoint);
  EXPECT_EQ(placed.situation.origin, kPlace.origin);
  EXPECT_EQ(placed.situation.xAxis, kPlace.xAxis);

  const MvErrorLogEntry& joint = log[2];
  EXPECT_EQ(joint.kind, 4);
  EXPECT_EQ(joint.productId, Id(5));
  EXPECT_TRUE(joint.otherProductId.IsNull());
  EXPECT_EQ(joint.jointIndex, 0);
  EXPECT_EQ(joint.otherJointIndex, MvErrorLogEntry::kNoJoint);

  // A fresh entry already names no joint, so an adder without an index can leave these fields
  // alone.
  const MvErrorLogEntry unset;
  EXPECT_EQ(unset.jointIndex, -1);
  EXPECT_EQ(unset.otherJointIndex, -1);
}

}  // namespace
