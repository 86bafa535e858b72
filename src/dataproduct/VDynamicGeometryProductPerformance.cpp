// The performance queries of a dynamic-geometry product: the curve properties of its
// definition that bracket an operating point at a joint, the working point, power and
// sound there, and the joints' direction tags.
#include <map>

#include "dataproduct/MvBuildPWL.h"
#include "dataproduct/MvGeomDataJointBase.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dataproduct/MvGeomJointCollector.h"
#include "dataproduct/MvGeomJointQueryTags.h"
#include "dataproduct/VDynamicGeometryProduct.h"
#include "dyngeom/MvAcLeafReference.h"

namespace {

// Both curves of a search have 64 segments.
constexpr int kCurveDepth = 6;

// Accepts the -1 of JointPosition: a position outside the collected joints gives null, and so does
// an entry the cast refuses, so callers test the result. The pointer is good only while the
// collector lives.
const MvGeomDataJointBase* CollectedJoint(const MvGeomJointCollector& collector, int position) {
  if (position < 0 || position >= static_cast<int>(collector.joints.size())) return nullptr;
  return MvGeomDataJointBase::Cast(collector.joints[static_cast<std::size_t>(position)].get());
}

}  // namespace

// The walk ends at the first position where the list yields null, so a joint behind an empty
// position is not found. The null test comes before the comparison: asking for a null joint gives
// -1, not the position of the end.
int VDynamicGeometryProduct::JointPosition(const MvJoint* joint) const {
  for (unsigned int index = 0;; ++index) {
    const MvJoint* at = joints[index];
    if (at == nullptr) return -1;
    if (at == joint) return static_cast<int>(index);
  }
}

// Lets a visitor carry the position through the shape and copies out the two tags it ends up with.
// The position is one in the product's joint list, so the result is right only while that list
// keeps the shape's joint order.
void VDynamicGeometryProduct::JointTags(const MvGeomDataShape& shape, int position, std::string& direction,
                                        std::string& soundType) {
  MvGeomJointQueryTags query(position);
  shape.AcceptVisitor(&query);
  direction = query.TagDirection;
  soundType = query.TagSoundType;
}

// Walks the curves in stored order and stops at the first crossing below the requested pressure,
// so it counts on the curves being listed from the highest down. Both results are indexes into
// CurveProperties. When it returns false the four outputs are untouched, also when a curve above
// was found but none below.
bool VDynamicGeometryProduct::FindCalcCurveProperty(MvJoint* joint, double flow, double pressure, int& upper,
                                                    int& lower, AcGePoint3d& upperPoint, AcGePoint3d& lowerPoint) {
  MvAcLeafReference reference;
  if (!OpenDefinition(reference)) return false;
  const auto& properties = reference.leaf->GetInstance().CurveProperties;
  if (properties.empty()) return false;
  // Without a flow there is no system curve, and without a flow range no curve.
  const double maximumFlow = properties.front().MaximumAirFlow;
  if (!(flow > 0) || !(maximumFlow > 0)) return false;
  // The system curve is the parabola through the origin and the requested point. For a flow of 100
  // and a pressure of 200, k is 0.02, so the curve passes 200 at 100 and 450 at 150.
  const double k = pressure / (flow * flow);
  const MvPWLPtr system = MvBuildPWL(kCurveDepth, 0, maximumFlow, [k](double q) { return k * q * q; });
  std::string direction;
  std::string soundType;
  JointTags(*ShapeOf(reference), JointPosition(joint), direction, soundType);

  int best = -1;
  AcGePoint3d bestPoint(0, 0, 0);
  std::vector<MvPWLIntersection> records;
  for (std::size_t i = 0; i < properties.size(); ++i) {
    // An empty tag at the joint lets the curves of every direction take part.
    if (!direction.empty() && properties[i].Direction != direction) continue;
    const DynamicGeometry::Polynom* curve = properties[i].GetPolynom("1");
    if (curve == nullptr) continue;
    // The list is shared by all rounds; cleared, its front can only be a crossing of the present
    // curve.
    records.clear();
    const MvPWLPtr fan =
        MvBuildPWL(kCurveDepth, 0, maximumFlow, [curve](double q) { return curve->CalculateValue(q); });
    if (!system->Intersect(fan, true, records) || records.empty()) continue;
    const AcGePoint3d point = records.front().point;
    // With a pressure of 200 and crossings at 300, 250 and 180, the first two become best in turn
    // and the third ends the search: upper is 1, lower is 2. A crossing at exactly 200 counts as
    // the upper one when it comes first, and as the lower one once a curve above is known.
    if ((best >= 0 && point.y == pressure) || pressure > point.y) {
      // The first usable curve already lies below the requested point, so nothing can bracket it
      // from above.
      if (best < 0) return false;
      upper = best;
      lower = static_cast<int>(i);
      upperPoint = bestPoint;
      lowerPoint = point;
      return true;
    }
    if (best < 0 || bestPoint.y > point.y) {
      best = static_cast<int>(i);
      bestPoint = point;
    }
  }
  // Reached when no crossing came out below the requested point; an upper curve alone is not
  // enough.
  return false;
}

