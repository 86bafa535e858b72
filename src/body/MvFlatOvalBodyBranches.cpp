/*
 * Turns a product's flat list of numbers into one call of a shape builder, which leaves its result
 * in the modeler's body. The bends share BuildBend, the tees BuildTee and the crosses BuildCross;
 * the other branches index the list directly. Sections are grown by the modeler's sizeOffset here,
 * before the builder gets them, so the same branch also serves a pass with a negative offset, such
 * as a shell's void. The product's kind, asked through IsKindOf, selects the optional values and
 * the orientation.
 */
#include "body/MvFlatOvalBodyBranches.h"

#include <numbers>
#include <span>
#include <vector>

#include "product/MvAcisModeler.h"
#include "catalogue/MvProportionValues.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/flatoval/VFlatOvalBootCircTee.h"
#include "products/flatoval/VFlatOvalBootCircX.h"
#include "products/flatoval/VFlatOvalBootTee.h"
#include "products/flatoval/VFlatOvalBootX.h"
#include "products/flatoval/VFlatOvalCircReducerTee.h"
#include "products/flatoval/VFlatOvalCircReducerX.h"
#include "products/flatoval/VFlatOvalEasyBend.h"
#include "products/flatoval/VFlatOvalFlatCircTee.h"
#include "products/flatoval/VFlatOvalFlatCircX.h"
#include "products/flatoval/VFlatOvalFlatTee.h"
#include "products/flatoval/VFlatOvalFlatX.h"
#include "products/flatoval/VFlatOvalLateralCircX.h"
#include "products/flatoval/VFlatOvalLateralX.h"
#include "products/flatoval/VFlatOvalReducerBootCircTee.h"
#include "products/flatoval/VFlatOvalReducerBootCircX.h"
#include "products/flatoval/VFlatOvalReducerBootTee.h"
#include "products/flatoval/VFlatOvalReducerBootX.h"
#include "products/flatoval/VFlatOvalReducerCircExpTee.h"
#include "products/flatoval/VFlatOvalReducerCircExpX.h"
#include "products/flatoval/VFlatOvalReducerExpTee.h"
#include "products/flatoval/VFlatOvalReducerExpX.h"
#include "products/flatoval/VFlatOvalReducerFlatCircTee.h"
#include "products/flatoval/VFlatOvalReducerFlatCircX.h"
#include "products/flatoval/VFlatOvalReducerFlatTee.h"
#include "products/flatoval/VFlatOvalReducerFlatX.h"
#include "products/flatoval/VFlatOvalReducerLateralCircTee.h"
#include "products/flatoval/VFlatOvalReducerLateralCircX.h"
#include "products/flatoval/VFlatOvalReducerLateralTee.h"
#include "products/flatoval/VFlatOvalReducerLateralX.h"
#include "products/flatoval/VFlatOvalReducerRadiussedCircTee.h"
#include "products/flatoval/VFlatOvalReducerRadiussedCircX.h"
#include "products/flatoval/VFlatOvalReducerTee.h"
#include "products/flatoval/VFlatOvalReducerX.h"
#include "products/flatoval/VFlatOvalSEasyBend.h"
#include "products/flatoval/VFlatOvalSharpEasyBend.h"
#include "products/flatoval/VFlatOvalShortEasyBend.h"

