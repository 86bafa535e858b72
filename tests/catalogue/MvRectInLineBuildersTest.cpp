// The catalogue's rectangular dampers and connectors made from a section alone: sizes,
// model and product code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CatalogueTestProducts.h"
#include "catalogue/MvCatalogueCodes.h"
#include "products/rectangular/VRectConnector.h"
#include "products/rectangular/VRectDamper.h"
#include "util/MvUtil.h"

namespace {

using Role = MvCatalogueCodeRole;

std::string Code(Role role) { return std::string(CatalogueCode(role)); }

using RectInLineBuilders = CatalogueProductTest;

// The smaller side is the height in either order; the length is 10 more.
TEST_F(RectInLineBuilders, DampersTakeTheSmallerSideAsHeightAndAreTenLonger) {
  for (const auto& [side1, side2] : {std::pair{600.0, 300.0}, std::pair{300.0, 600.0}}) {
    std::unique_ptr<VRectDamper> damper(builder.NewRectDamper(side1, side2));
    ASSERT_TRUE(damper);
    EXPECT_EQ(damper->IsA()->GetName(), "VRectDamper");
    std::vector<double> params;
    damper->GetParams(params);
    EXPECT_EQ(params, (std::vector<double>{300, 600, 310})) << "b, a, l";
    EXPECT_EQ(damper->model, Code(Role::RectDamperModel));
    EXPECT_EQ(damper->productSizeName, Code(Role::RectDamperModel) + " 600 300 310");
    EXPECT_EQ(damper->setName, MvSeriesRect);
    EXPECT_EQ(damper->joints.NumberOfHardJoints(), 2);
  }
  // The first product id of the class in file order, sizes truncated.
  AddRecord("ZDAMPER", "VRectDamper", "Other");
  AddRecord("ADAMPER", "VRectDamper", MvSeriesRect);
  std::unique_ptr<VRectDamper> listed(builder.NewRectDamper(200.9, 400.5));
  EXPECT_EQ(listed->model, "ZDAMPER");
  EXPECT_EQ(listed->productSizeName, "ZDAMPER 400 200 210");
}

// The proportions' length and thickness; the sides stay as given and the code names no
// size.
TEST_F(RectInLineBuilders, ConnectorsTakeTheProportionsLengthAndThickness) {
  MvProportionValues values = proportions.Millimetres();
  values.rectConnectorLength = 14;
  values.rectConnectorThickness = 3;
  proportions.SetMillimetres(values);
  std::unique_ptr<VRectConnector> connector(builder.NewRectConnector(600, 300));
  ASSERT_TRUE(connector);
  EXPECT_EQ(connector->IsA()->GetName(), "VRectConnector");
  std::vector<double> params;
  connector->GetParams(params);
  EXPECT_EQ(params, (std::vector<double>{600, 300, 14, 3})) << "height, width, length, thickness";
  EXPECT_EQ(connector->model, Code(Role::RectConnectorModel));
  EXPECT_EQ(connector->productSizeName, Code(Role::RectConnectorModel) + " ");
  EXPECT_EQ(connector->joints.NumberOfHardJoints(), 2);
  AddRecord("CONN", "VRectConnector", MvSeriesRect);
  std::unique_ptr<VRectConnector> listed(builder.NewRectConnector(100, 200));
  EXPECT_EQ(listed->productSizeName, "CONN ");
}

}  // namespace
