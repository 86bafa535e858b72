// The kit's rows of the rectangular product classes, and their cadhost step with taps.
#include <vector>

#include "arx/AcDbDatabase.h"
#include "products/kit/ProductKit.h"
#include "products/rectangular/VPlenumChamber.h"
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
  return {side, straight, chamber, box};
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

// A straight with two taps on its top wall and a chamber with a tap on its far end face,
// each tap connected.
void AddTappedProducts(AcDbDatabase& db) {
  auto* duct = new VRectStraight(400, 800, 1500);
  auto* chamber = new VPlenumChamber(400, 600, 1000);
  chamber->situation.origin = AcGePoint3d(5000, 0, 0);
  VRectStraight* taps[] = {Branch(AcGePoint3d(-300, 0, 200), AcGeVector3d(0, 0, -1)),
                           Branch(AcGePoint3d(300, 0, 200), AcGeVector3d(0, 0, -1)),
                           Branch(AcGePoint3d(5500, 0, 0), AcGeVector3d(-1, 0, 0))};
  for (MvProduct* product : {static_cast<MvProduct*>(duct), static_cast<MvProduct*>(chamber)}) {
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
  ASSERT_EQ(duct->joints.NumberOfSoftJoints(), 2);
  ASSERT_EQ(chamber->joints.NumberOfSoftJoints(), 1);
}

TEST(RectangularKitInCadhost, EveryRecordComesBackFromTheHost) {
  ExpectRecordsSurviveCadhost(RectangularRows(), AddTappedProducts);
}

}  // namespace
}  // namespace kit
