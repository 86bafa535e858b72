// The connection with reduction check for flat-oval and rectangular ends and for ends of
// two shapes: S-bends over a lateral offset, connectors between ends of one size and
// gender, reducers and eccentric reducers between two sizes, and the transitions
// between two shapes. The fittings' measures are taken in the frame of one end: x along
// its axis, y its second axis, z their cross product.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "catalogue/MvProportionValues.h"
#include "joint/MvJoint.h"
#include "product/VFlatOvalFlanged.h"
#include "product/MvProduct.h"
#include "product/OffsetType.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/flatoval/VFlatOvalCircEccTrans.h"
#include "products/flatoval/VFlatOvalCircTrans.h"
#include "products/flatoval/VFlatOvalConnector.h"
#include "products/flatoval/VFlatOvalEccReducer.h"
#include "products/flatoval/VFlatOvalFittingConnector.h"
#include "products/flatoval/VFlatOvalRectEccTrans.h"
#include "products/flatoval/VFlatOvalRectTrans.h"
#include "products/flatoval/VFlatOvalReducer.h"
#include "products/flatoval/VFlatOvalSBend.h"
#include "products/flatoval/VFlatOvalSEasyBend.h"
#include "products/rectangular/VRectCircTrans.h"
#include "products/rectangular/VRectReducer.h"
#include "products/rectangular/VRectSBend.h"
#include "settings/MvRegUnits.h"
#include "system/edit/MvEndFittings.h"
#include "system/edit/MvReductionCheck.h"
#include "util/RoundHalfAwayFromZero.h"
#include "system/edit/MvSystemResolver.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

using namespace MvEndFittings;

namespace {

// Lateral offsets up to this are none.
constexpr double kNoLateralOffset = 0.001;
// Matching rectangular ends this far apart or more get an offset reducer.
constexpr double kOffsetReducerLimit = 0.1;
// The length of the straight between a rectangular transition and a male circular end.
constexpr double kSpigotStraightLength = 0.1;

// The point in the local frame of the situation.
AcGePoint3d InFrame(const MvSituation& frame, const AcGePoint3d& point) { return frame.GetMatrix().inverse() * point; }

// Whether the second axes of the two situations lie alike or opposite, within the angle
// tolerance.
bool Parallel(const MvSituation& a, const MvSituation& b) {
  const double angle = RadToDeg(a.yAxis.angleTo(b.yAxis));
  return angle < MvGe::AngleTol() || angle > 180.0 - MvGe::AngleTol();
}

double SignedDistance(const AcGePoint3d& point, const AcGePoint3d& planePoint, const AcGeVector3d& normal) {
  return (point - planePoint).dotProduct(normal.normal());
}

void TurnSecondAxis(MvSituation& situation, double angle) { situation.yAxis.rotateBy(angle, situation.xAxis); }

void TakeSystem(MvProduct* fitting, const MvProduct* from) {
  fitting->systemClass = from->systemClass;
  fitting->systemName = from->systemName;
}

// Both ends flat-oval or both rectangular: the first is the big side when the second
// is not wider, nor as wide and higher.
bool SecondIsBigger(MvJoint* first, MvJoint* second) {
  return Width(second) > Width(first) || (Width(second) == Width(first) && Height(second) > Height(first));
}

// The measures of a rectangular reducer from the big end a to the small end b (at their
// world situations): the sizes of both ends in a's frame (b's swapped when it is turned a quarter
// against a), its offsets e across the height and f across the width from where b's
// origin lies in that frame, and with the length the distance along a's axis.
std::map<std::string, double> RectReducerMeasures(MvJoint* a, const MvSituation& sa, MvJoint* b,
                                                  const MvSituation& sb, bool withLength) {
  const AcGePoint3d p = InFrame(sa, sb.origin);
  const double heightA = Height(a);
  const double widthA = Width(a);
  const bool parallel = Parallel(sa, sb);
  const double c = parallel ? Width(b) : Height(b);
  const double d = parallel ? Height(b) : Width(b);
  const double e = -((heightA - d) / 2 + p.z);
  const double f = p.y + (c - widthA) / 2;
  std::map<std::string, double> measures{{"a", widthA}, {"b", heightA}, {"c", c}, {"d", d}, {"e", e}, {"f", f}};
  if (withLength) measures["l"] = std::abs(p.x);
  return measures;
}

}  // namespace

