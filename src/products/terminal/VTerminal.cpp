/*
 * Files the record part that the air terminals share, lists a terminal's parts, keeps its
 * pressures within a sound limit, splits a sound rating into bands, and mounts the terminal at a
 * height or in a placement. Derived classes supply the shape, the joints, the local heights and
 * the allowed placements through virtual methods, and the code here does the common arithmetic on
 * their answers. The sound methods work from the diagram and do nothing useful without one. A
 * record's fields must all be read before the joints are placed, since the placing depends on
 * them.
 */
#include "products/terminal/VTerminal.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>

#include "acge/AcGeTol.h"
#include "product/MvChainLink.h"
#include "product/MvGraphicalChain.h"
#include "calc/MvDiagram.h"
#include "calc/MvNoiseRating.h"
#include "calc/MvStandardDiagram.h"
#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "joint/MvJoint.h"
#include "product/MvCircStraightPiece.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VTerminal, "VTerminal", "VFlowControler")

namespace {

// The record versions from which the fields are filed.
constexpr int kTerminalFirstWithBands = 3;
constexpr int kTerminalFirstWithKFactor = 9;
constexpr int kTerminalFirstWithSoundLimit = 13;
constexpr int kTerminalFirstWithCategory = 403;

// The category of the terminals filed before they had one.
constexpr const char* kTerminalOldCategory = "Other";

// The turn of the first axis from the default placement to the target; 0 for the same
// placement and for pairs without a turn.
double TerminalPlacementTurn(int target, int from) {
  using std::numbers::pi;
  // A pair and its reverse carry opposite angles, so a turn there and back cancels out. Wall to
  // floor is -270 degrees, which ends in the same direction as +90.
  const struct {
    int target;
    int from;
    double angle;
  } turns[] = {
      {VTerminal::PlacementCeiling, VTerminal::PlacementWall, -pi / 2},
      {VTerminal::PlacementWall, VTerminal::PlacementCeiling, pi / 2},
      {VTerminal::PlacementFloor, VTerminal::PlacementWall, -3 * pi / 2},
      {VTerminal::PlacementWall, VTerminal::PlacementFloor, 3 * pi / 2},
      {VTerminal::PlacementCeiling, VTerminal::PlacementFloor, -pi},
      {VTerminal::PlacementFloor, VTerminal::PlacementCeiling, pi},
  };
  for (const auto& turn : turns)
    if (turn.target == target && turn.from == from) return turn.angle;
  return 0.0;
}

// A size of the listing: two decimals, right-aligned in eight places.
std::string ListedSize(double value) { return FormatFixed(value, 2, 8); }

// The link's listing line, empty for the kinds the listing leaves out.
std::string ListedLinkLine(const MvChainLink& link) {
  if (const auto* pipe = dynamic_cast<const MvPipeLink*>(&link))
    return "\n  Cylinder         Diameter: " + ListedSize(pipe->diameter) + "       Length: " + ListedSize(pipe->length);
  if (const auto* half = dynamic_cast<const MvHalfPipeLink*>(&link))
    return "\n  Half Cylinder      Radius: " + ListedSize(half->radius) + "       Length: " + ListedSize(half->length);
  if (const auto* quarter = dynamic_cast<const MvQuarterPipeLink*>(&link))
    return "\n  Quarter Cylinder   Radius: " + ListedSize(quarter->radius) + "       Length: " + ListedSize(quarter->length);
  if (const auto* cone = dynamic_cast<const MvConicPipeLink*>(&link))
    return "\n  Cone        startDiameter: " + ListedSize(cone->diameter1) + "  EndDiameter: " + ListedSize(cone->diameter2) +
           "  Length: " + ListedSize(cone->length);
  // The two diameters in the order they were added, as for the plain cone.
  if (const auto* cone = dynamic_cast<const MvEccConicPipeLink*>(&link))
    return "\n  EccCone        startDiameter: " + ListedSize(cone->diameter1) + "  EndDiameter: " + ListedSize(cone->diameter2) +
           "  Length: " + ListedSize(cone->length);
  // A box's extents along the chain, across it (y) and along x are its height, width
  // and length.
  if (const auto* box = dynamic_cast<const MvBoxLink*>(&link))
    return "\n  Box              Height:   " + ListedSize(box->length) + "        Width: " + ListedSize(box->height) +
           "  Length: " + ListedSize(box->width);
  if (const auto* transition = dynamic_cast<const MvRectCircTransLink*>(&link))
    return "\n  RectCircTransition\tHeight:   " + ListedSize(transition->length) + "        Width: " +
           ListedSize(transition->extentX) + "  Length: " + ListedSize(transition->extentY) +
           " Diameter: " + ListedSize(transition->diameter);
  return std::string();
}

// Whether a sound limit's type names a rating.
bool IsRatingType(MvSoundConstraint::SoundType type) {
  // Relies on the four ratings that Rating handles filling the span from eDBA to eNR; another
  // value inside the span would pass here and be rated 0.
  return type >= MvSoundConstraint::eDBA && type <= MvSoundConstraint::eNR;
}

// The rating of a spectrum by a sound limit's type (one that IsRatingType).
double Rating(MvSoundConstraint::SoundType type, const MvSoundArray& spectrum) {
  switch (type) {
    case MvSoundConstraint::eDBA:
      return MvDiagram::A(spectrum);
    case MvSoundConstraint::eDBC:
      return MvDiagram::C(spectrum);
    case MvSoundConstraint::eNC:
      return MvDiagram::NC(spectrum);
    case MvSoundConstraint::eNR:
      return MvDiagram::NR(spectrum);
  }
  return 0.0;
}

// The curve of a rating, band by band from 63 Hz.
using MvRatingCurve = double (*)(std::int32_t);
// Indexed by band number in step with MvSoundArray, so the entries of both tables must keep the
// order of the bands.
constexpr MvRatingCurve kNcCurves[MvSoundArray::kBandCount] = {NcCurve63,  NcCurve125,  NcCurve250,  NcCurve500,
                                                               NcCurve1000, NcCurve2000, NcCurve4000, NcCurve8000};
constexpr MvRatingCurve kNrCurves[MvSoundArray::kBandCount] = {NrCurve63,  NrCurve125,  NrCurve250,  NrCurve500,
                                                               NrCurve1000, NrCurve2000, NrCurve4000, NrCurve8000};

// How close a terminal's axis must come to a placement's direction.
constexpr double kPlacementAxisTolerance = 0.01;

// The step by which CheckRestrictions lowers the upper pressure (Pa).
constexpr double kRestrictionStep = 1.0;

}  // namespace

