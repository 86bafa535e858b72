// Records DXFIN keeps whole are drawn from their groups as written by hand here: a
// spline of knots and weighted control points, a polyline with a bulge, a hatch of
// line and arc edges, an MTEXT with formatting codes, and an entity of an application
// that is not loaded, drawn from its proxy graphics.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbDxfRecord.h"
#include "arx/AcGiDxfProxyGraphics.h"
#include "support/DrawnEntities.h"
#include "support/TestSupport.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

// The items each model-space entity of the ENTITIES-only file draws.
std::vector<std::vector<AcGiRecordedItem>> DrawnFrom(const std::string& entities) {
  aerodux::test::TempDir dir;
  aerodux::test::WriteFileBytes(dir / "in.dxf", "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n");
  AcDbDatabase db(false);
  EXPECT_EQ(db.dxfIn((dir / "in.dxf").wstring().c_str()), Acad::eOk);
  std::vector<std::vector<AcGiRecordedItem>> drawn;
  for (auto& entity : aerodux::test::DrawModelSpaceEntities(db)) {
    EXPECT_EQ(entity.cls, AcDbDxfRecordEntity::desc());
    drawn.push_back(std::move(entity.items));
  }
  return drawn;
}

}  // namespace

TEST(DxfRecordDrawing, SplinePolylineHatchAndMTextDrawWhatTheirGroupsSay) {
  // A cubic Bezier (0,0) (1,2) (3,2) (4,0), and a quarter circle as a rational quadratic.
  const std::string bezier = "0\nSPLINE\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n8\n71\n3\n72\n8\n73\n4\n"
                             "40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
                             "10\n0\n20\n0\n30\n0\n10\n1\n20\n2\n30\n0\n10\n3\n20\n2\n30\n0\n10\n4\n20\n0\n30\n0\n";
  const std::string quarter = "0\nSPLINE\n5\n31\n100\nAcDbEntity\n8\n0\n100\nAcDbSpline\n70\n12\n71\n2\n72\n6\n73\n3\n"
                              "40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n41\n1\n41\n0.7071067811865476\n41\n1\n"
                              "10\n1\n20\n0\n30\n0\n10\n1\n20\n1\n30\n0\n10\n0\n20\n1\n30\n0\n";
  // A half circle from (0,0) to (2,0) by a bulge of 1, then straight back up to (2,2).
  const std::string polyline = "0\nPOLYLINE\n5\n32\n100\nAcDbEntity\n8\n0\n100\nAcDb2dPolyline\n66\n1\n10\n0\n20\n0\n30\n0\n70\n0\n"
                               "0\nVERTEX\n5\n33\n100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDb2dVertex\n10\n0\n20\n0\n30\n0\n42\n1\n"
                               "0\nVERTEX\n5\n34\n100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDb2dVertex\n10\n2\n20\n0\n30\n0\n"
                               "0\nVERTEX\n5\n35\n100\nAcDbEntity\n8\n0\n100\nAcDbVertex\n100\nAcDb2dVertex\n10\n2\n20\n2\n30\n0\n"
                               "0\nSEQEND\n5\n36\n100\nAcDbEntity\n8\n0\n";
  // A solid square of 4 by 4 with its top edge a counter-clockwise arc bulging up.
  const std::string hatch = "0\nHATCH\n5\n37\n100\nAcDbEntity\n8\n0\n100\nAcDbHatch\n10\n0\n20\n0\n30\n0\n210\n0\n220\n0\n230\n1\n"
                            "2\nSOLID\n70\n1\n71\n0\n91\n1\n92\n1\n93\n4\n"
                            "72\n1\n10\n0\n20\n0\n11\n4\n21\n0\n"
                            "72\n1\n10\n4\n20\n0\n11\n4\n21\n4\n"
                            "72\n2\n10\n2\n20\n4\n40\n2\n50\n0\n51\n180\n73\n1\n"
                            "72\n1\n10\n0\n20\n4\n11\n0\n21\n0\n97\n0\n75\n0\n76\n1\n98\n0\n";
  const std::string mtext = "0\nMTEXT\n5\n38\n100\nAcDbEntity\n8\n0\n100\nAcDbMText\n10\n0\n20\n10\n30\n0\n40\n1\n71\n7\n"
                            "3\n{\\fArial|b1;Zu}luft\\P\n1\n\\LDN\\l 100\\~mm\\P\\S1#2;\n";
  const auto drawn = DrawnFrom(bezier + quarter + polyline + hatch + mtext);
  ASSERT_EQ(drawn.size(), 5u);

  ASSERT_EQ(drawn[0].size(), 1u);
  const std::vector<AcGePoint3d>& curve = drawn[0][0].points;
  ASSERT_EQ(curve.size(), 17u);
  EXPECT_TRUE(curve.front().isEqualTo({0, 0, 0}));
  EXPECT_TRUE(curve[8].isEqualTo({2, 1.5, 0})) << curve[8].x << " " << curve[8].y;  // (P0 + 3 P1 + 3 P2 + P3) / 8
  EXPECT_TRUE(curve.back().isEqualTo({4, 0, 0}));
  ASSERT_EQ(drawn[1].size(), 1u);
  for (const AcGePoint3d& p : drawn[1][0].points) EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, 1e-12);

  // The bulge of 1 is a half circle, counter-clockwise from the first vertex to the next.
  ASSERT_FALSE(drawn[2].empty());
  bool arc = false;
  for (const auto& item : drawn[2]) {
    if (item.kind == Kind::kArc) {
      arc = true;
      EXPECT_NEAR(item.radius, 1.0, 1e-12);
      EXPECT_TRUE(item.points[0].isEqualTo({1, 0, 0}));
    }
  }
  EXPECT_TRUE(arc);

  // The hatch: the boundary, then the area filled, reaching up to the arc's top.
  ASSERT_GE(drawn[3].size(), 2u);
  double top = 0.0;
  bool filled = false;
  for (const auto& item : drawn[3]) {
    filled = filled || (item.kind == Kind::kPolygon && item.traits.fillType == kAcGiFillAlways);
    for (const AcGePoint3d& p : item.points) top = std::max(top, p.y);
  }
  EXPECT_TRUE(filled);
  EXPECT_NEAR(top, 6.0, 1e-2);

  // Attached at its bottom left: the last line's baseline at the insertion point.
  ASSERT_EQ(drawn[4].size(), 3u);
  EXPECT_EQ(drawn[4][0].text, L"Zuluft");
  EXPECT_EQ(drawn[4][1].text, L"DN 100 mm");
  EXPECT_EQ(drawn[4][2].text, L"1/2");
  EXPECT_NEAR(drawn[4][2].points[0].y, 10.0, 1e-12);
  EXPECT_NEAR(drawn[4][0].points[0].y, 10.0 + 2 * 5.0 / 3.0, 1e-12);
}

