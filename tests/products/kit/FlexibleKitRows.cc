// The kit's rows of the flexible ducts (on a curve and on a polyline), the flexible
// reducer, their multi-segment base and the telescopic wall ducts.
#include <string>
#include <vector>

#include "product/MvProduct.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircFlex2.h"
#include "products/kit/ProductKit.h"

namespace kit {
namespace {

const AcGeVector3d kBack(-1, 0, 0), kDown(0, -1, 0), kAhead(1, 0, 0), kUp(0, 1, 0);

// The flexible duct's sample: Ø160 on a straight curve 1000 long along x whose inner
// control points lie 200 from the ends, so both joints face out along x with axes 200
// long. The curve, 1000 / 160 = 6 diameters long, is sampled in 4 * 6 points.
void StraightCurve(MvProduct& product) {
  AcGePoint3dArray controls;
  for (double x : {0.0, 200.0, 800.0, 1000.0}) controls.append(AcGePoint3d(x, 0, 0));
  dynamic_cast<VCircFlex&>(product).SetControlPoints(controls, true);
}

Row Flex(const char* className, const char* notA) {
  const AcGeVector3d out(-200, 0, 0), in(200, 0, 0);
  Row row{className, "VProduct", notA, {"diameter", "length"}, {{"diameter", 160}}, {160}, false, {},
          // y axes: the perpendiculars of the axes, about z.
          {{0, "VCircEnd", 160, AcGePoint3d(0, 0, 0), out, AcGeVector3d(0, -200, 0)},
           {1, "VCircEnd", 160, AcGePoint3d(1000, 0, 0), in, AcGeVector3d(0, 200, 0)}},
          DwgDoubles({160, 0, 0, 0, 200, 0, 0, 800, 0, 0, 1000, 0, 0}) + DwgInt(24), 34, {},
          // Named by product code, diameter and curve length.
          {{"SE", "FLX", "", "FLX 160 1000"},
           {"US", "FLX", "", "FLX 160 1000"},
           {"SE", "AXF", "STR(AXF)\xA7STRID(diameter)", "AXF160"}}};
  row.shape = StraightCurve;
  return row;
}

// The corner of the polyline duct: along x, then along y, 1000 each.
const std::vector<AcGePoint3d> kCorner{AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(1000, 1000, 0)};

void Corner(MvProduct& product) {
  dynamic_cast<VCircFlex2&>(product).AddPoints(kCorner);
  product.UpdateJointStructure();
}

// An outer diameter of 180 (a reducer up to 5000 long) on a route whose second turn
// leaves the plane of the first.
void OutOfPlane(MvProduct& product) {
  product.SetData({{"diameter", 180}, {"length", 5000}});
  auto& duct = dynamic_cast<VCircFlex2&>(product);
  duct.GetPoints().clear();
  duct.AddPoints({AcGePoint3d(0, 0, 0), AcGePoint3d(800, 0, 0), AcGePoint3d(800, 900, 0), AcGePoint3d(1600, 900, 300)});
  product.UpdateJointStructure();
}

// A polyline duct from Ø160 to Ø125 with an outer diameter of 200, lengths 3000 and
// 1900, over the corner; the reducer's maximum length (its "length") cuts the corner's
// second leg to endY. Named as given.
Row Flex2(const char* className, const char* parent, double length, double endY, const char* name) {
  const std::string sizes = DwgDoubles({160, 125, 200, length, 1900});
  Row row{className, parent, nullptr, {"diameter", "diameter1", "diameter2", "effective_length", "length"},
          {{"diameter1", 160}, {"diameter2", 125}, {"diameter", 200}, {"length", length}, {"effective_length", 1900}},
          {160, 125, 200, length, 1900}, false, {},
          {{0, "VCircEnd", 160, AcGePoint3d(0, 0, 0), kBack, kDown},
           {1, "VCircEnd", 125, AcGePoint3d(1000, endY, 0), kUp, kBack}},
          // The points, each end with a marker one unit direction out.
          sizes + DwgInt(5) +
              DwgDoubles({-1, 0, 0, 0, 0, 0, 1000, 0, 0, 1000, endY, 0, 1000, endY + 1, 0}),
          34,
          {
              // Two filed points are both points: the directions follow from them.
              {11, {}, sizes + DwgInt(2) + DwgDoubles({0, 0, 0, 0, 500, 0}), {160, 125, 200, length, 1900},
               {{0, "VCircEnd", 160, AcGePoint3d(0, 0, 0), kDown, kAhead},
                {1, "VCircEnd", 125, AcGePoint3d(0, 500, 0), kUp, kBack}}},
              // Markers that do not lie a unit from their ends are points too.
              {12, {"VCircEnd", "VCircEnd"},
               sizes + DwgInt(3) + DwgDoubles({-300, 0, 0, 0, 0, 0, 1000, 0, 0}), {160, 125, 200, length, 1900},
               {{0, "VCircEnd", 160, AcGePoint3d(-300, 0, 0), kBack, kDown},
                {1, "VCircEnd", 125, AcGePoint3d(1000, 0, 0), kAhead, kUp}}},
          },
          // Named by product code, inlet diameter and polyline length.
          {{"SE", "FLX", "", name},
           {"SE", "AXF", "STR(AXF)\xA7STRID(diameter1)", "AXF160"}}};
  row.shape = Corner;
  // Insulations at which the duct's pieces once met in slivers, and a duct of Ø180 on a
  // route that leaves the plane of its first turn.
  row.bodyInsulations = {20, 50};
  row.bodyShapes = {OutOfPlane};
  return row;
}

// A wall duct 200 high and 300 wide with connections of Ø160 and Ø125, from 400 to 900
// high, extruded 642.5: joint 0 at the bottom of the near face, joint 1 at the top of the
// far face (of the near face at far).
Row WallDuct(const char* className, const char* parent, double far, const AcGeVector3d& second) {
  return {className, parent, nullptr,
          {"diameter1", "diameter2", "extrusion", "height", "length1", "length2", "width"},
          {{"diameter1", 160}, {"diameter2", 125}, {"height", 200}, {"width", 300}, {"length1", 400},
           {"length2", 900}, {"extrusion", 642.5}},
          {160}, false, {},
          {{0, "VCircMale", 160, AcGePoint3d(0, 150, 80), kBack, kUp},
           {1, "VCircMale", 125, AcGePoint3d(far, 150, 580), second, kUp}},
          DwgDoubles({160, 125}) + DwgRectSection(200, 300) + DwgVector(0, 0, 642.5) +
              DwgDoubles({400, 900, 0, 0, 0, 0}),
          34,
          // A zero extrusion reads as the greatest height.
          {{11, {}, DwgDoubles({160, 125}) + DwgRectSection(200, 300) + DwgVector(0, 0, 0) +
                        DwgDoubles({400, 900, 0, 0, 0, 0}),
            {160},
            {{0, "VCircMale", 160, AcGePoint3d(0, 150, 80), kBack, kUp},
             {1, "VCircMale", 125, AcGePoint3d(far, 150, 837.5), second, kUp}}}},
          // Named by product code, diameter1 and the extrusion's length, 642.5 rounded
          // half away from zero.
          {{"SE", "TWD", "", "TWD 160 643"}, {"SE", "AXW", "STR(AXW)\xA7STRID(diameter1)", "AXW160"}}};
}

std::vector<Row> FlexibleRows() {
  return {
      Flex("VCircFlex", nullptr),
      // Registered below the product, not below the flexible duct it derives from.
      Flex("VCircFlexSilencer", "VCircFlex"),
      // The base alone has no fields, joints or body.
      {"VMultiSegmentProduct", "VProduct", nullptr, {}, {}, {}, false, {}, {}, "", kNoBody},
      Flex2("VCircFlex2", "VMultiSegmentProduct", 3000, 1000, "FLX 160 2000"),
      Flex2("VCircFlexReducer", "VCircFlex2", 1500, 500, "FLX 160 1500"),
      WallDuct("VTelescopeWallDuct", "VProduct", 200, kAhead),
      WallDuct("VTelescopeWallDuctU", "VTelescopeWallDuct", 0, kBack),
  };
}

INSTANTIATE_TEST_SUITE_P(Flexible, ProductKit, ::testing::ValuesIn(FlexibleRows()), RowName);

TEST(FlexibleKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(FlexibleRows()); }

TEST(FlexibleKitNames, InEveryCountry) { ExpectDimensionNamesInEveryCountry("FlexibleKitNamesIn", FlexibleRows()); }

TEST(FlexibleKitNamesIn, DISABLED_SE) { ExpectDimensionNames(FlexibleRows()); }
TEST(FlexibleKitNamesIn, DISABLED_US) { ExpectDimensionNames(FlexibleRows()); }

}  // namespace
}  // namespace kit
