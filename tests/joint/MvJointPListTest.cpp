/*
 * Checks a sparse list of joint pointers and the iterator that walks it. Each test fills a list,
 * changes it, then looks at both the entries and size(), which counts used indices, those holding
 * null included. Indices are stable: removing an entry leaves a gap and doesn't renumber the rest.
 * Joints made with new are freed through Delete, Replace or a purge, while SetSize only drops
 * pointers and so suits joints on the stack.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "JointTestClasses.h"
#include "joint/MvJointIterator.h"
#include "joint/MvJointPList.h"

namespace {

using JointListTest = JointRegistryTest;


struct GapCase {
  std::vector<int> indices;
  int chosen;
};

TEST_F(JointListTest, InsertTakesTheIndexBelowTheFirstGap) {
  // With {0, 1, 5} the first gap covers 2 to 4 and the new joint takes its upper end, 4. {3, 4}
  // has its gap in front, 0 to 2, giving 2. Without a gap the joint goes after the last index, so
  // {0, 1, 2} gives 3.
  const GapCase cases[] = {
      {{}, 0}, {{0, 1, 2}, 3}, {{0, 1, 5}, 4}, {{1}, 2}, {{2}, 1}, {{3, 4}, 2},
  };
  for (const GapCase& c : cases) {
    MvJointPList list;
    for (int i : c.indices) EXPECT_TRUE(list.Insert(nullptr, i));
    MvJoint* joint = new MvJoint(false);
    EXPECT_EQ(list.Insert(joint), c.chosen);
    list.PurgeAll();
  }
}

TEST_F(JointListTest, PurgeAllSoftJointsKeepsHardAndEmpty) {
  MvJointPList list(4);
  list[0] = new MvJoint(true);
  list[1] = new MvJoint(false);
  list[3] = new MvJoint(false);
  // Index 2 was never assigned and holds null, which is neither hard nor soft, so its entry
  // survives beside the hard joint at 0.
  list.PurgeAllSoftJoints();
  EXPECT_EQ(list.size(), 2);
  EXPECT_TRUE(list.Exists(0));
  EXPECT_TRUE(list.Exists(2));
  EXPECT_EQ(list.NumberOfHardJoints(), 1);
  EXPECT_EQ(list.NumberOfSoftJoints(), 0);
  list.PurgeAll();
  EXPECT_EQ(list.size(), 0);
}

TEST_F(JointListTest, HardOnlyWalkSkipsSoftJointsOnly) {
  MvJoint hard0(true), soft(false), hard3(true);
  MvJointPList list(4);
  list[0] = &hard0;
  list[1] = &soft;
  list[3] = &hard3;
  std::vector<int> visited;
  for (MvJointIterator it(&list, true); !it.Done(); it++) visited.push_back(it.Index());
  EXPECT_EQ(visited, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(MvJointIterator(&list, true).Size(), 3);
  EXPECT_EQ(MvJointIterator(&list, false).Size(), 4);
  MvJointIterator it(&list, true);
  // Find doesn't apply the hard-only filter: it stops on the soft joint that the walk above passed
  // over.
  EXPECT_TRUE(it.Find(1));
  EXPECT_EQ(it.Joint(), &soft);
  EXPECT_FALSE(it.Find(7));
  EXPECT_TRUE(it.Done());
  list.SetSize(0);
}

TEST_F(JointListTest, InsertAtAnIndexAndMisses) {
  MvJoint a;
  MvJointPList list(2);
  // Index 1 holds null but is a used entry, so Insert refuses it.
  EXPECT_FALSE(list.Insert(&a, 1));
  EXPECT_EQ(list[1u], nullptr);
  EXPECT_TRUE(list.Insert(&a, 2));
  EXPECT_EQ(list.size(), 3);
  // A miss answers the spare slot: reading it gives null and adds no entry.
  EXPECT_EQ(list[9u], nullptr);
  EXPECT_EQ(list.size(), 3);
  EXPECT_FALSE(list.Exists(9));
  const MvJointPList& constant = list;
  EXPECT_EQ(constant[9u], nullptr);
  list.Delete(9);
  EXPECT_EQ(list.size(), 3);
  list.SetSize(3);  // releases without deleting the stack joints
  EXPECT_EQ(list.size(), 3);
  EXPECT_EQ(list[2u], nullptr);
}

TEST_F(JointListTest, CopiesShareTheJoints) {
  MvJointPList list(1);
  list[0] = new MvCircJoint;
  MvJointPList copy(list);
  copy[0]->GetDimension()->Add(160);
  EXPECT_EQ(list[0u]->GetWidth(), 160.0);
  MvJointPList moved(std::move(copy));
  EXPECT_EQ(moved[0u], list[0u]);
  list.Delete(0);  // the one owner deletes; the copies only release
  EXPECT_EQ(list.size(), 0);
}

// Tells when it is deleted.
struct WatchedJoint : MvJoint {
  explicit WatchedJoint(bool* deleted) : deleted(deleted) {}
  ~WatchedJoint() override { *deleted = true; }
  // Not owned; the flag must outlive the joint, whose destructor writes through it.
  bool* deleted;
};

TEST_F(JointListTest, ReplaceDeletesTheOldJointAndKeepsTheIndex) {
  bool deleted = false;
  MvJointPList list;
  list.Insert(new WatchedJoint(&deleted), 3);
  MvJoint* replacement = new MvJoint;
  EXPECT_TRUE(list.Replace(3, replacement));
  EXPECT_TRUE(deleted);
  EXPECT_EQ(list[3u], replacement);
  EXPECT_EQ(list.size(), 1);
  MvJoint stranger;
  EXPECT_FALSE(list.Replace(0, &stranger));  // no entry: nothing stored, nothing freed
  EXPECT_FALSE(list.Exists(0));
  list.PurgeAll();
}

}  // namespace
