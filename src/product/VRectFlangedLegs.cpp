/*
 * Lengthens the legs of bends and tees so that a flange fits, without shortening any leg. Each
 * method reads the parameters, works out the free part of a leg beside the corner or radius, and
 * writes the result back through SetData. The tee method also renews the flange lengths of its
 * joints, after the parameters are set.
 */
#include "product/VRectFlangedLegs.h"

#include <array>
#include <cmath>

#include "product/VRectFlanged.h"
#include "product/MvProduct.h"

namespace {

VRectFlanged* FlangedAtIndex(const MvProduct& product, int index) {
  return VRectFlanged::Cast(product.joints[static_cast<unsigned int>(index)]);
}

}  // namespace

void VRectFlangedLegs::FitSharpBendLeg(MvProduct& bend, const char* leg, double length) {
  // The angle goes to std::tan as radians. With a right angle and r = 100 the corner takes 100, so
  // a leg of 120 has 20 left; a length of 30 makes the leg 130.
  const double corner = std::tan(bend.GetData("angle") / 2.0) * bend.GetData("r");
  if (length > bend.GetData(leg) - corner) bend.SetData(leg, corner + length);
}

void VRectFlangedLegs::FitBendLeg(MvProduct& bend, const char* leg, double length) {
  if (length > bend.GetData(leg)) bend.SetData(leg, length);
}

void VRectFlangedLegs::FitTee(MvProduct& tee, double length) {
  // All parameters are read before the first SetData, because each call may recompute the others.
  // Take l = 500, h = 200, n = 150, r = 50, m = 120: downstream is 100, upstream 100 (which is n -
  // r) and branch 70. With three flanged joints and length 120, all three become 120, giving l =
  // 540, m = 170, n = 170.
  const double l = tee.GetData("l");
  const double h = tee.GetData("h");
  const double n = tee.GetData("n");
  const double r = tee.GetData("r");
  const double m = tee.GetData("m");
  double downstream = l - (h + n + r);
  double upstream = l - (h + 2.0 * r + downstream);
  double branch = m - r;
  const std::array<VRectFlanged*, 3> flanged = {FlangedAtIndex(tee, 0), FlangedAtIndex(tee, 1),
                                                FlangedAtIndex(tee, 2)};
  if (flanged[0] && length > upstream) upstream = length;
  if (flanged[1] && length > branch) branch = length;
  if (flanged[2] && length > downstream) downstream = length;
  const double newL = upstream + downstream + h + 2.0 * r;
  const double newM = branch + r;
  const double newN = newL - (downstream + r + h);
  tee.SetData("l", newL);
  tee.SetData("m", newM);
  tee.SetData("n", newN);
  // The parameters may have rebuilt the joints: look them up again.
  for (int index = 0; index < 3; ++index) {
    if (VRectFlanged* joint = FlangedAtIndex(tee, index)) joint->flangeLength = length;
  }
}
