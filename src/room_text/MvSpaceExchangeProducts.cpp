/*
 * Works out a product's position, rotation and room membership from its centre, its situation axes
 * and its extended data. The three functions share no state: the writer uses the membership test
 * to choose the terminals of a room, then the other two to describe their placement.
 */
#include "room_text/MvSpaceExchangeProducts.h"

#include <string>
#include <utility>

#include "acge/AcGePoint2d.h"
#include "acge/AcGeVector3d.h"
#include "product/MvProduct.h"
#include "products/terminal/VLowImpulsBoxCirc.h"
#include "products/terminal/VLowImpulsCirc.h"
#include "products/terminal/VTerminal.h"
#include "room_text/MvSpace.h"
#include "room_text/MvSpaceExchangeNumber.h"
#include "util/MvUtil.h"

AcGePoint3d GetProductPosition(MvProduct* product) {
  AcGePoint3d position = product->GetCenter();
  if (VTerminal* terminal = VTerminal::Cast(product)) position.z = terminal->GetHeight(VTerminal::HeightBottom);
  const MvSituation& placement = product->situation;
  if (VLowImpulsBoxCirc::Cast(product) != nullptr) {
    position += placement.yAxis * product->GetData("distance");
  } else if (VLowImpulsCirc::Cast(product) != nullptr) {
    position += placement.GetZVector() * product->GetData("height1") - placement.yAxis * product->GetData("distance");
  }
  return position;
}

double GetProductRotation(MvProduct* product) {
  double angle = RadToDeg(AcGeVector3d::kXAxis.angleTo(product->situation.xAxis, AcGeVector3d::kZAxis));
  std::string turn;
  product->GetExtendedDataValue("KLIMORA", "TransRot", turn);
  double degrees = 0.0;
  if (!turn.empty() && ReadExchangeNumber(turn, degrees)) angle -= degrees;
  // An angle of 30 less a turn of 90 gives -60, which comes out as 300.
  if (angle < 0.0) angle += 360.0;
  return angle;
}

bool IsProductInSpace(MvProduct* product, const MvSpace& room, double margin) {
  const AcGePoint3d centre = product->GetCenter();
  if (centre.z < room.elevation - margin || centre.z > room.elevation + room.GetTotalHeight() + margin) return false;
  // With centre (10, 20) and margin 1 the corners tried are (9, 19), (11, 19), (11, 21) and (9,
  // 21); one inside is enough.
  for (const auto& [dx, dy] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1}, std::pair{-1, 1}}) {
    if (IsPointInSpace(room, AcGePoint2d(centre.x + dx * margin, centre.y + dy * margin))) return true;
  }
  return false;
}
