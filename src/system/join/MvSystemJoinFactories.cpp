// The fitting factories of the joiners: bends and tees placed at a corner, straights and
// the cross that matches a tee, from the catalogue through the workspace's selector, and
// the quarter turn that makes two cross-sections meet the right way round.
#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "catalogue/MvMeasureMap.h"
#include "selector/MvSelector.h"
#include "selector/MvWorkspace.h"
#include "filing/MvCircDim.h"
#include "joint/MvCircJoint.h"
#include "filing/MvFlatOvalDim.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvJoint.h"
#include "filing/MvRectDim.h"
#include "joint/MvRectJoint.h"
#include "object/MvObjectClass.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircExcTee.h"
#include "products/circular/VCircExcXTee.h"
#include "products/circular/VCircStraight.h"
#include "products/circular/VCircTee.h"
#include "products/circular/VCircXTee.h"
#include "products/flatoval/VFlatOvalBend.h"
#include "products/flatoval/VFlatOvalCircTee.h"
#include "products/flatoval/VFlatOvalEasyBend.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/flatoval/VFlatOvalTee.h"
#include "products/rectangular/VRectBend.h"
#include "products/rectangular/VRectDovetail.h"
#include "products/rectangular/VRectDovetailX.h"
#include "products/rectangular/VRectRadiusTee.h"
#include "products/rectangular/VRectSharpBend.h"
#include "products/rectangular/VRectStraight.h"
#include "products/rectangular/VRectTee.h"
#include "products/rectangular/VRectXTee.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvDisciplineVent.h"
#include "settings/MvRegUnits.h"
#include "system/join/MvSystemJoin.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

using MvClassFamily::IsOfRegisteredClass;

