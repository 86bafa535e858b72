// Rectangular products of the common kinds, made from their section alone, with a model
// from the catalogue (or the kind's default) and a product code of whole sizes; grille
// saddles from the catalogue's grille records.
#include <numbers>
#include <utility>
#include <string>
#include <vector>

#include "catalogue/MvCatalogueCodes.h"
#include "selector/MvProductBuilder.h"
#include "products/rectangular/MvRectRules.h"
#include "products/rectangular/VRectBend.h"
#include "products/rectangular/VRectConnector.h"
#include "products/rectangular/VRectDamper.h"
#include "products/rectangular/VRectEndCap.h"
#include "products/rectangular/VRectSharpBend.h"
#include "products/rectangular/VRectStraight.h"
#include "products/terminal/VGrillCircSaddle.h"
#include "util/MvUtil.h"

namespace {

// The length of a straight made from its section (mm).
constexpr double kStraightLength = 3000.0;
// How much longer than high a damper made from its sides is (mm).
constexpr double kDamperExtraLength = 10.0;
// Added to an angle in degrees before it is truncated, so that 60° converted to radians
// and back (59.99999999999999) is written 60.
constexpr double kAngleNudge = 0.0001;

// The first product id of the class in file order, of any set; the default model code
// when the catalogue lists none.
std::string ModelOf(const MvProductBuilder& builder, const std::string& className, MvCatalogueCodeRole fallback) {
  std::vector<std::string> ids;
  builder.GetProductIds(className, ids);
  return ids.empty() ? std::string(CatalogueCode(fallback)) : ids.front();
}

}  // namespace

VRectStraight* MvProductBuilder::NewRectStraight(double height, double width) {
  auto* straight = new VRectStraight(height, width, kStraightLength);
  straight->model = ModelOf(*this, "VRectStraight", MvCatalogueCodeRole::RectStraightCode);
  straight->productSizeName = WholeSizeCode(straight->model, {width, height, kStraightLength});
  return straight;
}

VRectBend* MvProductBuilder::NewRectBend(double height, double width, double angle, bool sharp) {
  const double length = VRectBend::CalcMinLength(height, width, width, angle);
  VRectBend* bend = sharp ? new VRectSharpBend(height, width, width, length, 0.0, angle)
                          : new VRectBend(height, width, width, length, 0.0, angle);
  bend->model = sharp ? ModelOf(*this, "VRectSharpBend", MvCatalogueCodeRole::RectSharpBendModel)
                      : ModelOf(*this, "VRectBend", MvCatalogueCodeRole::RectBendModel);
  bend->productSizeName = WholeSizeCode(bend->model, {width, height, angle * 180.0 / std::numbers::pi + kAngleNudge});
  return bend;
}

VRectConnector* MvProductBuilder::NewRectConnector(double height, double width) {
  auto* connector = new VRectConnector(height, width, RectConnectorLength(), RectConnectorThickness());
  connector->model = ModelOf(*this, "VRectConnector", MvCatalogueCodeRole::RectConnectorModel);
  connector->productSizeName = connector->model + ' ';
  return connector;
}

VRectDamper* MvProductBuilder::NewRectDamper(double side1, double side2) {
  if (side1 > side2) std::swap(side1, side2);
  const double length = side1 + kDamperExtraLength;
  auto* damper = new VRectDamper(side1, side2, length);
  damper->model = ModelOf(*this, "VRectDamper", MvCatalogueCodeRole::RectDamperModel);
  damper->productSizeName = WholeSizeCode(damper->model, {side2, side1, length});
  return damper;
}

VRectEndCap* MvProductBuilder::NewRectEndCap(double side1, double side2) {
  if (side1 > side2) std::swap(side1, side2);
  auto* cap = new VRectEndCap(side1, side2, RectEndCapDepth());
  cap->model = ModelOf(*this, "VRectEndCap", MvCatalogueCodeRole::RectEndCapModel);
  cap->productSizeName = WholeSizeCode(cap->model, {side2, side1});
  return cap;
}

VGrillCircSaddle* MvProductBuilder::NewGrillCircSaddle(const MvGrillDimension* record) {
  return new VGrillCircSaddle(*record);
}