// Two flat-oval ends of one size with an S-bend asked for: a male end gets a fitting
// connector first (its ends are female), and the nested check goes on from its free
// end; two ends that are not male get the S-bend over their offset.
MvReductionCheck::Outcome MvReductionCheck::FlatOvalOffset() {
  MvSituation sa = first.situation;
  const MvSituation& sb = second.situation;
  Measures measures{{"height", Height(first.joint)}, {"width", Width(first.joint)}};
  const bool firstMale = IsFlatOvalMale(first.joint);
  if (firstMale || IsFlatOvalMale(second.joint)) {
    Owned made = Ask(VFlatOvalFittingConnector::gpDesc, measures);
    if (made == nullptr) {
      r = false;
      return Outcome::kFinalStep;
    }
    MvProduct* connector = Add(std::move(made));
    if (firstMale) {
      connector->RotateToSituation(0, sa, true);
      first.product->ConnectWith(connector, first.index, 0);
      r = Nested(connector, 1, second.product, second.index);
    } else {
      connector->RotateToSituation(1, sb, true);
      second.product->ConnectWith(connector, second.index, 1);
      r = Nested(first.product, first.index, connector, 0);
    }
    if (!r) Remove(connector);
    return Outcome::kFinalStep;
  }

  const AcGePoint3d p = InFrame(sa, sb.origin);
  r = false;
  if (!Parallel(sa, sb)) return Outcome::kFinalStep;
  // The plain S-bend takes an offset along the second axes, the easy one along the
  // third, whatever the other offset is.
  double offsetLength = std::abs(p.y);
  double other = p.z;
  bool easy = false;
  bool turn = p.y >= 0;
  if (std::abs(p.z) > offsetLength) {
    offsetLength = std::abs(p.z);
    other = p.y;
    easy = true;
    turn = p.z < 0;
  }
  const std::string& fittingName = *call.fittingName;
  const bool plainFits = !easy && std::abs(other) < kNoLateralOffset && fittingName == "VFlatOvalSBend";
  if (!plainFits && !(easy && fittingName == "VFlatOvalSEasyBend")) return Outcome::kFinalStep;

  const MvProportionValues& proportions = FlatOvalProportions();
  double length = std::abs(p.x);
  if (VFlatOvalFlanged::UseFlanges(first.product, Width(first.joint)))
    length -= 2 * (proportions.foFlangeCollar + proportions.foFlangeThickness);
  measures["length"] = std::min(length, proportions.foSBendMaxLength);
  measures["offset"] = offsetLength;
  Owned bend = Ask(easy ? VFlatOvalSEasyBend::gpDesc : VFlatOvalSBend::gpDesc, measures);
  r = bend != nullptr && bend->GeometryOK();
  if (!r) return Outcome::kFinalStep;
  MvProduct* added = Add(std::move(bend));
  if (turn) TurnSecondAxis(sa, std::numbers::pi);
  added->RotateToSituation(0, sa, true);
  Between(first, added, second);
  return Outcome::kFinalStep;
}

// Two female flat-oval ends of one size.
MvReductionCheck::Outcome MvReductionCheck::FlatOvalConnector() {
  Owned made = Ask(VFlatOvalConnector::gpDesc, {{"height", Height(first.joint)}, {"width", Width(first.joint)}});
  if (made == nullptr) {
    r = false;
    return Outcome::kFinalStep;
  }
  MvProduct* connector = Add(std::move(made));
  connector->RotateToSituation(0, first.situation, true);
  Between(first, connector, second);
  return Outcome::kFinalStep;
}

