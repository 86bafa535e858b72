// The catalogue's rectangular products made from a section alone: class, sizes, model
// and the product code of whole sizes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CatalogueTestProducts.h"
#include "catalogue/MvCatalogueCodes.h"
#include "products/rectangular/VRectBend.h"
#include "products/rectangular/VRectEndCap.h"
#include "products/rectangular/VRectSharpBend.h"
#include "products/rectangular/VRectStraight.h"
#include "products/terminal/VGrillCircSaddle.h"
#include "util/MvUtil.h"

namespace {

using Role = MvCatalogueCodeRole;

std::string Code(Role role) { return std::string(CatalogueCode(role)); }

using RectBuilders = CatalogueProductTest;

// The numbers are truncated, not rounded: 200.7 is written 200 (a rounded text would say
// 201), and the straight keeps the section as given, height first.
TEST_F(RectBuilders, StraightIsThreeMetresLongAndNamedByWholeSizes) {
  std::unique_ptr<VRectStraight> straight(builder.NewRectStraight(200.7, 400));
  ASSERT_TRUE(straight);
  EXPECT_EQ(straight->IsA()->GetName(), "VRectStraight");
  EXPECT_EQ(straight->GetHeight(), 200.7);
  EXPECT_EQ(straight->GetWidth(), 400);
  EXPECT_EQ(straight->GetLength(), 3000);
  EXPECT_EQ(straight->model, Code(Role::RectStraightCode)) << "no straight in the catalogue";
  EXPECT_EQ(straight->productSizeName, Code(Role::RectStraightCode) + " 400 200 3000");
  EXPECT_EQ(straight->setName, MvSeriesRect) << "the class's own series stays";
  EXPECT_EQ(straight->joints.NumberOfHardJoints(), 2);
  // The sides are not swapped.
  std::unique_ptr<VRectStraight> wide(builder.NewRectStraight(400, 200));
  EXPECT_EQ(wide->GetHeight(), 400);
  EXPECT_EQ(wide->productSizeName, Code(Role::RectStraightCode) + " 200 400 3000");
}

// Of two product ids of the class the first in file order is the model, whatever their
// sets and their order by name; every kind looks up its own class only.
TEST_F(RectBuilders, FirstProductIdOfTheClassIsTheModel) {
  AddRecord("ZSTRAIGHT", "VRectStraight", "Other");
  AddRecord("ASTRAIGHT", "VRectStraight", MvSeriesRect);
  AddRecord("SHARP", "VRectSharpBend", MvSeriesRect);
  std::unique_ptr<VRectStraight> straight(builder.NewRectStraight(100, 200));
  EXPECT_EQ(straight->model, "ZSTRAIGHT");
  EXPECT_EQ(straight->productSizeName, "ZSTRAIGHT 200 100 3000");
  std::unique_ptr<VRectBend> sharp(builder.NewRectBend(100, 200, 1.5707963267948966, true));
  EXPECT_EQ(sharp->model, "SHARP");
  std::unique_ptr<VRectBend> bend(builder.NewRectBend(100, 200, 1.5707963267948966, false));
  EXPECT_EQ(bend->model, Code(Role::RectBendModel)) << "a sharp bend is no bend of the catalogue";
}

// The angle is written in whole degrees after a nudge of 0.0001, so that 60 degrees
// converted to radians and back (59.99999999999999) is 60, not 59.
TEST_F(RectBuilders, BendsTakeTheirKindAndWholeDegrees) {
  struct Case {
    double angle;
    bool sharp;
    const char* className;
    Role model;
    const char* codeEnd;
  };
  const Case cases[] = {
      {1.5707963267948966, false, "VRectBend", Role::RectBendModel, " 400 200 90"},
      {1.0471975511965976, false, "VRectBend", Role::RectBendModel, " 400 200 60"},
      {1.5707963267948966, true, "VRectSharpBend", Role::RectSharpBendModel, " 400 200 90"},
      {1.0471975511965976, true, "VRectSharpBend", Role::RectSharpBendModel, " 400 200 60"},
      {0.78539816339744828, false, "VRectBend", Role::RectBendModel, " 400 200 45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.className) + " " + c.codeEnd);
    std::unique_ptr<VRectBend> bend(builder.NewRectBend(200, 400, c.angle, c.sharp));
    ASSERT_TRUE(bend);
    EXPECT_EQ(bend->IsA()->GetName(), c.className);
    EXPECT_EQ(bend->model, Code(c.model));
    EXPECT_EQ(bend->productSizeName, Code(c.model) + c.codeEnd);
    EXPECT_EQ(bend->section.GetHeight(), 200);
    EXPECT_EQ(bend->section.GetWidth(), 400);
    EXPECT_EQ(bend->width1, 400) << "the outlet as wide as the inlet";
    EXPECT_EQ(bend->leg1Length, 0);
    EXPECT_EQ(bend->GetAngle(), c.angle);
    EXPECT_DOUBLE_EQ(bend->length, VRectBend::CalcMinLength(200, 400, 400, c.angle));
    EXPECT_EQ(bend->joints.NumberOfHardJoints(), 2);
  }
  // The proportions' radius and minimum leg: (200 + 100) · tan(45°) + 25.
  std::unique_ptr<VRectBend> right(builder.NewRectBend(200, 400, 1.5707963267948966, false));
  EXPECT_DOUBLE_EQ(right->length, 325);
}

// The smaller side is the height, in either order; the depth is the proportions'.
TEST_F(RectBuilders, EndCapsTakeTheSmallerSideAsHeight) {
  MvProportionValues values = proportions.Millimetres();
  values.rectEndCapLength = 12;
  proportions.SetMillimetres(values);
  for (const auto& [side1, side2] : {std::pair{300.0, 600.0}, std::pair{600.0, 300.0}}) {
    std::unique_ptr<VRectEndCap> cap(builder.NewRectEndCap(side1, side2));
    ASSERT_TRUE(cap);
    EXPECT_EQ(cap->IsA()->GetName(), "VRectEndCap");
    std::vector<double> params;
    cap->GetParams(params);
    EXPECT_EQ(params, (std::vector<double>{300, 600, 12})) << "b, a, depth";
    EXPECT_EQ(cap->model, Code(Role::RectEndCapModel));
    EXPECT_EQ(cap->productSizeName, Code(Role::RectEndCapModel) + " 600 300");
    EXPECT_EQ(cap->joints.NumberOfHardJoints(), 1);
  }
  AddRecord("CAP", "VRectEndCap", MvSeriesRect);
  std::unique_ptr<VRectEndCap> listed(builder.NewRectEndCap(250.9, 100.2));
  EXPECT_EQ(listed->productSizeName, "CAP 250 100");
}

// A grille saddle takes the record's name and sizes; its code has the whole width and
// height; it stands on no duct (diameter 0) until it is given one.
TEST_F(RectBuilders, GrilleSaddlesComeFromTheirRecord) {
  const MvGrillDimension record = TestGrillRecord();
  std::unique_ptr<VGrillCircSaddle> grille(builder.NewGrillCircSaddle(&record));
  ASSERT_TRUE(grille);
  EXPECT_EQ(grille->IsA()->GetName(), "VGrillCircSaddle");
  EXPECT_EQ(grille->model, "G");
  EXPECT_EQ(grille->productSizeName, "G 325 125");
  EXPECT_EQ(grille->GetWidth(), 325.7);
  EXPECT_EQ(grille->GetHeight(), 125);
  EXPECT_EQ(grille->length1, 20);
  EXPECT_EQ(grille->length2, 40);
  EXPECT_EQ(grille->extra, 7);
  EXPECT_EQ(grille->GetDiameter(), 0);
  ASSERT_EQ(grille->joints.NumberOfHardJoints(), 1);
  EXPECT_EQ(grille->joints[0u]->IsA()->GetName(), "VCircGrasp");
  EXPECT_EQ(record.name, "G") << "the record stays as it was";

  EXPECT_TRUE(grille->SetDiameter(250));
  const MvSituation& seat = grille->joints[0u]->situation;
  EXPECT_TRUE(seat.origin.isEqualTo(AcGePoint3d(0, 62.5, 0)));
  EXPECT_TRUE(seat.xAxis.isEqualTo(AcGeVector3d(0, -1, 0))) << "towards the duct axis";
  EXPECT_TRUE(seat.yAxis.isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_EQ(grille->joints[0u]->GetDimension()->GetWidth(), 250);
}

// Each kind has a default model of its own.
TEST(RectBuilderCodes, DefaultModelsAreDistinct) {
  const Role roles[] = {Role::RectStraightCode, Role::RectBendModel, Role::RectSharpBendModel,
                        Role::RectConnectorModel, Role::RectDamperModel, Role::RectEndCapModel};
  for (Role a : roles)
    for (Role b : roles)
      if (a != b) {
        EXPECT_NE(CatalogueCode(a), CatalogueCode(b));
      }
}

}  // namespace