void VTerminal::InFields(MvFiler* filer) {
  // Must come first, because the version it reads decides which of the items below the record
  // holds.
  VFlowControler::InFields(filer);
  // The version gates rise in filing order (3, 9, 13, 403), so this part of an older record just
  // ends sooner: version 10 gives the bands and k-factor, then the limit is derived and the
  // category defaulted.
  if (version >= kTerminalFirstWithBands) {
    for (int band = 0; band < MvSoundArray::kBandCount; ++band) {
      double level = 0.0;
      MvRecordRead::Read(filer, &level);
      soundArray.SetAt(band, level);
    }
  }
  if (version >= kTerminalFirstWithKFactor) MvRecordRead::Read(filer, &kFactor);
  if (version >= kTerminalFirstWithSoundLimit) {
    int type = 0;
    MvRecordRead::Read(filer, &type);
    soundConstraint.soundType = type;
    MvRecordRead::Read(filer, &soundConstraint.maxValue);
  } else {
    soundConstraint.soundType = MvSoundConstraint::eDBA;
    // Needs the bands read above, since the limit is computed from them.
    soundConstraint.maxValue = soundArray.dBA();
  }
  if (version >= kTerminalFirstWithCategory)
    MvRecordRead::Read(filer, &category);
  else
    category = kTerminalOldCategory;
}

void VTerminal::OutFields(MvFiler* filer) {
  VFlowControler::OutFields(filer);
  // Nothing is gated by version here, so the record must carry version 403 or later for InFields
  // to take every item back, in this same order.
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) filer->WriteItem(soundArray.GetAt(band));
  filer->WriteItem(kFactor);
  filer->WriteItem(static_cast<int>(soundConstraint.soundType));
  filer->WriteItem(soundConstraint.maxValue);
  filer->WriteItem(category);
}

MvDimension* VTerminal::GetDimension() {
  const MvJointPList& list = joints;
  if (list.size() == 0) return nullptr;
  MvJoint* first = list[0];
  return first ? first->GetDimension() : nullptr;
}

std::string VTerminal::List() {
  MvGraphicalChain chain;
  // The virtual call fills a fresh chain with the class's own links; a class that adds none lists
  // just the frame lines and the flow.
  GetGraphicalChain(chain);
  std::string text = "\n  -----------------------------------\n  Assembled Parts:\n  ----------------";
  for (const std::unique_ptr<MvChainLink>& link : chain.GetLinks()) text += ListedLinkLine(*link);
  text += "\n  ----------------";
  text += "\n  Flow: " + MvRegUnits::FlowValueString(flow) + " " + MvRegUnits::GetUnitName("flow");
  return text;
}

