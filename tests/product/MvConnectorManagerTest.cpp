/*
 * Checks that a connector manager starts out empty and that copying, assigning and moving carry
 * its contents over. One helper fills a manager with known values and another verifies them, so
 * the same expectations apply after every transfer. The filled original is verified again after
 * its copy has been changed.
 */
#include "product/MvConnectorManager.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

MvConnectorManager Filled() {
  MvConnectorManager m;
  m.valueLists = {{1, 2}, {3}};
  m.values = {1, 2, 3, 4, 5, 6};
  MvErrorLogEntry entry;
  entry.kind = 2;
  entry.productId.Set(7);
  entry.otherProductId.Set(8);
  entry.jointIndex = 1;
  entry.otherJointIndex = 2;
  // The x axis differs from the default (1, 0, 0), so a situation that was not carried over is
  // noticed.
  entry.situation = MvSituation(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
  entry.text = "Distance 12.5";
  m.errors.push_back(entry);
  m.moreValues = {7, 8};
  MvProductId id;
  id.Set(9);
  m.productIds.insert(id);
  SavedOrderLength length;
  length.values = {1, 2, 3, 4, 5};
  m.orderLengths.push_back(length);
  return m;
}

void ExpectFilled(const MvConnectorManager& m) {
  // A failed ASSERT leaves only this function, which is enough to keep the lines below from
  // indexing a list that is too short.
  ASSERT_EQ(m.valueLists.size(), 2u);
  EXPECT_EQ(m.valueLists[0], (std::vector<double>{1, 2}));
  EXPECT_EQ(m.values[5], 6);
  ASSERT_EQ(m.errors.size(), 1u);
  const MvErrorLogEntry& e = m.errors[0];
  EXPECT_EQ(e.kind, 2);
  EXPECT_EQ(e.productId.Data(), 7u);
  EXPECT_EQ(e.otherProductId.Data(), 8u);
  EXPECT_EQ(e.jointIndex, 1);
  EXPECT_EQ(e.otherJointIndex, 2);
  EXPECT_EQ(e.situation.origin, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(e.situation.xAxis, AcGeVector3d(0, 1, 0));
  EXPECT_EQ(e.text, "Distance 12.5");
  EXPECT_EQ(m.moreValues[1], 8);
  ASSERT_EQ(m.productIds.size(), 1u);
  EXPECT_EQ(m.productIds.begin()->Data(), 9u);
  ASSERT_EQ(m.orderLengths.size(), 1u);
  EXPECT_EQ(m.orderLengths[0].values[4], 5);
}

TEST(MvConnectorManager, StartsEmptyWithZeroValues) {
  const MvConnectorManager m;
  EXPECT_TRUE(m.valueLists.empty());
  EXPECT_TRUE(m.errors.empty());
  EXPECT_TRUE(m.productIds.empty());
  EXPECT_TRUE(m.orderLengths.empty());
  // The manager is declared without an initialiser, so plain numbers are zero only if the class
  // sets them itself.
  for (double v : m.values) EXPECT_EQ(v, 0);
  for (double v : m.moreValues) EXPECT_EQ(v, 0);
  const MvErrorLogEntry entry;
  EXPECT_TRUE(entry.productId.IsNull());
  EXPECT_TRUE(entry.otherProductId.IsNull());
  EXPECT_EQ(entry.situation.origin, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(entry.situation.xAxis, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(entry.situation.yAxis, AcGeVector3d(0, 1, 0));
}

TEST(MvConnectorManager, CopiesAreDeepAndMovesTakeEverything) {
  const MvConnectorManager original = Filled();
  MvConnectorManager copy(original);
  ExpectFilled(copy);
  // The changes go into nested lists and entries; if the copy shared any of these with the
  // original, the check of the original would fail.
  copy.valueLists[0][0] = 99;
  copy.errors[0].text = "changed";
  copy.orderLengths[0].values[0] = 99;
  ExpectFilled(original);

  // Constructed first and assigned afterwards, so that the assignment operator is used and not the
  // copy constructor.
  MvConnectorManager assigned;
  assigned = original;
  ExpectFilled(assigned);

  MvConnectorManager moved(std::move(assigned));
  ExpectFilled(moved);
  MvConnectorManager moveAssigned;
  moveAssigned = std::move(moved);
  ExpectFilled(moveAssigned);

  moveAssigned = moveAssigned;  // self-assignment keeps the values
  ExpectFilled(moveAssigned);
}

}  // namespace
