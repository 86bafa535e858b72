/*
 * Exercises the base filer and the in-memory copy filer through their typed read and write calls.
 * The base filer keeps a version and an owning queue of items, but its integer calls report
 * success without storing or changing anything. The copy filer turns each written value into a
 * queued item of its kind, so reads must follow in the order of the writes and ask for the same
 * kinds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "filing/MvCopyFiler.h"

namespace {

// An item that counts its destruction, to see what the filer frees.
struct CountedItem : MvFilerItem {
  // The counter belongs to the test and must outlive the item, because the destructor writes
  // through this pointer.
  explicit CountedItem(int* freed) : freed(freed) {}
  ~CountedItem() override { ++*freed; }
  int* freed;
};

TEST(MvFilerTest, APlainFilerAcceptsEverythingAndReadsNothing) {
  MvFiler filer;
  int value = 9;
  EXPECT_EQ(filer.WriteInt(1), MvDef::eOk);
  EXPECT_EQ(filer.ReadInt(&value), MvDef::eOk);
  EXPECT_EQ(value, 9);
  EXPECT_EQ(filer.GetVersion(), 0);
  filer.SetVersion(600);
  EXPECT_EQ(filer.GetVersion(), 600);
}

TEST(MvFilerTest, TheQueueIsFirstInFirstOutAndFreesWhatIsLeft) {
  int freed = 0;
  {
    MvFiler filer;
    // A non-null start value shows that popping an empty queue sets the target to null. The
    // pointer is never dereferenced.
    MvFilerItem* item = reinterpret_cast<MvFilerItem*>(1);
    EXPECT_EQ(filer.PopItem(&item), MvDef::eFilerError);
    EXPECT_EQ(item, nullptr);
    auto* a = new CountedItem(&freed);
    auto* b = new CountedItem(&freed);
    filer.PushItem(a);
    filer.PushItem(b);
    // This third item stays queued. The two popped items belong to the caller, who deletes them,
    // so the count goes from 2 to 3 only when the filer is destroyed.
    filer.PushItem(new CountedItem(&freed));
    EXPECT_EQ(filer.PopItem(&item), MvDef::eOk);
    EXPECT_EQ(item, a);
    delete item;
    EXPECT_EQ(filer.PopItem(&item), MvDef::eOk);
    EXPECT_EQ(item, b);
    delete item;
    EXPECT_EQ(freed, 2);
  }
  EXPECT_EQ(freed, 3);
}

TEST(MvCopyFilerTest, ValuesComeBackInOrderWithTheirKinds) {
  MvCopyFiler filer;
  filer.WriteInt(5);
  filer.WriteItem("abc");
  filer.WriteDouble(2.5);
  filer.WriteItem(AcGePoint3d(1, 2, 3));
  filer.WriteSituation(MvSituation(AcGePoint3d(4, 5, 6), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)));
  filer.WriteFlatOvalDim(MvFlatOvalDim(200, 500));
  int i = 0;
  std::string s;
  double d = 0;
  AcGePoint3d p;
  MvSituation sit;
  MvFlatOvalDim oval;
  EXPECT_EQ(filer.ReadItem(&i), MvDef::eOk);
  EXPECT_EQ(filer.ReadString(&s), MvDef::eOk);
  EXPECT_EQ(filer.ReadDouble(&d), MvDef::eOk);
  EXPECT_EQ(filer.ReadPoint(&p), MvDef::eOk);
  EXPECT_EQ(filer.ReadItem(&sit), MvDef::eOk);
  EXPECT_EQ(filer.ReadFlatOvalDim(&oval), MvDef::eOk);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(s, "abc");
  EXPECT_EQ(d, 2.5);
  EXPECT_EQ(p.y, 2.0);
  EXPECT_EQ(sit.origin.z, 6.0);
  EXPECT_EQ(sit.yAxis.x, -1.0);
  EXPECT_EQ(oval.GetHeight(), 200.0);
  EXPECT_EQ(oval.GetWidth(), 500.0);
  EXPECT_EQ(filer.ReadInt(&i), MvDef::eFilerError);
}

TEST(MvCopyFilerTest, AReadOfAnotherKindFailsDropsTheItemAndKeepsTheTarget) {
  MvCopyFiler filer;
  // Each of the first three items is close to the kind asked for below, yet no conversion takes
  // place: even an unsigned 7, which would fit an int, is refused.
  filer.WriteULong(7);
  filer.WritePoint(AcGePoint3d(1, 2, 3));
  filer.WriteRectDim(MvRectDim(1, 2));
  filer.WriteInt(8);
  int i = 42;
  AcGeVector3d v(9, 9, 9);
  MvFlatOvalDim oval(3, 4);
  EXPECT_EQ(filer.ReadInt(&i), MvDef::eFilerError);
  EXPECT_EQ(i, 42);
  EXPECT_EQ(filer.ReadVector(&v), MvDef::eFilerError);
  EXPECT_EQ(v.x, 9.0);
  EXPECT_EQ(filer.ReadFlatOvalDim(&oval), MvDef::eFilerError);
  EXPECT_EQ(oval.GetHeight(), 3.0);
  // No sticky status: the next read goes on with the next item.
  EXPECT_EQ(filer.ReadInt(&i), MvDef::eOk);
  EXPECT_EQ(i, 8);
}

TEST(MvCopyFilerTest, ALongTextWithZeroBytesIsCopiedWhole) {
  std::string text(2000000, 'x');
  // Zeros in the middle and in the very last place would expose a copy that stops at a terminator.
  text[10] = '\0';
  text[1999999] = '\0';
  MvCopyFiler filer;
  filer.WriteString(text);
  std::string out;
  EXPECT_EQ(filer.ReadString(&out), MvDef::eOk);
  EXPECT_EQ(out, text);
}

TEST(MvCopyFilerTest, DoublesPassBitForBit) {
  MvCopyFiler filer;
  const double values[] = {-0.0, 0.1, 1e-310, std::numeric_limits<double>::quiet_NaN()};
  for (double v : values) filer.WriteDouble(v);
  for (double v : values) {
    double out = 1;
    filer.ReadDouble(&out);
    // Comparing with == would take 0.0 for -0.0 and would fail for a NaN even when it was copied
    // exactly, so the bytes are compared.
    EXPECT_EQ(std::memcmp(&out, &v, sizeof v), 0);
  }
}

}  // namespace