bool VDynamicGeometryProduct::FindWorkingPoint(MvJoint* joint, double flow, double pressure, double& workingFlow,
                                               double& workingPressure) {
  // Answered before the definition is opened, so this setting gives a point even for a product
  // without one.
  if (controlSetting == DynamicGeometry::ProductInstance::kElectronic) {
    workingFlow = flow;
    workingPressure = pressure;
    return true;
  }
  if (controlSetting == DynamicGeometry::ProductInstance::kTransformer) {
    MvAcLeafReference reference;
    if (!OpenDefinition(reference)) return false;
    std::string direction;
    std::string soundType;
    JointTags(*ShapeOf(reference), JointPosition(joint), direction, soundType);
    std::vector<DynamicGeometry::Polynom> curves;
    reference.leaf->GetInstance().CollectPolynoms(direction.c_str(), "1", curves);
    // Sorted by pressure, so begin() is the lowest curve that still reaches the request. For a
    // pressure of 200 and curves giving 350, 240 and 190 at the flow, 190 is left out and the
    // working pressure is 240.
    std::map<double, double> reaching;  // pressure to flow; the first of equal pressures stays
    for (auto it = curves.rbegin(); it != curves.rend(); ++it) {
      AcGePoint3d point;
      if (it->CalculatePoint(flow, point) && point.y >= pressure) reaching.emplace(point.y, point.x);
    }
    if (reaching.empty()) return false;
    workingFlow = flow;
    workingPressure = reaching.begin()->first;
    return true;
  }
  int upper = 0;
  int lower = 0;
  AcGePoint3d upperPoint;
  AcGePoint3d lowerPoint;
  if (!FindCalcCurveProperty(joint, flow, pressure, upper, lower, upperPoint, lowerPoint)) return false;
  // The crossing lies on the system curve, so the flow grows along with the pressure: for a
  // request of 100 at 200 and an upper crossing at 250, the working flow is about 112.
  workingFlow = upperPoint.x;
  workingPressure = upperPoint.y;
  return true;
}

// Uses the bracket search whatever the control setting is, so it fails wherever no curve lies
// below the requested point, even if FindWorkingPoint succeeds there.
bool VDynamicGeometryProduct::FindPower(MvJoint* joint, double flow, double pressure, double& power) {
  int upper = 0;
  int lower = 0;
  AcGePoint3d upperPoint;
  AcGePoint3d lowerPoint;
  if (!FindCalcCurveProperty(joint, flow, pressure, upper, lower, upperPoint, lowerPoint)) return false;
  MvAcLeafReference reference;
  if (!OpenDefinition(reference)) return false;
  // The index from the search is a position in CurveProperties of this same definition, which is
  // why it can be used after opening the definition again.
  const DynamicGeometry::Polynom* curve =
      reference.leaf->GetInstance().CurveProperties[static_cast<std::size_t>(upper)].GetPolynom("3");
  if (curve == nullptr) return false;
  // Taken at the requested flow, not at the larger flow of the upper crossing.
  power = curve->CalculateValue(flow);
  return true;
}

// Keeps the definition open while FindCalcCurveProperty opens it a second time, so both must stay
// openings for read. The sound is then worked out by the instance from the requested point and the
// two crossings around it.
bool VDynamicGeometryProduct::FindSound(MvJoint* joint, double flow, double pressure, MvSoundArray& sound) {
  MvAcLeafReference reference;
  if (!OpenDefinition(reference)) return false;
  std::string direction;
  std::string soundType;
  JointTags(*ShapeOf(reference), JointPosition(joint), direction, soundType);
  int upper = 0;
  int lower = 0;
  AcGePoint3d upperPoint;
  AcGePoint3d lowerPoint;
  if (!FindCalcCurveProperty(joint, flow, pressure, upper, lower, upperPoint, lowerPoint)) return false;
  return reference.leaf->GetInstance().CalculateSound(controlSetting, upper, lower, AcGePoint3d(flow, pressure, 0),
                                                      upperPoint, lowerPoint, soundType.c_str(), sound);
}