// Two male flat-oval ends of one size: the connector goes on P2's end, and P1 (unless
// its position is locked) moves onto the connector's other end.
MvReductionCheck::Outcome MvReductionCheck::FlatOvalFittingConnector() {
  Owned made =
      Ask(VFlatOvalFittingConnector::gpDesc, {{"height", Height(first.joint)}, {"width", Width(first.joint)}});
  if (made == nullptr) {
    r = false;
    return Outcome::kFinalStep;
  }
  MvProduct* connector = Add(std::move(made));
  connector->RotateToSituation(1, second.situation, true);
  second.product->ConnectWith(connector, second.index, 1);
  first.product->RotateToSituation(first.index, connector->GetGlobalJointSituation(0), true);
  first.product->ConnectWith(connector, first.index, 0);
  return Outcome::kFinalStep;
}

// Two flat-oval ends of two sizes: straight pieces at male ends that cannot stretch
// first, else a reducer from the big end, concentric or offset by where the small end
// lies.
MvReductionCheck::Outcome MvReductionCheck::FlatOvalReduction() {
  const bool secondBig = SecondIsBigger(first.joint, second.joint);
  const End& a = secondBig ? second : first;
  const End& b = secondBig ? first : second;
  if (const std::optional<bool> joined = ThroughPiece(b, a.product, a.index, true)) {
    r = *joined;
    return Outcome::kFinalStep;
  }
  if (secondBig) {
    if (const std::optional<bool> joined = ThroughPiece(a, b.product, b.index, false)) {
      r = *joined;
      return Outcome::kFinalStep;
    }
  }
  const std::string jointGroup = IsFlatOvalMale(a.joint) ? "FoFeFoMa" : "FoMaFoMa";

  // Each end's second axis taken to point downwards (or level, turning about its axis
  // away from the world's up).
  MvSituation sa = a.situation;
  MvSituation sb = b.situation;
  for (MvSituation* s : {&sa, &sb}) {
    if (s->yAxis.angleTo(AcGeVector3d::kZAxis, s->xAxis) < std::numbers::pi) s->yAxis = -s->yAxis;
  }
  const double heightA = Height(a.joint);
  const double widthA = Width(a.joint);
  const double heightB = Height(b.joint);
  const double widthB = Width(b.joint);
  const double centredWidth = (widthB - widthA) / 2;
  const double centredHeight = (heightB - heightA) / 2;
  const AcGePoint3d& origin = a.situation.origin;
  double dy = SignedDistance(b.situation.origin, origin, sa.yAxis);
  double dz = SignedDistance(b.situation.origin, origin, sa.xAxis.crossProduct(sa.yAxis));
  if (IsEqualTol(dy, 0, MvGe::DistTol()) && IsEqualTol(dz, 0, MvGe::DistTol())) {
    dy = centredWidth;
    dz = centredHeight;
  } else {
    dy = -(dy - centredWidth);
    dz = dz + centredHeight;
  }

  Measures measures{{"height1", heightA}, {"width1", widthA}, {"height2", heightB}, {"width2", widthB}};
  MvObjectClass* reducerClass = VFlatOvalReducer::gpDesc;
  constexpr double kCentred = 1e-10;
  if (!IsEqualTol(dy, centredWidth, kCentred) || !IsEqualTol(dz, centredHeight, kCentred)) {
    const std::string type = OffsetType::GetTypeNameFromParams(heightA, widthA, heightB, widthB, dz, dy);
    if (OffsetType::GetEnumFromName(type) == OffsetType::eSpecial) return Outcome::kAtOnce;
    measures["offsetWidth"] = dy;
    measures["offsetHeight"] = dz;
    reducerClass = VFlatOvalEccReducer::gpDesc;
  }
  Owned made = Ask(reducerClass, measures, "", jointGroup);
  if (made == nullptr) {
    r = false;
    return Outcome::kFinalStep;
  }
  MvProduct* reducer = Add(std::move(made));
  if (secondBig) {
    reducer->RotateToSituation(1, sb, true);
  } else {
    reducer->RotateToSituation(0, sa, true);
  }
  TakeSystem(reducer, a.product);
  Between(a, reducer, b);
  return Outcome::kFinalStep;
}

