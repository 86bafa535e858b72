// A text's extents by the stand-in's one metric and its transform by similarities.
#include <gtest/gtest.h>

#include <cmath>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbExtents.h"
#include "arx/AcDbText.h"

namespace {

// Coordinates are compared with a tolerance because a turn by M_PI / 2 is not exact: its cosine
// comes out near 6e-17, not 0.
bool Near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

TEST(TextGeometry, ExtentsRunFromTheBaseLineUpToTheHeightAlongTheText) {
  struct Case {
    double rotation;
    AcGeVector3d normal;
    double widthFactor;
    AcGePoint3d min, max;
  };
  // "abc" at (10, 20, 30), 5 high: 15 long at width factor 1.
  const Case cases[] = {
      {0.0, AcGeVector3d::kZAxis, 1.0, {10, 20, 30}, {25, 25, 30}},
      {0.0, AcGeVector3d::kZAxis, 0.5, {10, 20, 30}, {17.5, 25, 30}},
      {M_PI / 2, AcGeVector3d::kZAxis, 1.0, {5, 20, 30}, {10, 35, 30}},
      // Normal x: the arbitrary axis gives the text direction y and up z.
      {0.0, AcGeVector3d::kXAxis, 1.0, {10, 20, 30}, {10, 35, 35}},
  };
  // The box is three characters times height times width factor, so a factor of 0.5 gives 7.5 and
  // ends at x = 17.5. Turned a quarter, the text runs up y from 20 to 35 and its height points to
  // -x, from 10 to 5.
  for (const Case& c : cases) {
    AcDbText text(AcGePoint3d(10, 20, 30), L"abc", AcDbObjectId::kNull, 5.0, c.rotation);
    text.setNormal(c.normal);
    text.setWidthFactor(c.widthFactor);
    AcDbExtents extents;
    ASSERT_EQ(text.getGeomExtents(extents), Acad::eOk);
    EXPECT_TRUE(Near(extents.minPoint(), c.min)) << c.rotation << " " << c.widthFactor;
    EXPECT_TRUE(Near(extents.maxPoint(), c.max)) << c.rotation << " " << c.widthFactor;
  }
  // Justified text stands at its alignment point, as it is drawn.
  AcDbText right(AcGePoint3d(0, 0, 0), L"ab", AcDbObjectId::kNull, 1.0);
  // With a justification set, the alignment point places the text and the position (0, 0, 0) no
  // longer counts. The box begins at that point; it is not shifted left by the text's length.
  right.setHorizontalMode(AcDb::kTextRight);
  right.setAlignmentPoint(AcGePoint3d(100, 0, 0));
  AcDbExtents extents;
  ASSERT_EQ(right.getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(Near(extents.minPoint(), AcGePoint3d(100, 0, 0)));
  AcDbText empty(AcGePoint3d(0, 0, 0), L"", AcDbObjectId::kNull, 1.0);
  // Without characters there is no box, and the caller gets an error status instead of a box of no
  // size.
  EXPECT_EQ(empty.getGeomExtents(extents), Acad::eNotApplicable);
}

TEST(TextGeometry, ASimilarityMovesTurnsAndScalesTheText) {
  AcDbText text(AcGePoint3d(10, 0, 0), L"abc", AcDbObjectId::kNull, 2.0, 0.0);
  text.setAlignmentPoint(AcGePoint3d(20, 0, 0));
  text.setThickness(1.0);
  AcGeMatrix3d turn;
  turn.setToRotation(M_PI / 2, AcGeVector3d::kZAxis);
  AcGeMatrix3d scale;
  scale.setToScaling(3.0);
  // The turn acts first: (10, 0, 0) goes to (0, 10, 0) and then to (0, 30, 0), and the alignment
  // point likewise to (0, 60, 0). Lengths take the factor 3: height 2 to 6, thickness 1 to 3.
  ASSERT_EQ(text.transformBy(scale * turn), Acad::eOk);
  EXPECT_TRUE(Near(text.position(), AcGePoint3d(0, 30, 0)));
  EXPECT_TRUE(Near(text.alignmentPoint(), AcGePoint3d(0, 60, 0)));
  EXPECT_NEAR(text.rotation(), M_PI / 2, 1e-12);
  EXPECT_TRUE(text.normal().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_DOUBLE_EQ(text.height(), 6.0);
  EXPECT_DOUBLE_EQ(text.thickness(), 3.0);

  // Turned onto the x z plane: the text reads along its turned direction.
  AcDbText standing(AcGePoint3d(0, 0, 0), L"a", AcDbObjectId::kNull, 1.0);
  AcGeMatrix3d up;
  up.setToRotation(M_PI / 2, AcGeVector3d::kXAxis);
  ASSERT_EQ(standing.transformBy(up), Acad::eOk);
  EXPECT_TRUE(standing.normal().isEqualTo(AcGeVector3d(0, -1, 0)));
  AcDbExtents extents;
  ASSERT_EQ(standing.getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(Near(extents.minPoint(), AcGePoint3d(0, 0, 0)));
  // For the normal (0, -1, 0) the arbitrary axis gives the text direction x and up z, so the
  // single character fills one unit in each.
  EXPECT_TRUE(Near(extents.maxPoint(), AcGePoint3d(1, 0, 1)));

  AcGeMatrix3d stretch;
  // Only x is stretched. One height cannot express that, so the text refuses and keeps the height
  // of 6 from the earlier transform.
  stretch(0, 0) = 2.0;
  EXPECT_EQ(text.transformBy(stretch), Acad::eCannotScaleNonUniformly);
  EXPECT_DOUBLE_EQ(text.height(), 6.0);
}

}  // namespace
