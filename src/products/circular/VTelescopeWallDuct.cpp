/*
 * Files, measures and stretches a box-shaped duct whose joints are derived from its section,
 * diameters and extrusion. Reading a record ends by placing the joints, and any later change to
 * those measures needs UpdateJointStructure again. That method places the first joint itself and
 * leaves the second to the virtual PlaceSecondJoint. Moving a joint of a connected duct runs
 * through SetHeight, which changes only the extrusion's z, then places the joints and shifts the
 * housing.
 */
#include "products/circular/VTelescopeWallDuct.h"

#include <algorithm>
#include <cmath>

#include "acge/AcGeMatrix3d.h"
#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "joint/VCircMale.h"
#include "object/ExchangeMap.h"
#include "util/MvSituation.h"
#include "products/circular/MvCircLengthName.h"
#include "product/MvCircStraightPiece.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VTelescopeWallDuct, "VTelescopeWallDuct", "VProduct")

namespace {

// GetJointLength's length of a joint whose own length is 0.
constexpr double kDefaultJointLength = 50.0;

}  // namespace

VTelescopeWallDuct::VTelescopeWallDuct() { VTelescopeWallDuct::Initialize(); }

void VTelescopeWallDuct::Initialize() {
  material = kCircSpecialMaterial;
  MakeCircHardJoints<VCircMale>(joints, 2);
}

// The order here is the record order, shared by reading and writing; changing it would misread
// stored records.
std::array<MvCircField, 3> VTelescopeWallDuct::Sections() {
  return {MvCircField::Section("diameter1", diameter1), MvCircField::Section("diameter2", diameter2),
          MvCircField::Rect("height", "width", section)};
}

// Entries with nullptr have no parameter name; their place in the list alone identifies them in
// the record.
std::array<MvCircField, 6> VTelescopeWallDuct::Lengths() {
  return {MvCircField::Real("length1", length1), MvCircField::Real("length2", length2),
          MvCircField::Real(nullptr, jointLengths[0]), MvCircField::Real(nullptr, jointLengths[1]),
          MvCircField::Real(nullptr, further[0]),      MvCircField::Real(nullptr, further[1])};
}

void VTelescopeWallDuct::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Sections());
  // The extrusion lies between the two field groups, as OutFields writes it; a failed read
  // abandons the record by exception.
  if (filer->ReadItem(&extrusion) != MvDef::eOk) throw MvDef::eRecordRefused;
  ReadCircFields(filer, version, Lengths());
  // Must come last, since the joint positions depend on the section, diameters and extrusion just
  // read.
  UpdateJointStructure();
}

void VTelescopeWallDuct::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Sections());
  filer->WriteItem(extrusion);
  WriteCircFields(filer, Lengths());
}

void VTelescopeWallDuct::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Sections());
  ExchangeCircFields(map, Lengths());
  // Only z is exchanged as a parameter; the extrusion's x and y travel in the record alone.
  AddExchangeItem(map, "extrusion", &extrusion.z);
}

// With extrusion (0, 0, 400) and joint lengths of 50 each, the vector becomes (0, -100, 400) and
// the length about 412.3.
double VTelescopeWallDuct::GetLength() {
  return (extrusion - AcGeVector3d(0, jointLengths[0] + jointLengths[1], 0)).length();
}

void VTelescopeWallDuct::SetLength(double) { UpdateJointStructure(); }

AcGePoint3d VTelescopeWallDuct::GetCenter() { return AcGePoint3d(0, 0, 0) + extrusion / 2; }

void VTelescopeWallDuct::GetParams(std::vector<double>& params) { params = {diameter1.GetWidth()}; }

std::string VTelescopeWallDuct::GetDimensionName() {
  return GetCircLengthName(*this, diameter1.GetWidth(), GetLength(), FormatNumber);
}

// On false, length is left as it was.
bool VTelescopeWallDuct::GetJointLength(int index, double& length) const {
  if (index != 0 && index != 1) return false;
  const double own = jointLengths[static_cast<std::size_t>(index)];
  length = own == 0 ? kDefaultJointLength : own;
  return true;
}

bool VTelescopeWallDuct::SetHeight(double distance) {
  // Each centre lies half a diameter inside the housing's bottom or top, so both halves are added:
  // a distance of 300 with diameters 100 and 160 gives 430.
  double z = distance + diameter1.GetWidth() / 2 + diameter2.GetWidth() / 2;
  if (z < length1) z = length1;
  // Applied last, so length2 wins should length1 be the larger.
  if (z > length2) z = length2;
  extrusion.z = z;
  return true;
}

AcGeVector3d VTelescopeWallDuct::GetExtrusion() {
  return extrusion.length() > 0 ? extrusion : AcGeVector3d(0, 0, length2);
}

AcGeVector3d VTelescopeWallDuct::ExtrusionPoint() {
  const AcGeVector3d e = GetExtrusion();
  return {section.GetHeight() + e.x, section.GetWidth() + e.y, e.z};
}

void VTelescopeWallDuct::UpdateJointStructure() {
  const MvJointPList& list = joints;
  // Raised by half its diameter, the joint's circle touches the housing's bottom, z = 0, and it
  // faces out of the near face.
  PlaceCircJoint(list[0u], diameter1, AcGePoint3d(0, section.GetWidth() / 2, diameter1.GetWidth() / 2),
                 AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0));
  PlaceSecondJoint(GetExtrusion());
}

void VTelescopeWallDuct::PlaceSecondJoint(const AcGeVector3d& e) {
  const MvJointPList& list = joints;
  PlaceCircJoint(list[1u], diameter2,
                 AcGePoint3d(e.x + section.GetHeight(), e.y + section.GetWidth() / 2, e.z - diameter2.GetWidth() / 2),
                 AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
}

void VTelescopeWallDuct::SetJointPosition(AcGePoint3d point, int index) {
  const bool end = index == 0 || index == 1;
  if (connections.size() == 0) {
    if (end) TransformBy(AcGeMatrix3d::translation(point - GetGlobalJointPosition(index)));
    return;
  }
  if (!end) {
    MvProduct::SetJointPosition(point, index);
    return;
  }
  // The height follows the moved joint; the housing then moves so that the other joint,
  // which holds the connection, stays where it is drawn.
  const int other = 1 - index;
  // Taken before the height changes, because the housing is moved back to this drawn position at
  // the end.
  const AcGePoint3d otherDrawn = GetGlobalJointPosition(other);
  AcGePoint3d local = point;
  local.transformBy(GetMatrix().inverse());
  AcGePoint3d otherLocal = otherDrawn;
  otherLocal.transformBy(GetMatrix().inverse());
  // Both points are in product coordinates, so the height is measured along the duct's own z axis
  // even when it is rotated; sideways movement of the point is ignored.
  SetHeight(std::fabs(local.z - otherLocal.z));
  UpdateJointStructure();
  // When joint 0 is moved, a height growing by 100 lifts joint 1 by 100 in the product, so the
  // housing shifts 100 the other way.
  situation.TransformBy(AcGeMatrix3d::translation(otherDrawn - GetGlobalJointPosition(other)));
}
