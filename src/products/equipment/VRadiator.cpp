/*
 * Draws a radiator with its wall fastening and coupling pipes, and places its two pipe joints.
 * Three things steer the coupling: the coupling type, the selected coupling point and the pipe
 * size; DrawCoupling and UpdateJointStructure each work from these, so a change to an offset or a
 * type usually concerns both. SetCouplingData only stores the choice, and the joints follow at the
 * next UpdateJointStructure, which Draw and InFields call last. A coupling kit's own pipe lines
 * are kept apart in couplingData and fitted to the radiator by GetCouplingPoints.
 */
#include "products/equipment/VRadiator.h"

#include <initializer_list>
#include <utility>

#include "arx/AcGePoint3dArray.h"
#include "product/MvAcisModeler.h"
#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "products/equipment/MvHeatOutput.h"
#include "products/equipment/MvWaterProduct.h"
#include "products/equipment/radiator_data/MvRadiatorCouplingFit.h"

MV_DEFINE_CLASS(VRadiator, "VRadiator", "VProduct")

namespace {

// The coupling pipes: the supply pipe leaves its connection by this much, the return
// pipe by the second, and the return pipe's turn lies this far below the return
// connection (mm).
constexpr double supplyDistanceFromRadiator = 50.0;
constexpr double returnDistanceFromRadiator = 90.0;
constexpr double supplyReturnDistance = 40.0;
// The pipes' overreach past a turn, so that they meet the pipe they turn into.
constexpr double kPipeOverreach = 15.0;
// How far below the return connection the joints of types 1 and 2 lie.
constexpr double kJointDrop = 40.0;

const AcGeVector3d kDown(0, 0, -1);

// Takes the point by value, so the caller's point keeps its height.
AcGePoint3d AtHeight(AcGePoint3d point, double z) {
  point.z = z;
  return point;
}

// A pipe along the points. A point on the one before it is left out: a variant without
// directions puts the pipes' points on each other, and a pipe piece of no length has no
// direction to be built along.
void AddPipe(MvAcisModeler* modeler, double diameter, std::initializer_list<AcGePoint3d> points) {
  // The number only reserves room: the array starts with length 0, which is how the loop
  // recognises the first point.
  AcGePoint3dArray array(static_cast<int>(points.size()));
  for (const AcGePoint3d& point : points) {
    if (array.length() == 0 || !array[array.length() - 1].isEqualTo(point)) array.append(point);
  }
  modeler->MakePipeAlongPoints(diameter, array);
}

}  // namespace

// Names its own class's version, since an override in a derived class is not reached from this
// constructor.
VRadiator::VRadiator() { VRadiator::Initialize(); }

void VRadiator::Initialize() {
  MvWaterProduct::MakeSupplyAndReturn(joints);
  maker = radiatorData.company;
  model = radiatorData.model;
}

// Copies the variant, so later changes to radiatorData's coupling points do not reach the
// selection. When no variant bears the name, the type changes but the earlier selection stays.
void VRadiator::SetCouplingData(CouplingType type, const std::string& name) {
  couplingType = type;
  // Runs to the end without a break, so of several variants with one name the last is taken.
  for (const MvRadiatorCouplingPoint& variant : radiatorData.couplingPoints) {
    if (variant.name == name) selectedCouplingPoint = variant;
  }
}

bool VRadiator::CalcHeatTransfer(double tIn, double tOut, double tRoom, double required, double& flow, double& tReturn,
                                 int& percent) const {
  // The leading :: is needed: inside the class the plain name finds this member, which hides the
  // free function that does the search.
  return ::CalcHeatTransfer(radiatorData.heatTransfers, AskModel(radiatorData, tIn, tOut, tRoom, required), flow,
                            tReturn, percent);
}