// Decided by the class name, so a derived class registered under its own name counts as concrete
// without an override; a further abstract base has to exclude itself, as VTerminalCombination
// does.
bool VTerminal::IsConcrete() { return GetClassName() != "VTerminal"; }

bool VTerminal::CheckRestrictions(MvSoundConstraint::SoundType type, double limit, double flow) {
  if (!diagram) return false;
  const MvDef::DiagramType kind = diagram->IsKindOf();
  if (kind != MvDef::eStandardDiagram && kind != MvDef::eSoundPointDiagram) return true;
  // The restriction's laws divide by a power of the flow, and the scan below steps
  // down from the upper pressure: neither has an end without a positive flow and
  // finite pressures.
  if (!(flow > 0.0) || !IsRatingType(type)) return false;
  // An existing restriction takes precedence over the diagram. As the scan below can only lower
  // the upper pressure it starts from, a later call with a looser limit does not widen the range
  // again.
  const double minPressure = restriction ? restriction->MinPressure(flow) : diagram->MinPressure(flow);
  double maxPressure = restriction ? restriction->MaxPressure(flow) : diagram->MaxPressure(flow);
  if (!std::isfinite(minPressure) || !std::isfinite(maxPressure)) return false;

  auto ratingAt = [&](double pressure) {
    bool flag = true;
    return Rating(type, diagram->GetSound(flow, pressure, flag));
  };
  const double atMin = ratingAt(minPressure);
  const double atMax = ratingAt(maxPressure);
  if (atMin >= limit && atMax >= limit) return true;
  // Past this test the sound is below the limit at the lower pressure and at or above it at the
  // upper one, so the scan has a crossing to find. With a limit of 35, ratings of 30 and 33 return
  // false here, while 30 and 35 go on with the upper pressure unchanged.
  if (atMax < limit) return false;
  // With a limit of 35 and ratings of 35.8 at 100 Pa, 35.3 at 99 and 34.9 at 98, the scan stops at
  // 98 Pa.
  while (ratingAt(maxPressure) > limit) {
    maxPressure -= kRestrictionStep;
    if (maxPressure <= minPressure) break;
  }

  double openK = 0.0, openN = 0.0, closedK = 0.0, closedN = 0.0;
  // For a diagram that is not an MvStandardDiagram the cast gives null and the four curve values
  // stay 0.
  if (const auto* standard = dynamic_cast<const MvStandardDiagram*>(diagram.get())) {
    standard->GetOpenCurveData(openK, openN);
    standard->GetClosedCurveData(closedK, closedN);
  }
  // Made only after the last failing return, so a refused call leaves no new restriction behind.
  if (!restriction) restriction = std::make_unique<MvRestriction>();
  restriction->SetData(flow, minPressure, maxPressure, openK, openN, closedK, closedN);
  return true;
}

void VTerminal::SplitFreq(double total, MvSoundConstraint::SoundType type, MvSoundArray& bands) {
  if (!diagram) return;
  const MvSoundArray corrections = diagram->GetCorrFactors();
  switch (type) {
    case MvSoundConstraint::eDBA:
    case MvSoundConstraint::eDBC: {
      double sum = 0.0;
      for (int band = 0; band < MvSoundArray::kBandCount; ++band) {
        const int weight =
            type == MvSoundConstraint::eDBA ? corrections.GetAWeight(band) : corrections.GetCWeight(band);
        // Decibels cannot be added directly, so each band's correction plus weight is turned into
        // a power ratio before summing.
        sum += std::pow(10.0, (corrections.GetAt(band) + weight) / 10.0);
      }
      // The level is the total less what the weighted corrections add up to. If correction plus
      // weight were 0 in all eight bands, the sum would be 8 and a total of 40 would give 40 -
      // 9.03 = 30.97 per band, and eight such bands add up to 40 again.
      const double level = 10.0 * std::log10(std::pow(10.0, total / 10.0) / sum);
      for (int band = 0; band < MvSoundArray::kBandCount; ++band) bands.SetAt(band, level + corrections.GetAt(band));
      return;
    }
    case MvSoundConstraint::eNC:
    case MvSoundConstraint::eNR: {
      const MvRatingCurve* curves = type == MvSoundConstraint::eNC ? kNcCurves : kNrCurves;
      // The curves take whole ratings, so 35.9 gives the levels of curve 35.
      const std::int32_t rating = TruncateToInt32(total);
      for (int band = 0; band < MvSoundArray::kBandCount; ++band) bands.SetAt(band, curves[band](rating));
      return;
    }
  }
}