// Two rectangular ends with an S-bend asked for: the bend takes up the offset across the
// height, or else across the width turned a quarter; ends on one axis meet directly.
MvReductionCheck::Outcome MvReductionCheck::RectSBend() {
  MvSituation sa = first.situation;
  const MvSituation& sb = second.situation;
  const AcGePoint3d p = InFrame(sa, sb.origin);
  const double phi = sa.yAxis.angleTo(sb.yAxis);
  const bool turnedOver = phi >= std::numbers::pi && IsEqualTol(p.y, 0, 1e-10);
  const double outletHeight = phi <= 0 || turnedOver ? Height(second.joint) : Width(second.joint);

  if (std::abs(p.z) <= kNoLateralOffset && std::abs(p.y) <= kNoLateralOffset) {
    // Nothing to take up: the ends are joined as they are, when they fit.
    r = MvSystemResolver::DimensionOK(first.joint, second.joint, sa, sb) &&
        first.product->ConnectWith(second.product, first.index, second.index);
    return Outcome::kFinalStep;
  }
  double height = Height(first.joint);
  double width = Width(first.joint);
  double offsetLength = p.z;
  if (std::abs(p.z) <= kNoLateralOffset) {
    std::swap(height, width);
    offsetLength = p.y;
    TurnSecondAxis(sa, -std::numbers::pi / 2);
  }
  if (offsetLength < 0) {
    offsetLength = std::abs(offsetLength);
    TurnSecondAxis(sa, std::numbers::pi);
  }
  Measures measures{{"b", height}, {"a", width}, {"e", offsetLength}, {"l", p.x}};
  if (MvRegUnits::GetCountryName() == "DK") measures["d"] = outletHeight;
  Owned bend = Ask(VRectSBend::gpDesc, measures);
  r = bend != nullptr && bend->GeometryOK();
  if (!r) return Outcome::kFinalStep;
  MvProduct* added = Add(std::move(bend));
  added->RotateToSituation(0, sa, true);
  TakeSystem(added, first.product);
  Between(first, added, second);
  return Outcome::kFinalStep;
}

// Two rectangular ends that do not fit, or a reducer asked for: from the big end.
MvReductionCheck::Outcome MvReductionCheck::RectReducer() {
  const bool secondBig = SecondIsBigger(first.joint, second.joint);
  const End& a = secondBig ? second : first;
  const End& b = secondBig ? first : second;
  Measures measures = RectReducerMeasures(a.joint, a.situation, b.joint, b.situation, !call.fittingName->empty());
  for (const char* offsetName : {"e", "f"}) measures[offsetName] = RoundHalfAwayFromZero(measures[offsetName], 3);
  return PlaceRectReducer(a, b, std::move(measures));
}

// Two rectangular ends that fit: an offset reducer where their axes lie apart, else
// joined directly.
MvReductionCheck::Outcome MvReductionCheck::MatchingRectEnds() {
  Measures measures = RectReducerMeasures(first.joint, first.situation, second.joint, second.situation,
                                         !call.fittingName->empty());
  if (offset &&
      (std::abs(measures["e"]) >= kOffsetReducerLimit || std::abs(measures["f"]) >= kOffsetReducerLimit))
    return PlaceRectReducer(first, second, std::move(measures));
  r = first.product->ConnectWith(second.product, first.index, second.index);
  return Outcome::kFinalStep;
}