// Depends on the coupling type, the selected point and the pipe size, and has to run again after
// any of them changes. It moves the existing joints and creates none.
void VRadiator::UpdateJointStructure() {
  const MvRadiatorCouplingPoint& p = selectedCouplingPoint;
  const AcGePoint3d& s = p.supplyPoint;
  const AcGePoint3d& r = p.returnPoint;
  const double d = radiatorData.dimension;
  using MvWaterProduct::PlacePipeJoint;
  switch (couplingType) {
    case eAlongConnections:
      PlacePipeJoint(joints, 0, d, AtHeight(s + p.vector * returnDistanceFromRadiator, r.z), p.vector);
      PlacePipeJoint(joints, 1, d, AtHeight(r + p.returnPointVector * returnDistanceFromRadiator, r.z - kJointDrop),
                     p.returnPointVector);
      break;
    case eDownwards:
      PlacePipeJoint(joints, 0, d, AtHeight(s + p.vector * returnDistanceFromRadiator, r.z - kJointDrop), kDown);
      PlacePipeJoint(joints, 1, d, AtHeight(r + p.returnPointVector * supplyDistanceFromRadiator, r.z - kJointDrop),
                     kDown);
      break;
    // The joints sit on the connections themselves, matching DrawCoupling, which adds no pipes for
    // this type.
    case eAtConnections:
      PlacePipeJoint(joints, 0, d, s, p.vector);
      PlacePipeJoint(joints, 1, d, r, p.returnPointVector);
      break;
    // Another type leaves both joints where they were.
    default:
      break;
  }
}

void VRadiator::GetBoxes(MvRadiatorBox& body, MvRadiatorBox& fastening) const {
  const MvRadiatorData& d = radiatorData;
  // A floor-standing radiator has no fastening drawn, but its body still stands 1 off the plane y
  // = 0.
  const double fastDepth = d.IsFloorStanding() ? 1.0 : d.fastDepth;
  // The fastening fills the space from y = 0 to the body and is centred on its width and height.
  // For a 1000 by 500 body with a 600 by 300 fastening 40 deep, the body starts at (0, 40, 0) and
  // the fastening at (200, 0, 100).
  body = {AcGePoint3d(0, fastDepth, 0), AcGeVector3d(d.width, d.depth, d.height)};
  fastening = {AcGePoint3d((d.width - d.fastWidth) / 2, 0, (d.height - d.fastHeight) / 2),
               AcGeVector3d(d.fastWidth, fastDepth, d.fastHeight)};
}

bool VRadiator::Draw(MvAcisModeler* modeler) {
  MvRadiatorBox body, fastening;
  GetBoxes(body, fastening);
  // Clears the earlier shape first, as the boxes and pipes below are added to whatever the modeler
  // holds.
  modeler->Clear();
  modeler->AddBox(body.origin, body.size);
  if (!radiatorData.IsFloorStanding()) modeler->AddBox(fastening.origin, fastening.size);
  DrawCoupling(modeler);
  UpdateJointStructure();
  return true;
}

void VRadiator::DrawCoupling(MvAcisModeler* modeler) const {
  const MvRadiatorCouplingPoint& p = selectedCouplingPoint;
  const AcGePoint3d& s = p.supplyPoint;
  const AcGePoint3d& r = p.returnPoint;
  const AcGeVector3d& v = p.vector;
  const AcGeVector3d& w = p.returnPointVector;
  const double d = radiatorData.dimension;
  // With s = (0, 60, 550), r = (0, 60, 50) and both directions (-1, 0, 0), supplyOut is (-50, 60,
  // 550), returnOut is (-90, 60, 50) and turn is 10.
  const AcGePoint3d supplyOut = s + v * supplyDistanceFromRadiator;
  const AcGePoint3d returnOut = r + w * returnDistanceFromRadiator;
  const double turn = r.z - supplyReturnDistance;
  switch (couplingType) {
    case eAlongConnections: {
      // In the same example this pipe runs down to z = -5, 15 past the turn, so that the piece
      // across at z = 10 meets its side and not its end.
      AddPipe(modeler, d, {s, supplyOut, AtHeight(supplyOut, turn - kPipeOverreach)});
      AddPipe(modeler, d, {r, returnOut});
      const AcGePoint3d across = AtHeight(supplyOut, turn);
      // Covers the difference between the two distances, 90 - 50 = 40, so the supply ends as far
      // out as the return pipe when both directions agree.
      AddPipe(modeler, d, {across, across + v * (returnDistanceFromRadiator - supplyDistanceFromRadiator)});
      break;
    }
    case eDownwards:
      AddPipe(modeler, d, {s, supplyOut, AtHeight(supplyOut, turn)});
      // Overshoots to 105 from the connection, so that the drop added next, at 90, meets the side
      // of this pipe.
      AddPipe(modeler, d, {r, r + w * (returnDistanceFromRadiator + kPipeOverreach)});
      AddPipe(modeler, d, {returnOut, AtHeight(returnOut, turn)});
      break;
    default:
      break;
  }
}