namespace {

using Owned = std::unique_ptr<MvProduct>;

// The comparison is exact and case-sensitive, so a range name that differs in one letter counts as
// not listed.
bool IsOneOf(const std::string& text, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (text == name) return true;
  return false;
}

// The frame that joint 0 of a fitting at a corner takes: first axis back along the
// first leg, second axis in the plane of the two legs on the second leg's side. False
// when the legs run along one line, which spans no plane.
bool CornerFrame(const AcGeVector3d& firstLeg, const AcGeVector3d& secondLeg, MvSituation& frame) {
  // Both legs are expected to run towards the corner, and the minus signs turn them outwards. With
  // legs (1,0,0) and (0,-1,0), u is (-1,0,0), w is (0,1,0) and the normal is (0,0,-1); turning u a
  // quarter about it gives y = (0,1,0), the side on which the second leg lies.
  const AcGeVector3d u = -firstLeg.normal();
  const AcGeVector3d w = -secondLeg.normal();
  const AcGeVector3d normal = u.crossProduct(w);
  // The frame is left untouched in this case, so callers must not use it after a false result.
  if (normal.isZeroLength()) return false;
  AcGeVector3d y = u;
  y.rotateBy(std::numbers::pi / 2, normal);
  frame = MvSituation(AcGePoint3d(0, 0, 0), u, y);
  return true;
}

// Turns the fitting so that its joint 0 takes the frame and moves its cross point onto
// the corner; hands it on.
MvProduct* PlaceAtCorner(Owned fitting, const MvSituation& frame, const AcGePoint3d& corner) {
  if (fitting == nullptr) return nullptr;
  // The frame's origin is only the zero point, so the turn has to come first and the move of the
  // cross point last; the other way round, the turn would carry the fitting away from the corner.
  fitting->RotateToSituation(0, frame, false);
  fitting->SetCrossPoint(corner);
  return fitting.release();
}

// A circular bend of the catalogue in the selector's current range.
Owned CircBend(MvSelector* selector, double angle, double diameter, const std::string& jointGroup) {
  // The angle goes in as degrees here, whereas the flat-oval and rectangular bends in NewBend are
  // asked for in radians.
  return Owned(selector->NewProduct(VCircBend::gpDesc, "angle", angle, "diameter1", diameter,
                                    selector->GetCurrent(), jointGroup, "", ""));
}

// The second leg lies square to the reference axis: a flat-oval or rectangular section
// then turns the bend about its short side.
bool SquareToReference(const AcGeVector3d& secondLeg, const AcGeVector3d& referenceAxis) {
  // The angle between two vectors has no sign, so a leg pointing either way across the axis
  // passes. A leg along the axis gives |0 - 90| = 90 and fails.
  return MvGe::IsTolerant(std::abs(RadToDeg(secondLeg.angleTo(referenceAxis)) - 90.0));
}

// The owner deletes a product that a later test turns down, as CircCross does when a cross does
// not match.
Owned Ask(MvSelector* selector, MvObjectClass* productClass, MvMeasureMap& measures) {
  return Owned(selector->NewProduct(productClass, measures, "", "", "", ""));
}

// One row of the crosses of flat-oval tees: a tee of the class (or its reducer form,
// tested first) gets the cross of the row, with the extra measure from the tee's
// parameter at the index when the row names one.
struct FlatOvalCrossRow {
  const char* tee;
  // Null when the row has no reducer form; IsKindOf answers false for a null name, so reducerCross
  // is then not read.
  const char* reducerTee;
  const char* reducerCross;
  // Null in the rows whose tee and reducerTee are the same class, since such a tee is caught by
  // the reducer test first.
  const char* cross;
  const char* extraMeasure;
  // Position in the list that the tee's GetParams fills; it has a meaning only when extraMeasure
  // is not null.
  int extraIndex;
};

// Flat-oval branches; the last row takes every other flat-oval tee.
constexpr FlatOvalCrossRow kFlatOvalCrosses[] = {
    {"VFlatOvalFlatTee", "VFlatOvalReducerFlatTee", "VFlatOvalReducerFlatX", "VFlatOvalFlatX", nullptr, 0},
    {"VFlatOvalLateralTee", "VFlatOvalReducerLateralTee", "VFlatOvalReducerLateralX", "VFlatOvalLateralX", "angle",
     9},
    {"VFlatOvalBootTee", "VFlatOvalReducerBootTee", "VFlatOvalReducerBootX", "VFlatOvalBootX", "bootOffset", 10},
    {"VFlatOvalExpTee", "VFlatOvalReducerExpTee", "VFlatOvalReducerExpX", "VFlatOvalExpX", nullptr, 0},
    {"VFlatOvalReducerTee", "VFlatOvalReducerTee", "VFlatOvalReducerX", nullptr, nullptr, 0},
    {"VFlatOvalTee", nullptr, nullptr, "VFlatOvalX", nullptr, 0},
};

// Circular branches; the last row takes every other flat-oval tee with a circular branch.
constexpr FlatOvalCrossRow kFlatOvalCircCrosses[] = {
    {"VFlatOvalFlatCircTee", "VFlatOvalReducerFlatCircTee", "VFlatOvalReducerFlatCircX", "VFlatOvalFlatCircX",
     nullptr, 0},
    {"VFlatOvalLateralCircTee", "VFlatOvalReducerLateralCircTee", "VFlatOvalReducerLateralCircX",
     "VFlatOvalLateralCircX", "angle", 8},
    {"VFlatOvalBootCircTee", "VFlatOvalReducerBootCircTee", "VFlatOvalReducerBootCircX", "VFlatOvalBootCircX",
     "bootOffset", 9},
    {"VFlatOvalCircExpTee", "VFlatOvalReducerCircExpTee", "VFlatOvalReducerCircExpX", "VFlatOvalCircExpX", nullptr,
     0},
    {"VFlatOvalRadiussedCircTee", "VFlatOvalReducerRadiussedCircTee", "VFlatOvalReducerRadiussedCircX",
     "VFlatOvalRadiussedCircX", nullptr, 0},
    {"VFlatOvalCircReducerTee", "VFlatOvalCircReducerTee", "VFlatOvalCircReducerX", nullptr, nullptr, 0},
    {"VFlatOvalCircTee", nullptr, nullptr, "VFlatOvalCircX", nullptr, 0},
};

bool IsKindOf(MvProduct* product, const char* className) {
  return className != nullptr && product->IsKindOf(MvObjectClass::Get(className));
}

// The cross of a flat-oval tee by the first row it matches, asked with the sizes the
// caller put in the map, the extra measure and, for a reducer tee, the reduced run.
template <std::size_t N>
Owned FlatOvalCross(MvSelector* selector, MvProduct* tee, const FlatOvalCrossRow (&rows)[N],
                    const std::vector<double>& p, MvMeasureMap& measures) {
  const std::size_t n = p.size();
  // The order of the rows matters. The general classes stand at the end of each table, and moving
  // one up would let it catch the tees meant for a more specific row.
  for (const FlatOvalCrossRow& row : rows) {
    const bool reducer = IsKindOf(tee, row.reducerTee);
    if (!reducer && !IsKindOf(tee, row.tee)) continue;
    if (row.extraMeasure != nullptr) {
      // An index of 9 needs at least 10 parameters. A shorter list ends the search with null
      // instead of going on to a more general row.
      if (static_cast<std::size_t>(row.extraIndex) >= n) return nullptr;
      measures.Add(row.extraMeasure, p[static_cast<std::size_t>(row.extraIndex)]);
    }
    if (reducer) {
      // The reduced run is counted from the end of the list: with 11 parameters, width2 is p[8]
      // and height2 is p[9], while the last entry, p[10], is not used here.
      if (n < 3) return nullptr;
      measures.Add("width2", p[n - 3]);
      measures.Add("height2", p[n - 2]);
    }
    return Ask(selector, MvObjectClass::Get(reducer ? row.reducerCross : row.cross), measures);
  }
  return nullptr;
}

// The cross of a circular tee; in a ventilation system only the catalogue's own cross of
// the tee's diameter serves.
Owned CircCross(MvWorkspace* workspace, VCircTee* tee) {
  const double diameter = tee->GetDiameter();
  MvObjectClass* crossClass = IsOfRegisteredClass<VCircExcTee>(tee) ? VCircExcXTee::gpDesc : VCircXTee::gpDesc;
  MvMeasureMap measures;
  measures.Add("diameter1", diameter);
  measures.Add("diameter3", tee->GetDiameter3());
  // The tee stores its angle in radians, while the circular catalogue measure is in degrees, as
  // with the circular bend.
  measures.Add("angle", RadToDeg(tee->GetData("angle")));
  Owned cross = Ask(workspace->GetSelector(), crossClass, measures);
  if (cross == nullptr) return nullptr;
  const MvContextSystem* system = workspace->GetSettings()->GetSystem(tee->systemName.c_str());
  const std::unique_ptr<MvDisciplineBase> discipline(MvContextSystem::DisciplineOf(system));
  // Outside ventilation the cross is handed on as the selector gave it. The two tests below apply
  // to ventilation alone.
  if (discipline == nullptr || MvDisciplineVent::Cast(discipline.get()) == nullptr) return cross;
  // The diameter is compared exactly, so a cross of 200 offered for a tee of 160 is refused and
  // deleted by its owner.
  if (cross->GetDimensionName().empty() || cross->GetData("diameter1") != diameter) return nullptr;
  return cross;
}

// The cross of a rectangular tee, radius tee or dovetail; null for other products and a
// radius tee whose two run sides differ.
Owned RectCross(MvSelector* selector, MvProduct* tee) {
  MvMeasureMap measures;
  const auto take = [&](const char* name, const char* from) { measures.Add(name, tee->GetData(from)); };
  if (IsOfRegisteredClass<VRectTee>(tee)) {
    take("a", "a");
    // The names change meaning between tee and cross: the tee's h fills both b and d of the cross,
    // and the tee's b becomes its h. A tee with b = 300 and h = 200 asks for b = d = 200 and h =
    // 300.
    take("b", "h");
    take("d", "h");
    take("h", "b");
    take("m", "m");
    take("n", "n");
    take("r", "r");
    return Ask(selector, VRectXTee::gpDesc, measures);
  }
  if (IsOfRegisteredClass<VRectRadiusTee>(tee)) {
    const double b = tee->GetData("b");
    const double d = tee->GetData("d");
    const double r = tee->GetData("r");
    // One cross has to continue both run sides, so even a small difference between them gives no
    // cross.
    if (b != d) return nullptr;
    take("a", "a");
    measures.Add("b", b);
    measures.Add("d", d);
    take("h", "h");
    take("l", "l");
    // The radius is added to the tee's m and also serves as n: m = 50 and r = 100 ask for a cross
    // with m = 150 and n = 100.
    measures.Add("m", tee->GetData("m") + r);
    measures.Add("n", r);
    return Ask(selector, VRectXTee::gpDesc, measures);
  }
  if (IsOfRegisteredClass<VRectDovetail>(tee)) {
    take("a", "a");
    take("b", "b");
    take("d", "b");
    take("h", "h");
    take("m", "m");
    take("r", "r");
    return Ask(selector, VRectDovetailX::gpDesc, measures);
  }
  return nullptr;
}

}  // namespace

