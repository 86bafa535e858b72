/*
 * Fills the joint lists of straight circular pieces, then gives the joints their sections and
 * frames. A caller first makes the joints in a list that holds none yet and places them
 * afterwards, because placing creates nothing and passes over null entries. Both forms of
 * PlaceCircStraightJoints end in PlaceCircJoint, which sets section and frame together.
 */
#include "product/MvCircStraightPiece.h"

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "joint/MvCircJoint.h"
#include "joint/MvRectJoint.h"
#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"
#include "util/MvSituation.h"

namespace {

// One sign turns both axes at once, so their cross product is +z at either end: (-1,0,0) x
// (0,-1,0) and (1,0,0) x (0,1,0) both give (0,0,1). Flipping one axis alone would turn z over.
void Place(MvJoint* joint, const MvCircDim& section, double x, double z, double sign) {
  PlaceCircJoint(joint, section, AcGePoint3d(x, 0, z), AcGeVector3d(sign, 0, 0), AcGeVector3d(0, sign, 0));
}

}  // namespace

void MakeCircEnds(MvJointPList& joints, MvCircEndMaker newEnd) {
  joints.SetSize(2);
  joints[0u] = newEnd();
  joints[1u] = newEnd();
}

void PlaceCircJoint(MvJoint* joint, const MvCircDim& section, const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                    const AcGeVector3d& yAxis) {
  if (joint == nullptr) return;
  // Every joint kind of the circular family's hard joints is a circular joint in C++.
  if (auto* circular = dynamic_cast<MvCircJoint*>(joint)) circular->dimension.Set(section);
  joint->situation = MvSituation(origin, xAxis, yAxis);
}

void PlaceRectOutletJoint(MvJoint* joint, const MvRectDim& section, const AcGePoint3d& origin,
                          const AcGeVector3d& xAxis, const AcGeVector3d& yAxis) {
  if (joint == nullptr) return;
  if (auto* rectangular = dynamic_cast<MvRectJoint*>(joint)) rectangular->dimension.Set(section);
  joint->situation = MvSituation(origin, xAxis, yAxis);
}

void PlaceCircStraightJoints(MvJointPList& joints, const MvCircDim& section, double half) {
  PlaceCircStraightJoints(joints, section, section, half, 0.0);
}

void PlaceCircStraightJoints(MvJointPList& joints, const MvCircDim& start, const MvCircDim& end, double half,
                             double endLift) {
  // Lookups go through the const operator[]; a null entry is skipped and the other end is still
  // placed.
  const MvJointPList& list = joints;
  if (MvJoint* first = list[0u]) Place(first, start, -half, 0.0, -1.0);
  if (MvJoint* second = list[1u]) Place(second, end, half, endLift, 1.0);
}

void AddCircJointSizes(MvJointSizeMap& map, const char* parameter, int count) {
  for (int index = 0; index < count; ++index) map[index] = {parameter, std::string()};
}

void AddCircJointSizes(MvJointSizeMap& map, std::initializer_list<const char*> parameters) {
  int index = 0;
  for (const char* parameter : parameters) map[index++] = {parameter, std::string()};
}

void MakeCircCapJoint(MvJointPList& joints, std::int32_t jointType) {
  if (jointType == 0) {
    MakeCircHardJoints<VCircMale>(joints, 1);
  } else {
    MakeCircHardJoints<VCircFemale>(joints, 1);
  }
}

void RenewOldCircJoints(MvJointPList& joints, int version, MvCircJointMaker make, std::int32_t jointType) {
  // Version 11 is rebuilt, 12 is kept. Purging comes first because the makers need an empty list,
  // and nothing of the old joints is handed to make.
  if (version >= 12) return;
  joints.PurgeAll();
  make(joints, jointType);
}