bool VTerminal::IsFreeConfiguratorType() {
  if (!diagram) return true;
  const MvDiagram::CurveMap& curves = diagram->GetCurves();
  // Also keeps an empty map from the loop below, where std::next would step past the end.
  if (curves.size() < 2) return true;
  // Every curve but the one of the greatest position.
  for (auto it = curves.begin(); std::next(it) != curves.end(); ++it)
    if (it->first >= 0) return true;
  // Positions -2, -1 and 5 end here, as the last one is not looked at; -1, 0 and 5 return true at
  // the 0.
  return false;
}

void VTerminal::PlaceJointsOfRecord() {
  if (version < kFirstWithTerminalJointKinds) {
    joints.PurgeAll();
    // A virtual call, so the class makes its own kind of joint. The class's fields must be read by
    // now, as circJointType may decide that kind.
    Initialize();
  }
  UpdateJointStructure();
}

double VTerminal::SymmetricLocalHeight(HeightLocation location, double half) {
  // The terminal's locations are numbered as the product's.
  return MvProduct::SymmetricLocalHeight(static_cast<MvProduct::HeightLocation>(location), half);
}

double VTerminal::LocalHeightAmong(HeightLocation location, double top, double middle, double bottom) {
  switch (location) {
    case HeightTop:
      return top;
    case HeightMiddle:
      return middle;
    case HeightBottom:
      return bottom;
  }
  return 0.0;
}

void VTerminal::RunChainBackAlongX(MvGraphicalChain& chain) {
  // The links run along the first axis crossed with the second: z cross y is -x here, and z cross
  // -y is +x in RunChainAlongX.
  chain.SetSituation(MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0)));
}

void VTerminal::RunChainAlongX(MvGraphicalChain& chain, const AcGePoint3d& start) {
  chain.SetSituation(MvSituation(start, AcGeVector3d(0, 0, 1), AcGeVector3d(0, -1, 0)));
}

VTerminal::PlacementType VTerminal::PlacementAlong(const AcGeVector3d& axis, const AcGeVector3d& up) {
  AcGeTol tolerance;
  // Between unit vectors 0.01 is a tilt of about 0.6 degrees, so a terminal leaning by 5 degrees
  // already counts as a wall one.
  tolerance.setEqualVector(kPlacementAxisTolerance);
  if (axis.isEqualTo(up, tolerance)) return PlacementCeiling;
  if (axis.isEqualTo(-up, tolerance)) return PlacementFloor;
  return PlacementWall;
}

void VTerminal::MakeCircJointOfType() {
  // Emptying the list first makes the new joint number 0, the one GetDimension reads.
  joints.PurgeAll();
  MakeCircCapJoint(joints, circJointType);
}

void VTerminal::GetGraphicalChain(MvGraphicalChain&) {}

void VTerminal::GetPlacementParams(int&, int&) {}

bool VTerminal::RotateToPlacement(PlacementType target) {
  // Both start at 0 because the base GetPlacementParams leaves them untouched; an empty mask then
  // refuses each target.
  int defaultPlacement = 0;
  int allowed = 0;
  GetPlacementParams(defaultPlacement, allowed);
  // A mask of 5 allows ceiling (1) and floor (4); for a wall, 2 & 5 is 0 and the turn is refused.
  if ((target & allowed) == 0) return false;
  // The angle is counted from the default placement but applied to the axis as it stands, so the
  // product must be in its default placement when this is called. The second axis is the pivot and
  // stays as it is.
  situation.xAxis.rotateBy(TerminalPlacementTurn(target, defaultPlacement), situation.yAxis);
  return true;
}

void VTerminal::SetHeight(HeightLocation location, double height, PlacementType placement, bool flag) {
  if (placement == PlacementCeiling) {
    SetHeight(location, height, flag);
    return;
  }
  // Subtracting puts the location, not the origin, at the height: for 3000 and a local height of
  // -150 the origin goes to 3150, and GetHeight gives 3000 back.
  situation.origin.z = height - GetLocalHeight(location, placement);
}

void VTerminal::SetHeight(HeightLocation location, double height, bool) {
  situation.origin.z = height - GetLocalHeight(location);
}

// With this 0, SetHeight puts the origin itself at the height for a class that does not answer.
double VTerminal::GetLocalHeight(HeightLocation, PlacementType) { return 0.0; }

double VTerminal::GetLocalHeight(HeightLocation) { return 0.0; }

double VTerminal::GetHeight(HeightLocation location) { return situation.origin.z + GetLocalHeight(location); }

double VTerminal::GetHeight(HeightLocation location, PlacementType placement) {
  return situation.origin.z + GetLocalHeight(location, placement);
}