// Works out the frame from the two legs, asks the selector for a bend that suits the kind of
// dimension, then turns and moves it into place. The caller owns the result. A null workspace or
// dimension, legs on one line, a dimension of another kind or a bend the selector does not supply
// all give null.
MvProduct* MvSystemJoin::NewBend(MvWorkspace* workspace, double angle, MvDimension* dimension, AcGePoint3d corner,
                                 AcGeVector3d firstLeg, AcGeVector3d secondLeg, AcGeVector3d referenceAxis,
                                 bool exactAngle) {
  if (workspace == nullptr || dimension == nullptr) return nullptr;
  MvSituation frame;
  if (!CornerFrame(firstLeg, secondLeg, frame)) return nullptr;
  MvSelector* selector = workspace->GetSelector();
  const double radians = DegToRad(angle);
  Owned bend;
  if (MvCircDim::Cast(dimension) != nullptr) {
    const double diameter = dimension->GetWidth();
    const std::string jointGroup =
        IsOneOf(selector->GetCurrent(), {"Transfer", "QF Duct System", "Flexit", "Piping"}) ? "" : "MaMa";
    // The flag matters only for circular bends, where it goes to NewCircBend instead of the angle
    // measure of the catalogue. The other two kinds use the given angle either way.
    bend = exactAngle ? Owned(selector->NewCircBend(diameter, angle, jointGroup))
                      : CircBend(selector, angle, diameter, jointGroup);
  } else if (MvFlatOvalDim::Cast(dimension) != nullptr) {
    const bool easy = SquareToReference(secondLeg, referenceAxis);
    // The easy bend turns about the other side of the section, so the frame gets a quarter turn
    // about its first axis. This has to happen before PlaceAtCorner uses the frame.
    if (easy) frame.yAxis.rotateBy(std::numbers::pi / 2, frame.xAxis);
    bend = Owned(selector->NewProduct(easy ? VFlatOvalEasyBend::gpDesc : VFlatOvalBend::gpDesc, "angle", radians,
                                      "height", dimension->GetHeight(), "width", dimension->GetWidth(), "", "", "",
                                      ""));
  } else if (MvRectDim::Cast(dimension) != nullptr) {
    const bool sharp = workspace->GetSettings()->useSharpBends;
    const bool square = SquareToReference(secondLeg, referenceAxis);
    const double height = dimension->GetHeight();
    const double width = dimension->GetWidth();
    MvMeasureMap measures;
    // A radius of 0 needs both the sharp-bend setting and one of the four country names; in the
    // other cases the radius is MeasureValue(100).
    measures.Add("r", sharp && IsOneOf(MvRegUnits::GetCountryName(), {"DE", "BE", "RO", "BG"})
                          ? 0.0
                          : MvRegUnits::MeasureValue(100));
    // For a section 400 wide and 200 high, a square second leg gives a = 400 and b = 200;
    // otherwise the two are exchanged, giving a = 200 and b = 400.
    measures.Add("a", square ? width : height);
    measures.Add("b", square ? height : width);
    measures.Add("angle", radians);
    bend = Ask(selector, sharp ? VRectSharpBend::gpDesc : VRectBend::gpDesc, measures);
  }
  return PlaceAtCorner(std::move(bend), frame, corner);
}

