// The dispatch branches of circular tees, crosses, saddles, the Y branch and the
// inspection hatch.
#include "product/MvAcisModeler.h"
#include "body/MvCircBodyBranches.h"
#include "product/MvProduct.h"
#include "products/circular/VCircYBranch.h"

namespace MvCircBodyBranches {

bool ExcTee(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 8) return false;
  const double g = modeler.sizeOffset;
  // The lift of the branch axis is taken from the difference of the two diameters, so growing both
  // by g leaves the axis where it is: 200 and 100 give a lift of about 50 in every pass.
  modeler.MakeCircEccTee(p[0] + g, p[2] + g, p[1], p[3]);
  return true;
}

bool Tee(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 8) return false;
  const double d1 = p[0], length = p[1], d3 = p[2], length3 = p[3], boot = p[4], d2 = p[5];
  // The size offset without the inlet's excess, to which each end adds its own.
  const double bare = modeler.sizeOffset - pass.excess;
  // With a size offset of 5 that holds an inlet excess of 3, bare is 2; a branch whose own excess
  // is 1 then grows by 3, not 5.
  const double branch = d3 + bare + MvAcisModeler::PipeExcess(&pass.product, d3);
  const double outlet = d2 + bare + MvAcisModeler::PipeExcess(&pass.product, d2);
  // The position p[6] counts from the −X end: 300 on a run of 1000 puts the branch at x = -200.
  // The angle turns only a branch without a boot, as a boot is stood up along +Y.
  modeler.MakeCircTee(d1 + modeler.sizeOffset, branch, length, length3, boot, outlet, p[6], p[7]);
  return true;
}

bool Tee45(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 4) return false;
  const double g = modeler.sizeOffset;
  // The last argument stays nominal because the branch axis starts at minus half of it; a grown
  // value would shift the branch between passes.
  modeler.MakeCircTee45(p[0] + g, p[2] + g, p[1], p[3], p[0]);
  return true;
}

bool Saddle45(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 3) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeCircSaddle45(p[0] + g, p[1] + g, p[2], p[0]);
  return true;
}

bool Cross45(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 5) return false;
  const double g = modeler.sizeOffset;
  // The lengths go in nominal: the builder itself reads the offsets from the modeler and lengthens
  // the ends when g < 0.
  modeler.MakeCircCross45(p[0] + g, p[2] + g, p[3] + g, p[1], p[4], p[0]);
  return true;
}

bool ExcCross(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 8) return false;
  const double g = modeler.sizeOffset;
  // Both branches come from one cylinder of twice p[5], laid across the run.
  modeler.MakeCircEccCross(p[0] + g, p[2] + g, p[4], p[5]);
  return true;
}

bool Cross(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 8) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeCircCross(p[0] + g, p[1] + g, p[2] + g, p[3] + g, p[4], p[5], p[6], p[7], p[5]);
  return true;
}

bool YBranch(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  const VCircYBranch* branch = VCircYBranch::Cast(&pass.product);
  // A product of another class is refused before the modeler's body is touched.
  if (p.size() != 6 || branch == nullptr) return false;
  // The legs run to the joints, whose distances the product works out from the nominal
  // sizes; only the cross-sections grow.
  double leg1 = 0, leg2 = 0;
  branch->LegLengths(leg1, leg2);
  const double g = modeler.sizeOffset;
  // The leg lengths from the product stand in for p[3].
  modeler.MakeCircYBranch(p[0] + g, p[2] + g, p[1], leg1, p[4] + g, leg2, p[5]);
  return true;
}

bool ExcSaddle(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 8) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeCircEccSaddle(p[0] + g, p[1] + g, p[2]);
  return true;
}

bool Saddle(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 8) return false;
  const double g = modeler.sizeOffset;
  // The boot angle only switches the boot on when above 0. Its reach comes from the sizes: duct
  // 200, branch 100 and branch length 150 draw the shoe 50 + 150 - 100 = 100 from the branch axis
  // towards −X.
  modeler.MakeCircSaddle(p[0] + g, p[1] + g, p[2], p[4], p[5], p[6], p[7]);
  return true;
}

bool InspectionHatch(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 4) return false;
  // Adding the offset to the sizes here as well would count it twice.
  modeler.MakeCircInspectionHatch(p[0], p[1], p[2], p[3], modeler.sizeOffset);
  return true;
}

}  // namespace MvCircBodyBranches