// Takes the setting from the caller and ignores the product's own. The two indexes and points have
// to belong to this definition, as FindCalcCurveProperty delivers them.
bool VDynamicGeometryProduct::CalculateSound(ControlSetting setting, int upper, int lower, const AcGePoint3d& point,
                                             const AcGePoint3d& upperPoint, const AcGePoint3d& lowerPoint,
                                             const char* soundType, MvSoundArray& sound) {
  MvAcLeafReference reference;
  if (!OpenDefinition(reference)) return false;
  return reference.leaf->GetInstance().CalculateSound(setting, upper, lower, point, upperPoint, lowerPoint, soundType,
                                                      sound);
}

std::string VDynamicGeometryProduct::GetSoundDirection(MvJoint* joint) const {
  MvAcLeafReference reference;
  if (!OpenDefinition(reference)) return std::string();
  MvGeomJointCollector collector;
  ShapeOf(reference)->AcceptVisitor(&collector);
  const MvGeomDataJointBase* shapeJoint = CollectedJoint(collector, JointPosition(joint));
  return shapeJoint != nullptr ? shapeJoint->TagDirection : std::string();
}

// Compares the tags of the shape's joints but hands out a joint of the product, found by the same
// position. With tags A/in, B/in and A/out, the first joint gets the third. The joint itself drops
// out because its sound tag is equal.
bool VDynamicGeometryProduct::FindCorrespondingJoint(MvJoint* joint, MvJoint*& other) {
  MvAcLeafReference reference;
  if (!OpenDefinition(reference)) return false;
  const MvGeomDataShape& shape = *ShapeOf(reference);
  std::string direction;
  std::string soundType;
  JointTags(shape, JointPosition(joint), direction, soundType);
  MvGeomJointCollector collector;
  shape.AcceptVisitor(&collector);
  for (std::size_t i = 0; i < collector.joints.size(); ++i) {
    const MvGeomDataJointBase* candidate = CollectedJoint(collector, static_cast<int>(i));
    if (candidate != nullptr && candidate->TagDirection == direction && candidate->TagSoundType != soundType) {
      other = joints[static_cast<unsigned int>(i)];
      return true;
    }
  }
  return false;
}

bool VDynamicGeometryProduct::HasCurveProperties() const {
  MvAcLeafReference reference;
  if (!OpenDefinition(reference)) return false;
  const auto& properties = reference.leaf->GetInstance().CurveProperties;
  return !properties.empty() && !properties.front().Polynomials.empty();
}

// Without a definition the output keeps what it held before; the same goes for the four queries
// that follow.
void VDynamicGeometryProduct::SelectCurveDirections(std::vector<std::string>& directions) const {
  MvAcLeafReference reference;
  if (OpenDefinition(reference)) reference.leaf->GetInstance().SelectCurveDirections(directions);
}

void VDynamicGeometryProduct::CollectPolynoms(const char* direction, const char* quantity,
                                              std::vector<DynamicGeometry::Polynom>& result) const {
  MvAcLeafReference reference;
  if (OpenDefinition(reference)) reference.leaf->GetInstance().CollectPolynoms(direction, quantity, result);
}

void VDynamicGeometryProduct::CollectPolynomsByName(const char* direction, const char* name,
                                                    std::vector<DynamicGeometry::Polynom>& result) const {
  MvAcLeafReference reference;
  if (OpenDefinition(reference)) reference.leaf->GetInstance().CollectPolynomsByName(direction, name, result);
}

void VDynamicGeometryProduct::GetPolynomName(const char* direction, const char* quantity, std::string& name) const {
  MvAcLeafReference reference;
  if (OpenDefinition(reference)) reference.leaf->GetInstance().GetPolynomName(direction, quantity, name);
}

void VDynamicGeometryProduct::GetSound(const char* direction, const char* stepName, const char* type,
                                       std::map<double, MvSoundArray>& sounds) const {
  MvAcLeafReference reference;
  if (OpenDefinition(reference)) reference.leaf->GetInstance().GetSound(direction, stepName, type, sounds);
}

// The test for a definition comes first, so without one the diagram pointer is not touched.
bool VDynamicGeometryProduct::QueryDiagram(int first, int second, DynamicGeometry::MvDiagramFan*& diagram) const {
  MvAcLeafReference reference;
  return OpenDefinition(reference) && reference.leaf->GetInstance().QueryDiagram(first, second, diagram);
}