// Fills in the joiner's own workspace and leaves exactAngle off, so a circular bend comes through
// CircBend.
MvProduct* MvSystemJoin::NewBend(double angle, MvDimension* dimension, AcGePoint3d corner, AcGeVector3d firstLeg,
                                 AcGeVector3d secondLeg, AcGeVector3d referenceAxis) {
  return NewBend(workspace, angle, dimension, corner, firstLeg, secondLeg, referenceAxis, false);
}

MvProduct* MvSystemJoin::NewBend(double angle, double diameter, AcGePoint3d corner, AcGeVector3d firstLeg,
                                 AcGeVector3d secondLeg) {
  MvSituation frame;
  if (!CornerFrame(firstLeg, secondLeg, frame)) return nullptr;
  MvSelector* selector = workspace->GetSelector();
  // This overload leaves the joint group empty for two range names, not for the four of the
  // overload that takes a dimension.
  const std::string jointGroup = IsOneOf(selector->GetCurrent(), {"Transfer", "Piping"}) ? "" : "MaMa";
  return PlaceAtCorner(CircBend(selector, angle, diameter, jointGroup), frame, corner);
}

// The straight comes back without a placement or a set length; both are left to the caller, who
// also owns it. For a circular dimension the width serves as the diameter.
MvProduct* MvSystemJoin::NewStraight(MvWorkspace* workspace, MvDimension* dimension) {
  if (workspace == nullptr || dimension == nullptr) return nullptr;
  MvSelector* selector = workspace->GetSelector();
  const double height = dimension->GetHeight();
  const double width = dimension->GetWidth();
  if (MvCircDim::Cast(dimension) != nullptr) return selector->NewProduct(VCircStraight::gpDesc, width, "", "", "", "");
  if (MvFlatOvalDim::Cast(dimension) != nullptr)
    return selector->NewProduct(VFlatOvalStraight::gpDesc, "height", height, "width", width, "", "", "", "");
  if (MvRectDim::Cast(dimension) != nullptr)
    return selector->NewProduct(VRectStraight::gpDesc, "a", width, "b", height, "", "", "", "");
  return nullptr;
}