// Appends to both lists without clearing them, and returns false before anything is added when the
// kit has no connection vector or no coupling point fits it.
bool VRadiator::GetCouplingPoints(std::vector<AcGePoint3d>& supply, std::vector<AcGePoint3d>& ret) const {
  AcGeVector3d kitVector;
  if (!couplingData.GetConnectionVector(kitVector)) return false;
  AcGePoint3d at;
  AcGeVector3d direction;
  if (!FindCouplingPointForKit(radiatorData, kitVector, at, direction)) return false;
  // The shift that brings the kit's first supply point onto the radiator's: from (10, 0, 0) to
  // (110, 0, 50) the offset is (-100, 0, -50), and subtracting it gives the target.
  const AcGeVector3d offset = couplingData.plineSupply.front() - at;
  // This form of angleTo gives an unsigned angle from 0 to pi, so the sense of the turn comes from
  // the axis alone.
  const double angle = direction.angleTo(couplingData.vector);
  const AcGeVector3d axis = kitVector.normal();
  const auto place = [&](const std::vector<AcGePoint3d>& from, std::vector<AcGePoint3d>& to) {
    // The loop copies each point because both operations change it in place, and the kit's lines
    // must stay as they are. Shifting comes first: the first supply point then lies on the centre
    // of rotation and stays there.
    for (AcGePoint3d point : from) to.push_back((point -= offset).rotateBy(angle, axis, at));
  };
  place(couplingData.plineSupply, supply);
  place(couplingData.plineReturn, ret);
  return true;
}

void VRadiator::GetParams(std::vector<double>& params) { MvWaterProduct::BodySizeParams(params, radiatorData); }

void VRadiator::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  MvWaterProduct::ExchangeBodySizes(map, radiatorData);
}

void VRadiator::GetLocalGripPoints(std::vector<MvGrip>& grips) { MvWaterProduct::AddBottomGrips(grips, radiatorData); }

void VRadiator::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  couplingData.OutFields(filer);
  WriteRadiatorDataRecord(filer, radiatorData);
  MvWaterProduct::WriteCalcValues(filer, calcValues);
  filer->WriteItem(static_cast<int>(couplingType));
  // Only the name of the selected variant is filed; InFields finds the variant again among the
  // radiator's coupling points.
  filer->WriteItem(selectedCouplingPoint.name);
}

void VRadiator::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // Read into records of their own and taken whole at the end; an item the version
  // does not carry keeps the radiator's value.
  MvRadiatorCouplingData kit;
  kit.InFields(filer);
  // Starts as a copy of the present data, which is how items missing from an older record keep
  // their values.
  MvRadiatorData read = radiatorData;
  ReadRadiatorDataRecord(filer, version, read);
  MvCalcValues values{};
  MvWaterProduct::ReadCalcValues(filer, values);
  int type = 0;
  std::string name;
  // These two must be read here, at their place in the record, but can be applied only once
  // radiatorData is in place.
  if (version >= kFirstWithCouplingType) {
    MvRecordRead::Read(filer, &type);
    MvRecordRead::Read(filer, &name);
  }
  couplingData = std::move(kit);
  radiatorData = std::move(read);
  // Stored before the conversion below, which takes both the flow and the density from calcValues:
  // a flow of 0.1 at a density of 980 becomes 0.1 / 980 * 1000, about 0.102.
  calcValues = values;
  // Older records hold the water flow per mass: turned into a volume flow by the
  // density at the mean water temperature.
  if (version <= kLastWithMassFlow)
    calcValues[kCalcWaterFlow] = calcValues[kCalcWaterFlow] / RadiatorWaterDensity(calcValues) * 1000.0;
  // Comes after radiatorData is taken over, because SetCouplingData looks for the name among the
  // coupling points just read.
  if (version >= kFirstWithCouplingType) {
    SetCouplingData(static_cast<CouplingType>(type), name);
  } else {
    // Older records select the variant by index. A negative index or one past the end keeps the
    // present selection, and the sign is tested separately because the cast turns a negative
    // number into a huge one.
    const auto index = static_cast<std::size_t>(radiatorData.selectedCouplingPointIndex);
    if (radiatorData.selectedCouplingPointIndex >= 0 && index < radiatorData.couplingPoints.size())
      selectedCouplingPoint = radiatorData.couplingPoints[index];
    couplingType = eDownwards;
  }
  // Comes last, as it needs the new pipe size, coupling type and selected point together.
  UpdateJointStructure();
}