// An entity of an application that is not loaded: its proxy graphics, read from its
// common data, with their colours.
TEST(DxfRecordDrawing, AnEntityOfAnotherApplicationDrawsItsProxyGraphics) {
  AcGiGeometryRecorder recording;
  AcGiRecordedItem line;
  line.points = {{1, 2, 0}, {4, 6, 0}};
  line.traits.color = 3;
  recording.append(line);
  const std::string bytes = acgiEncodeDxfProxyGraphics(recording);
  std::string hex;
  for (const char c : bytes) {
    char two[3];
    std::snprintf(two, sizeof two, "%02X", static_cast<unsigned char>(c));
    hex += two;
  }
  const std::string entity = "0\nDUCT_THING\n5\n40\n100\nAcDbEntity\n8\n0\n92\n" + std::to_string(bytes.size()) +
                             "\n310\n" + hex + "\n100\nAppDuct\n1\nrest\n";
  // The same with the byte count off by one: nothing is drawn.
  const std::string damaged = "0\nDUCT_THING\n5\n41\n100\nAcDbEntity\n8\n0\n92\n" + std::to_string(bytes.size() + 1) +
                              "\n310\n" + hex + "\n100\nAppDuct\n";
  const auto drawn = DrawnFrom(entity + damaged);
  ASSERT_EQ(drawn.size(), 2u);
  ASSERT_EQ(drawn[0].size(), 1u);
  EXPECT_EQ(drawn[0][0].points, line.points);
  EXPECT_EQ(drawn[0][0].traits.color, 3);
  EXPECT_TRUE(drawn[1].empty());
}