MvProduct* MvSystemJoin::NewTee(double angle, double mainDiameter, double branchDiameter, AcGePoint3d corner,
                                AcGeVector3d firstLeg, AcGeVector3d secondLeg) {
  MvSituation frame;
  if (!CornerFrame(firstLeg, secondLeg, frame)) return nullptr;
  // Both run ends get the main diameter, so the tee does not reduce along its run; only the branch
  // may differ.
  std::map<std::string, double> measures = {
      {"diameter1", mainDiameter}, {"diameter2", mainDiameter}, {"diameter3", branchDiameter}, {"angle", angle}};
  Owned tee(workspace->GetSelector()->NewProduct(VCircTee::gpDesc, measures, "", "", "", "", true));
  return PlaceAtCorner(std::move(tee), frame, corner);
}

// Sorts the tee by family: circular first, then flat oval with either branch kind, and everything
// else goes to RectCross. The cross is not placed or connected here, and the table argument is not
// used.
MvProduct* MvSystemJoin::NewX(MvWorkspace* workspace, MvProductTable&, MvProduct* tee) {
  if (workspace == nullptr || tee == nullptr) return nullptr;
  MvSelector* selector = workspace->GetSelector();
  if (VCircTee* circ = MvClassFamily::Cast<VCircTee>(tee)) return CircCross(workspace, circ).release();
  const bool flatOvalBranch = IsOfRegisteredClass<VFlatOvalTee>(tee);
  if (flatOvalBranch || IsOfRegisteredClass<VFlatOvalCircTee>(tee)) {
    std::vector<double> p;
    tee->GetParams(p);
    // Guards the reads below: a flat-oval branch uses p[0] to p[3], a circular one p[0] to p[2].
    if (p.size() < (flatOvalBranch ? 4u : 3u)) return nullptr;
    MvMeasureMap measures;
    measures.Add("width1", p[0]);
    measures.Add("height1", p[1]);
    if (flatOvalBranch) {
      // Both branches of the cross get the size of the tee's single branch: p = {500, 200, 300,
      // 150} gives 300 by 150 at ends 3 and 4, on a run of 500 by 200.
      for (const char* end : {"3", "4"}) {
        measures.Add(std::string("width") + end, p[2]);
        measures.Add(std::string("height") + end, p[3]);
      }
      return FlatOvalCross(selector, tee, kFlatOvalCrosses, p, measures).release();
    }
    measures.Add("diameter3", p[2]);
    measures.Add("diameter4", p[2]);
    return FlatOvalCross(selector, tee, kFlatOvalCircCrosses, p, measures).release();
  }
  return RectCross(selector, tee).release();
}

