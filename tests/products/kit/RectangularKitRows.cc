// The kit's rows of the rectangular product classes, and their cadhost step with taps.
#include <cmath>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "products/kit/ProductKit.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectSharpBend.h"
#include "products/rectangular/VRectStraight.h"
#include "support/ProductEntities.h"

namespace kit {
namespace {

const AcGeVector3d kBack(-1, 0, 0), kDown(0, -1, 0), kAhead(1, 0, 0), kUp(0, 1, 0);

// Joints 0 and 1 of a straight piece of that section, half its length from its middle.
std::vector<Joint> StraightEnds(const char* kind, double height, double width, double half) {
  return {{0, kind, height, AcGePoint3d(-half, 0, 0), kBack, kDown, width},
          {1, kind, height, AcGePoint3d(half, 0, 0), kAhead, kUp, width}};
}

MvJointSizeMap BothEnds(const char* first, const char* second) {
  MvJointSizeMap sizes;
  sizes[0] = {first, second};
  sizes[1] = {first, second};
  return sizes;
}

// A bend of height 200, widths 400 and 300, legs e 150 and f 120, radius 110, turned by
// 1.2 rad; the sample's defaults (in "SE", without a table) change nothing but the
// tangent length, (b/2 + r) · tan(angle/2) for the bend, (b/2) · tan(angle/2) for the
// sharp bend.
Row BendRow(bool sharp) {
  const double angle = 1.2, a = 200, b = 400, d = 300, e = 150, f = 120, r = 110;
  const double tangent = (b / 2 + (sharp ? 0 : r)) * std::tan(angle / 2);
  const AcGeVector3d u(-std::sin(angle), std::cos(angle), 0), n(-std::cos(angle), -std::sin(angle), 0);
  const AcGePoint3d origin0 = AcGePoint3d(b / 2, tangent + e, 0) + u * (tangent + f);
  MvJointSizeMap sizes;
  sizes[0] = {"a", "b"};
  sizes[1] = {"a", "d"};
  Row row{sharp ? "VRectSharpBend" : "VRectBend",
          sharp ? "VRectBend" : "VRectSideProduct",
          nullptr,
          {"a", "angle", "b", "d", "e", "f", "r"},
          {{"a", a}, {"b", b}, {"d", d}, {"e", e}, {"f", f}, {"angle", angle}, {"r", r}},
          {a, b, d, tangent, e, angle, r, f},
          true,
          sizes,
          {{0, "VRectFlanged", a, origin0, u, n, b},
           {1, "VRectFlanged", a, AcGePoint3d(d / 2, 0, 0), kDown, kBack, d}},
          DwgRectSection(a, b) + DwgDoubles({d, tangent, e, angle, r, f})};
  // The sharp bend's parameters: length + f, e - f, and the two SetDIN legs (0: no
  // value constructor ran).
  if (sharp) row.params = {a, b, d, tangent + f, e - f, angle, r, f, 0, 0};
  row.fileItems = FileDoubles({a, b, d, tangent, e, angle, r, f});
  return row;
}

// An S-bend 200 high and 400 wide, offset 100 over 600; in "SE" the outlet takes the
// inlet's height (the sample's 150 is replaced) and the straights are 30. The second
// width is never set by name.
Row SBendRow() {
  return {"VRectSBend",
          "VProduct",
          nullptr,
          {"a", "b", "d", "e", "l"},
          {{"a", 400}, {"b", 200}, {"d", 150}, {"e", 100}, {"l", 600}},
          {200, 400, 100, 600, 30, 30, 200},
          true,
          BothEnds("b", "a"),
          {{0, "VRectFlanged", 200, AcGePoint3d(-300, 0, -50), kBack, kDown, 400},
           {1, "VRectFlanged", 200, AcGePoint3d(300, 0, 50), kAhead, kUp, 400}},
          DwgRectSection(200, 400) + DwgDoubles({200, 100, 600, 30, 30, 0}),
          FileDoubles({200, 400, 200, 100, 600, 30, 30, 0})};
}

// A stepped offset 200 high and 400 wide, shifted by 150 over 800.
Row DoubleRow() {
  const AcGeVector3d across(1, 0, 0);
  return {"VRectDouble",
          "VRectSideProduct",
          nullptr,
          {"a", "b", "l", "m"},
          {{"a", 200}, {"b", 400}, {"l", 800}, {"m", 150}},
          {400, 200, 800, 150},
          true,
          BothEnds("a", "b"),
          {{0, "VRectFlanged", 200, AcGePoint3d(0, -400, 0), kDown, across, 400},
           {1, "VRectFlanged", 200, AcGePoint3d(-150, 400, 0), kUp, across, 400}},
          DwgRectSection(200, 400) + DwgDoubles({800, 150}),
          FileDoubles({200, 400, 800, 150})};
}

std::vector<Row> RectangularRows() {
  Row side{"VRectSideProduct", "VProduct", nullptr, {}, {}, {}, false, {}, {}, ""};
  side.abstract = true;
  Row straight{"VRectStraight",
               "VRectSideProduct",
               nullptr,
               {"a", "b", "l"},
               {{"a", 800}, {"b", 400}, {"l", 1500}},
               {400, 800, 1500},
               true,
               BothEnds("b", "a"),
               StraightEnds("VRectFlanged", 400, 800, 750),
               DwgRectSection(400, 800) + DwgDoubles({1500})};
  straight.fileItems = FileDoubles({400, 800, 1500});
  Row chamber{"VPlenumChamber",
              "VRectSideProduct",
              nullptr,
              {"a", "b", "l"},
              {{"a", 600}, {"b", 400}, {"l", 1000}},
              {400, 600, 1000},
              true,
              BothEnds("a", "b"),
              StraightEnds("VUnconnectableRectJoint", 400, 600, 500),
              DwgRectSection(400, 600) + DwgDoubles({1000})};
  chamber.fileItems = FileDoubles({400, 600, 1000});
  Row box{"VRectBox",
          "VRectSideProduct",
          nullptr,
          {"a", "b", "l"},
          {{"a", 1000}, {"b", 500}, {"l", 2000}},
          {500, 1000, 2000},
          false,
          {},
          {},
          DwgDoubles({1000, 500, 2000})};
  box.fileItems = FileDoubles({1000, 500, 2000});
  return {side, straight, chamber, box, BendRow(false), BendRow(true), SBendRow(), DoubleRow()};
}

INSTANTIATE_TEST_SUITE_P(Rectangular, ProductKit, ::testing::ValuesIn(RectangularRows()), RowName);

// A branch duct of 200 x 300 whose joint 0 sits at the point, facing along inward.
VRectStraight* Branch(const AcGePoint3d& at, const AcGeVector3d& inward) {
  auto* branch = new VRectStraight(200, 300, 500);
  const AcGeVector3d out = -inward.normal();
  branch->situation = MvSituation(at + out * 250, out, out.perpVector().normal());
  branch->guid = "{00000000-0000-0000-0000-000000000051}";
  branch->SetPieceLabel("1");
  branch->systemName = "KX1";
  branch->disciplineName = "Ventilation";
  return branch;
}

// A straight with two taps on its top wall, a chamber with a tap on its far end face and
// a right-angled sharp bend (b = d = 400, e = f = 100, a 200) with a tap on the top of
// its joint 0 leg, each tap connected.
void AddTappedProducts(AcDbDatabase& db) {
  auto* duct = new VRectStraight(400, 800, 1500);
  auto* chamber = new VPlenumChamber(400, 600, 1000);
  chamber->situation.origin = AcGePoint3d(5000, 0, 0);
  auto* bend = new VRectSharpBend(200, 400, 400, 200, 100, std::acos(-1.0) / 2, 0, 100);
  bend->situation.origin = AcGePoint3d(0, 5000, 0);
  VRectStraight* taps[] = {Branch(AcGePoint3d(-300, 0, 200), AcGeVector3d(0, 0, -1)),
                           Branch(AcGePoint3d(300, 0, 200), AcGeVector3d(0, 0, -1)),
                           Branch(AcGePoint3d(5500, 0, 0), AcGeVector3d(-1, 0, 0)),
                           Branch(AcGePoint3d(100, 5300, 100), AcGeVector3d(0, 0, -1))};
  for (MvProduct* product :
       {static_cast<MvProduct*>(duct), static_cast<MvProduct*>(chamber), static_cast<MvProduct*>(bend)}) {
    product->guid = "{00000000-0000-0000-0000-000000000051}";
    product->SetPieceLabel("1");
    product->systemName = "KX1";
    product->disciplineName = "Ventilation";
    aerodux::test::AppendProduct(db, product);
  }
  for (VRectStraight* tap : taps) aerodux::test::AppendProduct(db, tap);
  ASSERT_TRUE(duct->ConnectToSide(taps[0], 0));
  ASSERT_TRUE(duct->ConnectToSide(taps[1], 0));
  ASSERT_TRUE(chamber->ConnectToSide(taps[2], 0));
  ASSERT_TRUE(bend->ConnectToSide(taps[3], 0));
  ASSERT_EQ(duct->joints.NumberOfSoftJoints(), 2);
  ASSERT_EQ(chamber->joints.NumberOfSoftJoints(), 1);
  ASSERT_EQ(bend->joints.NumberOfSoftJoints(), 1);
}

TEST(RectangularKitInCadhost, EveryRecordComesBackFromTheHost) {
  ExpectRecordsSurviveCadhost(RectangularRows(), AddTappedProducts);
}

}  // namespace
}  // namespace kit
