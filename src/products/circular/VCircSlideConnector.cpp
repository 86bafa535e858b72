/*
 * Keeps a sliding connector's length, placement and two end joints in step. Stretch limits the end
 * point and sets the placement, then SetLength stores the length and moves the joints. Reading
 * places the joints without clamping, so a filed length outside the limits is kept.
 */
#include "products/circular/VCircSlideConnector.h"

#include <algorithm>

#include "joint/VCircFemale.h"
#include "product/SituationFromEndPoints.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircSlideConnector, "VCircSlideConnector", "VProduct")

VCircSlideConnector::VCircSlideConnector() { VCircSlideConnector::Initialize(); }

std::array<MvCircField, 4> VCircSlideConnector::Fields() {
  return {MvCircField::Section("diameter", diameter), MvCircField::Real("length", length),
          MvCircField::Real("length1", minLength), MvCircField::Real("length2", maxLength)};
}

void VCircSlideConnector::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  UpdateJointStructure();
}

void VCircSlideConnector::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircSlideConnector::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

// With limits 300 and 500, a value of 800 gives 500 and 200 gives 300. The limits may be crossed,
// a case that std::clamp does not allow.
void VCircSlideConnector::SetLength(double value) {
  // Below the minimum gives the minimum even when the two are crossed.
  length = value < minLength ? minLength : std::min(value, maxLength);
  UpdateJointStructure();
}

void VCircSlideConnector::GetParams(std::vector<double>& params) { params = {diameter.GetWidth(), length}; }

bool VCircSlideConnector::Stretch(AcGePoint3d start, AcGePoint3d end) {
  const double distance = start.distanceTo(end);
  // Coincident points give no direction to normalise below.
  if (distance < kCircCoincidentEnds) return false;
  if (distance > maxLength) {
    end = start + (end - start).normal() * maxLength;
  } else if (distance < minLength) {
    end = start + (end - start).normal() * minLength;
  }
  // Uses the limited end, so that placement and length agree: a pull to 1000 with a maximum of 500
  // places the piece between the start and a point 500 away.
  situation = SituationFromEndPoints(situation, start, end);
  SetLength(start.distanceTo(end));
  return true;
}

bool VCircSlideConnector::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, "diameter", 2);
  return true;
}

void VCircSlideConnector::UpdateJointStructure() { PlaceCircStraightJoints(joints, diameter, length / 2); }

void VCircSlideConnector::Initialize() { MakeCircHardJoints<VCircFemale>(joints, 2); }