// Turns q, never p, by at most a quarter about its own joint axis. The joint's origin stays, so q
// keeps its position at that joint.
void MvSystemJoin::RotateAgainstJoint(MvProduct* p, MvProduct* q, int i, int k) {
  if (p == nullptr || q == nullptr || i < 0 || k < 0) return;
  MvJoint* jp = p->joints[static_cast<unsigned int>(i)];
  MvJoint* jq = q->joints[static_cast<unsigned int>(k)];
  if (jp == nullptr || jq == nullptr) return;
  const AcGeVector3d y1 = p->GetGlobalJointSituation(i).yAxis;
  MvSituation s = q->GetGlobalJointSituation(k);
  const AcGeVector3d y2 = s.yAxis;
  bool crossed = false;
  const bool flatOval = MvFlatOvalJoint::Cast(jp) != nullptr && MvFlatOvalJoint::Cast(jq) != nullptr;
  const bool rectangular = MvRectJoint::Cast(jp) != nullptr && MvRectJoint::Cast(jq) != nullptr;
  if (flatOval || rectangular) {
    const MvDimension* dp = jp->GetDimension();
    const MvDimension* dq = jq->GetDimension();
    // Sections of 400 by 200 and 200 by 400 count as crossed: they match only when their second
    // axes stand square to each other.
    crossed = dp->GetHeight() == dq->GetWidth() && dp->GetWidth() == dq->GetHeight();
  } else if (MvCircJoint::Cast(jp) != nullptr && MvCircJoint::Cast(jq) != nullptr) {
    // A round section has no long side, so a second axis along the world's Z at either joint
    // decides instead.
    crossed = y1.isEqualTo(AcGeVector3d::kZAxis) || y2.isEqualTo(AcGeVector3d::kZAxis);
  }
  const bool perpendicular = MvGe::IsTolerant(std::abs(RadToDeg(y1.angleTo(y2)) - 90.0));
  // Crossed sections should have square second axes and uncrossed ones should not. When both
  // answers agree the joints already match; joints of two different kinds count as uncrossed.
  if (crossed == perpendicular) return;
  s.yAxis.rotateBy(std::numbers::pi / 2, s.xAxis);
  q->RotateToSituation(k, s, false);
}