namespace {

using ClassDesc = MvObjectClass* (*)();

// The tables hold the Desc functions and not their results, so a class object is asked for only
// when a product is tested.
bool IsAnyOf(const MvProduct& product, std::span<const ClassDesc> kinds) {
  for (ClassDesc kind : kinds)
    if (product.IsKindOf(kind())) return true;
  return false;
}

bool IsA(const MvProduct& product, ClassDesc kind) { return product.IsKindOf(kind()); }

// The tee kinds that end their run in a reducer.
const ClassDesc kReducerTees[] = {
    &VFlatOvalReducerTee::Desc, &VFlatOvalReducerBootTee::Desc, &VFlatOvalReducerExpTee::Desc,
    &VFlatOvalReducerFlatTee::Desc, &VFlatOvalReducerLateralTee::Desc};
const ClassDesc kReducerCircTees[] = {
    &VFlatOvalCircReducerTee::Desc,     &VFlatOvalReducerCircExpTee::Desc,     &VFlatOvalReducerBootCircTee::Desc,
    &VFlatOvalReducerFlatCircTee::Desc, &VFlatOvalReducerLateralCircTee::Desc, &VFlatOvalReducerRadiussedCircTee::Desc};
const ClassDesc kReducerCrosses[] = {
    &VFlatOvalReducerX::Desc, &VFlatOvalReducerBootX::Desc, &VFlatOvalReducerExpX::Desc, &VFlatOvalReducerFlatX::Desc,
    &VFlatOvalReducerLateralX::Desc};
const ClassDesc kReducerCircCrosses[] = {
    &VFlatOvalCircReducerX::Desc,     &VFlatOvalReducerBootCircX::Desc,      &VFlatOvalReducerCircExpX::Desc,
    &VFlatOvalReducerFlatCircX::Desc, &VFlatOvalReducerRadiussedCircX::Desc, &VFlatOvalReducerLateralCircX::Desc};

// What sets a tee family apart: where its branch sizes, angle and boot value sit, and
// which kinds are boots, flat or reducers.
struct TeeFamily {
  // When set, one value fills both width and height of the branch, and the values after it sit one
  // index lower.
  bool circular;  // one diameter for the branch
  ClassDesc boot, flat;
  std::span<const ClassDesc> reducers;
};

bool BuildTee(MvAcisModeler& modeler, const MvBodyPass& pass, const TeeFamily& family) {
  const std::vector<double>& p = pass.params;
  // The count up to and including the angle. One value more is a boot value, three more a reducer,
  // four more both.
  const std::size_t n = p.size(), plain = family.circular ? 9 : 10;
  if (n != plain && n != plain + 1 && n != plain + 3 && n != plain + 4) return false;
  // With a flat-oval branch the lengths are at 4 to 6 and the angle at 9; with a circular one they
  // are at 3 to 5 and 8.
  const std::size_t angleAt = plain - 1;
  const bool boot = IsA(pass.product, family.boot);
  // A boot without its value has nothing to read there.
  if (boot && n <= plain) return false;
  const double g = modeler.sizeOffset;
  const double width3 = p[2], height3 = family.circular ? p[2] : p[3];
  const std::size_t lengths = family.circular ? 3 : 4;
  // The three lengths are the run, the branch and the width of the branch's foot on the run. The
  // run comes out centred on the origin along X.
  modeler.MakeFlatOvalTee(p[0] + g, p[1] + g, width3 + g, height3 + g, p[lengths], p[lengths + 1], p[lengths + 2],
                          p[angleAt], IsA(pass.product, family.flat), boot ? p[plain] : 0.0);
  // The tail's values are counted from the end of the list, so a boot value before them does not
  // matter: width2 is p[11] of 14 values and p[10] of 13. Half of length1 is the x at which the
  // centred run ends, so the tee has to be built first.
  if (IsAnyOf(pass.product, family.reducers)) {
    // From the run's section at its far end to height2 × width2, the last values.
    modeler.AddFlatOvalReducerTail(p[1] + g, p[0] + g, p[n - 2] + g, p[n - 3] + g, 0, 0, p[n - 1], p[lengths] / 2);
  }
  return true;
}

// The same for the crosses, whose optional values follow in the order lateral angle,
// boot value, reducer.
struct CrossFamily {
  bool circular;
  ClassDesc lateral, flat, boot;
  std::span<const ClassDesc> reducers;
};

// Walks an index over the optional values, each taken only if the product is of the kind that owns
// it. A flat-oval cross that is both boot and reducer, but not lateral, has its boot value at 10
// and its reducer at 11 to 13, 14 values in all. The modeler is not called until the whole list
// has been accounted for.
bool BuildCross(MvAcisModeler& modeler, const MvBodyPass& pass, const CrossFamily& family) {
  const std::vector<double>& p = pass.params;
  const MvProduct& product = pass.product;
  std::size_t index = family.circular ? 8 : 10;
  if (p.size() < index) return false;
  // At a right angle the builder does not shift the branches along the run.
  double angle = std::numbers::pi / 2, boot = 0;
  if (IsA(product, family.lateral)) {
    if (p.size() <= index) return false;
    angle = p[index++];
  }
  const bool flat = IsA(product, family.flat);
  if (IsA(product, family.boot)) {
    if (p.size() <= index) return false;
    boot = p[index++];
  }
  const bool reducer = IsAnyOf(product, family.reducers);
  // Remembers where width2 sits, because the index moves on past the reducer's three values.
  std::size_t tail = index;
  if (reducer) {
    if (p.size() <= index + 2) return false;
    index += 3;
  }
  // Values left over are refused too: a plain flat-oval cross with 11 values ends here.
  if (p.size() != index) return false;
  const double g = modeler.sizeOffset;
  // Branch outlets: width3, height3, width4, height4, or two diameters.
  const double w3 = p[2], h3 = family.circular ? p[2] : p[3];
  // In the circular case p[2] and p[3] are the diameters of two different branches, not the width
  // and height of one.
  const double w4 = family.circular ? p[3] : p[4], h4 = family.circular ? p[3] : p[5];
  const std::size_t at = family.circular ? 4 : 6;
  // The run's length, the length shared by both branches, then the foot width of the first and of
  // the second branch.
  const double length1 = p[at], length2 = p[at + 1], length3 = p[at + 2], length4 = p[at + 3];
  // The reducer goes into the same call, unlike the tee's, because that builder unites the tail
  // after the branches.
  if (reducer) {
    modeler.MakeFlatOvalReducerCross(p[0] + g, p[1] + g, p[tail] + g, p[tail + 1] + g, w3 + g, h3 + g, w4 + g, h4 + g,
                                     length1, length2, length3, length4, p[tail + 2], angle, flat, boot);
  } else {
    modeler.MakeFlatOvalCross(p[0] + g, p[1] + g, w3 + g, h3 + g, w4 + g, h4 + g, length1, length2, length3, length4,
                              angle, flat, boot);
  }
  return true;
}

// A bend of (height, width, length, angle) by the builder, easy for the kind.
template <class Build>
bool BuildBend(MvAcisModeler& modeler, const MvBodyPass& pass, ClassDesc easyKind, Build build) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 4) return false;
  const double g = modeler.sizeOffset;
  // The builder gets sections that already include g and must not add it again. The last two
  // values pass as they are, the fourth being an angle or, for the S-bend, an offset.
  build(p[0] + g, p[1] + g, p[2], p[3], IsA(pass.product, easyKind));
  return true;
}

}  // namespace