// The reducer on the big end a, turned over to lie as a does, and shifted onto P1's
// end where P2 stretches; at once false when none fits.
MvReductionCheck::Outcome MvReductionCheck::PlaceRectReducer(const End& a, const End& b, Measures measures) {
  Owned made = Ask(VRectReducer::gpDesc, std::move(measures));
  if (made == nullptr || !made->GeometryOK()) return Outcome::kAtOnce;
  MvProduct* reducer = Add(std::move(made));
  reducer->RotateToSituation(0, a.situation, true);
  TurnSecondAxis(reducer->situation, std::numbers::pi);
  OnFirstEnd(reducer, a.product == second.product ? 1 : 0);
  TakeSystem(reducer, a.product);
  Between(a, reducer, b);
  return Outcome::kFinalStep;
}

// A rectangular end and a circular one: a transition placed on the rectangular end,
// with a very short straight where the circular end is male.
MvReductionCheck::Outcome MvReductionCheck::RectCircTransition() {
  const bool circularFirst = IsCircular(first.joint);
  const End& rect = circularFirst ? second : first;
  const End& circ = circularFirst ? first : second;
  const double diameter = Diameter(circ.joint);
  const double heightR = Height(rect.joint);
  const double widthR = Width(rect.joint);
  const AcGePoint3d p = InFrame(rect.situation, circ.situation.origin);
  const double f = -((widthR - diameter) / 2 + p.y);
  const double e = (diameter - heightR) / 2 + p.z;
  Measures measures{{"a", widthR}, {"b", heightR}, {"d", diameter}, {"e", e}, {"f", f}};
  if (!call.fittingName->empty()) measures["l"] = std::abs(p.x);
  Owned made = Ask(VRectCircTrans::gpDesc, measures, "", IsTransfer(circ.joint) ? "ReTe" : "ReMa");
  if (made == nullptr || !made->GeometryOK()) return Outcome::kAtOnce;
  // Asked before anything is added, so that a missing straight leaves the table as it was.
  Owned straight;
  if (IsCircMale(circ.joint)) {
    straight = Ask(VCircStraight::gpDesc, {{"diameter", diameter}}, "", "FeFe");
    VCircStraight* piece = VCircStraight::Cast(straight.get());
    if (piece == nullptr) return Outcome::kAtOnce;
    // Shorter than a straight's own minimum: it only carries the spigot.
    piece->length = kSpigotStraightLength;
    piece->UpdateJointStructure();
  }

  MvProduct* transition = Add(std::move(made));
  transition->RotateToSituation(0, rect.situation, true);
  OnFirstEnd(transition, circularFirst ? 1 : 0);
  TakeSystem(transition, rect.product);
  rect.product->ConnectWith(transition, rect.index, 0);
  if (straight != nullptr) {
    MvProduct* piece = Add(std::move(straight));
    piece->RotateToSituation(0, circ.situation, true);
    circ.product->ConnectWith(piece, circ.index, 0);
    transition->ConnectWith(piece, 1, 1);
  } else {
    circ.product->ConnectWith(transition, circ.index, 1);
  }
  return Outcome::kFinalStep;
}

