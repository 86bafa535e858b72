/*
 * Pins down the arithmetic, comparison, filing and copying of the circular, rectangular and flat
 * oval sizes. The two-sided sizes take height before width in their constructors, but order and
 * file by width first. The fixture registers the size classes around each test, which the casts on
 * cloned objects depend on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "filing/MvCopyFiler.h"
#include "filing/MvCircDim.h"
#include "filing/MvFlatOvalDim.h"
#include "filing/MvRectDim.h"

namespace {

class MvDimensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MvObjectClass::DestroyClasses();
    MvObject::ClassInit();
    MvDimension::ClassInit();
    MvCircDim::ClassInit();
    MvRectDim::ClassInit();
    MvFlatOvalDim::ClassInit();
    MvObjectClass::BuildHierarchy();
  }
  void TearDown() override { MvObjectClass::DestroyClasses(); }
};

TEST_F(MvDimensionTest, EquivalentDiameters) {
  // The expected values follow 1.30 * (a * b)^0.625 / (a + b)^0.25, for both the rectangle and the
  // oval: 200 by 400 gives 1.30 * 1159.9 / 4.949 = 304.67. Zero sizes make it 0 / 0, hence NaN.
  EXPECT_NEAR(MvRectDim(200, 400).EqDim(), 304.67, 0.005);
  EXPECT_NEAR(MvRectDim(300, 300).EqDim(), 327.95, 0.005);
  EXPECT_NEAR(MvFlatOvalDim(200, 400).EqDim(), 304.67, 0.005);
  EXPECT_TRUE(std::isnan(MvRectDim().EqDim()));
  EXPECT_TRUE(std::isnan(MvFlatOvalDim().EqDim()));
  EXPECT_EQ(MvCircDim().EqDim(), 0.0);
  EXPECT_EQ(MvDimension().EqDim(), 0.0);
  const MvCircDim circ(250);
  EXPECT_EQ(circ.GetWidth(), 250.0);
  EXPECT_EQ(circ.GetHeight(), 250.0);
}

TEST_F(MvDimensionTest, EqualsNeedsTheSameShapeAndExactSizes) {
  const MvRectDim rect(200, 400);
  const MvRectDim same(200, 400);
  // There is no tolerance: a difference of 0.0000001 already makes two sizes unequal.
  const MvRectDim near(200.0000001, 400);
  const MvFlatOvalDim oval(200, 400);
  EXPECT_TRUE(rect.Equals(&same));
  EXPECT_FALSE(rect.Equals(&near));
  EXPECT_FALSE(rect.Equals(&oval));
  EXPECT_FALSE(oval.Equals(&rect));
  EXPECT_FALSE(rect.Equals(nullptr));
  const MvCircDim hundred(100);
  EXPECT_TRUE(MvCircDim(100).Equals(&hundred));
  const MvCircDim nan(std::nan(""));
  // NaN differs from itself, so comparing an object with its own address must still answer false.
  EXPECT_FALSE(nan.Equals(&nan));
  EXPECT_FALSE(MvDimension().Equals(&rect));
}

TEST_F(MvDimensionTest, FlatOvalSizesOrderByWidthThenHeight) {
  // Width decides first: 200 is below 300 although the height of 500 is above 100. Height matters
  // only for equal widths.
  EXPECT_TRUE(MvFlatOvalDim(500, 200) < MvFlatOvalDim(100, 300));
  EXPECT_TRUE(MvFlatOvalDim(100, 300) < MvFlatOvalDim(200, 300));
  EXPECT_FALSE(MvFlatOvalDim(100, 300) < MvFlatOvalDim(100, 300));
  EXPECT_FALSE(MvFlatOvalDim(100, 300) > MvFlatOvalDim(100, 300));
  EXPECT_TRUE(MvFlatOvalDim(100, 400) > MvFlatOvalDim(900, 300));
  EXPECT_TRUE(MvFlatOvalDim(1, 2) == MvFlatOvalDim(1, 2));
  EXPECT_TRUE(MvFlatOvalDim(1, 2) != MvFlatOvalDim(2, 1));
}

TEST_F(MvDimensionTest, AddGrowsEverySize) {
  MvRectDim rect(200, 400);
  // A negative amount shrinks both sides once by the full amount: 200 by 400 becomes 190 by 390.
  rect.Add(-10);
  EXPECT_EQ(rect.GetHeight(), 190.0);
  EXPECT_EQ(rect.GetWidth(), 390.0);
  MvCircDim circ(100);
  circ.Add(5);
  EXPECT_EQ(circ.GetWidth(), 105.0);
}

TEST_F(MvDimensionTest, OwnRecordsPutTheWidthFirstAndCloneWhole) {
  MvCopyFiler filer;
  MvRectDim(200, 400).OutFields(&filer);
  double first = 0;
  double second = 0;
  // The constructor got height 200 first, yet the record starts with width 400. Swapping the order
  // would exchange the sides on reading.
  filer.ReadDouble(&first);
  filer.ReadDouble(&second);
  EXPECT_EQ(first, 400.0);
  EXPECT_EQ(second, 200.0);

  MvFlatOvalDim oval(150, 600);
  // The caller owns the clone. It must keep its concrete type, so the flat oval and base casts
  // succeed while the rectangle cast gives null.
  std::unique_ptr<MvObject> copy(oval.Clone());
  const MvFlatOvalDim* typed = MvFlatOvalDim::Cast(copy.get());
  ASSERT_TRUE(typed);
  EXPECT_EQ(*typed, oval);
  EXPECT_EQ(MvRectDim::Cast(copy.get()), nullptr);
  EXPECT_EQ(MvDimension::Cast(copy.get()), typed);
}

TEST_F(MvDimensionTest, CopiesAreIndependent) {
  MvRectDim a(1, 2);
  MvRectDim b = a;
  b.Set(3, 4);
  EXPECT_EQ(a.GetHeight(), 1.0);
  a.Set(b);
  EXPECT_EQ(a.GetWidth(), 4.0);
}

}  // namespace