namespace MvFlatOvalBodyBranches {

// The builder needs g by itself as well: it takes it off again to find the axis, so a side of 300
// grown by 20 still gives a half-width of 150. The sign of g also decides between one sweep and
// two cut legs.
bool SharpBend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const double g = modeler.sizeOffset;
  return BuildBend(modeler, pass, &VFlatOvalSharpEasyBend::Desc, [&](double h, double w, double L, double a, bool easy) {
    modeler.MakeFlatOvalSharpBend(h, w, L, a, g, easy);
  });
}

// Differs from Bend only in the kind that counts as easy. In both, the list has the length before
// the angle while the builder takes the angle first.
bool ShortBend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  return BuildBend(modeler, pass, &VFlatOvalShortEasyBend::Desc, [&](double h, double w, double T, double a, bool easy) {
    modeler.MakeFlatOvalBend(h, w, a, T, easy);
  });
}

bool Bend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  return BuildBend(modeler, pass, &VFlatOvalEasyBend::Desc, [&](double h, double w, double T, double a, bool easy) {
    modeler.MakeFlatOvalBend(h, w, a, T, easy);
  });
}

// The straight is taken off both ends of the length: 500 with a straight of 50 leaves 400 for the
// slope. With an offset of zero the builder makes a plain prism.
bool SBend(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const double straight = FlatOvalProportions().foSBendStraight;
  return BuildBend(modeler, pass, &VFlatOvalSEasyBend::Desc, [&](double h, double w, double L, double o, bool easy) {
    modeler.MakeFlatOvalSBend(h, w, L, o, straight, easy);
  });
}

bool CircTrans(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 6) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeFlatOvalCircTransition(p[0] + g, p[1] + g, p[2] + g, p[3], p[4], p[5]);
  return true;
}