// A flat-oval end and a circular one: straight pieces at male ends that cannot stretch
// first, else a transition, concentric or offset within the flat-oval section.
MvReductionCheck::Outcome MvReductionCheck::FlatOvalCircTransition() {
  const bool circularFirst = IsCircular(first.joint);
  const End& oval = circularFirst ? second : first;
  const End& circ = circularFirst ? first : second;
  if (const std::optional<bool> joined = ThroughPiece(circ, oval.product, oval.index, true)) {
    r = *joined;
    return Outcome::kFinalStep;
  }
  if (circularFirst) {
    if (const std::optional<bool> joined = ThroughPiece(oval, circ.product, circ.index, false)) {
      r = *joined;
      return Outcome::kFinalStep;
    }
  }
  const double height = Height(oval.joint);
  const double width = Width(oval.joint);
  const double diameter = Diameter(circ.joint);
  const MvSituation& sc = circ.situation;
  const AcGeVector3d n = sc.xAxis.perpVector();
  const double offsetWidth = SignedDistance(oval.situation.origin, sc.origin, -n);
  const double offsetHeight = SignedDistance(oval.situation.origin, sc.origin, sc.xAxis.crossProduct(n));
  Measures measures{{"height1", height},
                    {"width1", width},
                    {"diameter2", diameter},
                    {"offsetHeight", offsetHeight},
                    {"offsetWidth", offsetWidth}};
  r = false;
  MvObjectClass* transitionClass = VFlatOvalCircTrans::gpDesc;
  if (!IsEqualTol(offsetWidth, 0, MvGe::DistTol()) || !IsEqualTol(offsetHeight, 0, MvGe::DistTol())) {
    if (std::abs(offsetWidth) > (width - diameter) / 2 || std::abs(offsetHeight) > (height - diameter) / 2)
      return Outcome::kFinalStep;
    transitionClass = VFlatOvalCircEccTrans::gpDesc;
  }
  Owned made = Ask(transitionClass, measures, oval.product->setName,
                   IsFlatOvalMale(oval.joint) ? "FoFeMa" : "FoMaMa");
  r = made != nullptr && made->GeometryOK();
  if (!r) return Outcome::kFinalStep;
  MvProduct* transition = Add(std::move(made));
  if (circularFirst) {
    transition->RotateToSituation(1, sc, true);
  } else {
    transition->RotateToSituation(0, oval.situation, true);
  }
  TakeSystem(transition, oval.product);
  Between(oval, transition, circ);
  return Outcome::kFinalStep;
}

// A flat-oval end and a rectangular one: a transition, concentric or offset within the
// flat-oval section, placed on the flat-oval end.
MvReductionCheck::Outcome MvReductionCheck::FlatOvalRectTransition() {
  const bool rectFirst = IsRectangular(first.joint);
  const End& oval = rectFirst ? second : first;
  const End& rect = rectFirst ? first : second;
  const MvSituation& sf = oval.situation;
  const MvSituation& sr = rect.situation;
  const bool parallel = Parallel(sf, sr);
  const double height2 = parallel ? Height(rect.joint) : Width(rect.joint);
  const double width2 = parallel ? Width(rect.joint) : Height(rect.joint);
  const AcGeVector3d n = sr.xAxis.perpVector();
  const double offsetWidth = SignedDistance(sf.origin, sr.origin, n);
  const double offsetHeight = SignedDistance(sf.origin, sr.origin, sr.xAxis.crossProduct(n));
  const double height = Height(oval.joint);
  const double width = Width(oval.joint);
  Measures measures{{"height1", height},        {"width1", width},
                    {"height2", height2},       {"width2", width2},
                    {"offsetHeight", offsetHeight}, {"offsetWidth", offsetWidth}};
  r = false;
  MvObjectClass* transitionClass = VFlatOvalRectTrans::gpDesc;
  if (!IsEqualTol(offsetWidth, 0, MvGe::DistTol()) || !IsEqualTol(offsetHeight, 0, MvGe::DistTol())) {
    if (std::abs(offsetWidth) > (width - width2) / 2 || std::abs(offsetHeight) > (height - height2) / 2)
      return Outcome::kFinalStep;
    transitionClass = VFlatOvalRectEccTrans::gpDesc;
  }
  Owned made = Ask(transitionClass, measures);
  r = made != nullptr && made->GeometryOK();
  if (!r) return Outcome::kFinalStep;
  MvProduct* transition = Add(std::move(made));
  transition->RotateToSituation(0, sf, true);
  TurnSecondAxis(transition->situation, std::numbers::pi);
  OnFirstEnd(transition, rectFirst ? 1 : 0);
  TakeSystem(transition, oval.product);
  Between(oval, transition, rect);
  return Outcome::kFinalStep;
}