bool RectTrans(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 7) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeFlatOvalRectTransition(p[0] + g, p[1] + g, p[2] + g, p[3] + g, p[4] + g / 2, p[5] + g / 2, p[6]);
  return true;
}

bool Reducer(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 7) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeFlatOvalTransition(p[0] + g, p[1] + g, p[2] + g, p[3] + g, p[4], p[5], p[6]);
  return true;
}

bool InsulationStop(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 5) return false;
  const double g = modeler.sizeOffset;
  // The offsets are half the difference of the sizes without g, which would cancel out anyway:
  // heights of 200 and 300 give 50 on any pass.
  modeler.MakeFlatOvalTransition(p[0] + g, p[1] + g, p[2] + g, p[3] + g, (p[2] - p[0]) / 2, (p[3] - p[1]) / 2, p[4]);
  return true;
}

// The family's members are given by position: boot, then flat. CrossFamily has lateral, flat, boot
// instead, and since they share one type the compiler does not notice a swap.
bool Tee(MvAcisModeler& modeler, const MvBodyPass& pass) {
  return BuildTee(modeler, pass, {false, &VFlatOvalBootTee::Desc, &VFlatOvalFlatTee::Desc, kReducerTees});
}

bool CircTee(MvAcisModeler& modeler, const MvBodyPass& pass) {
  return BuildTee(modeler, pass, {true, &VFlatOvalBootCircTee::Desc, &VFlatOvalFlatCircTee::Desc, kReducerCircTees});
}

bool ReducerBullheadTee(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 10) return false;
  const double g = modeler.sizeOffset;
  modeler.MakeFlatOvalBullheadTee(p[0] + g, p[1] + g, p[2] + g, p[3] + g, p[4] + g, p[5] + g, p[6], p[7], p[8], p[9]);
  return true;
}

bool BullheadCircTee(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 8) return false;
  const double g = modeler.sizeOffset;
  // Each diameter goes in as both width and height. The builder recognises round outlets by that
  // equality and then lets a shell's void end in the end planes.
  modeler.MakeFlatOvalBullheadTee(p[0] + g, p[1] + g, p[2] + g, p[2] + g, p[3] + g, p[3] + g, p[4], p[5], p[6], p[7]);
  return true;
}

bool BullheadTee(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 5) return false;
  const double g = modeler.sizeOffset;
  const double w = p[0] + g, h = p[1] + g;
  // With both outlets equally wide, the builder skips cutting the inlet back to outlet 2's end
  // plane.
  modeler.MakeFlatOvalBullheadTee(w, h, w, h, w, h, p[2], p[3], p[3], p[4]);
  return true;
}

bool Y(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 4) return false;
  const double g = modeler.sizeOffset;
  // The first length is the inlet's, the second that of both legs, which the builder turns 45° to
  // either side.
  modeler.MakeFlatOvalY(p[0] + g, p[1] + g, p[2], p[3]);
  return true;
}

bool Connector(MvAcisModeler& modeler, const MvBodyPass& pass) {
  const std::vector<double>& p = pass.params;
  if (p.size() != 4) return false;
  const double g = modeler.sizeOffset;
  // The thickness is added once to the whole size, so half of it falls on each side: 200 with a
  // thickness of 2 becomes 202 before g. The identity matrix leaves the prism centred on the
  // origin.
  modeler.MakeCenteredFlatOval(p[0] + p[3] + g, p[1] + p[3] + g, p[2], AcGeMatrix3d::kIdentity);
  return true;
}

bool Cross(MvAcisModeler& modeler, const MvBodyPass& pass) {
  return BuildCross(modeler, pass,
                    {false, &VFlatOvalLateralX::Desc, &VFlatOvalFlatX::Desc, &VFlatOvalBootX::Desc, kReducerCrosses});
}

// Two diameters replace the four branch sizes, so the optional values start at index 8 instead of
// 10.
bool CircCross(MvAcisModeler& modeler, const MvBodyPass& pass) {
  return BuildCross(
      modeler, pass,
      {true, &VFlatOvalLateralCircX::Desc, &VFlatOvalFlatCircX::Desc, &VFlatOvalBootCircX::Desc, kReducerCircCrosses});
}

}  // namespace MvFlatOvalBodyBranches
