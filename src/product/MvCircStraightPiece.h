// What the straight pieces of the circular family (ducts, connectors, caps, clips,
// cleaning straights) share: their hard joints, made once per index, and the frame
// of a straight piece, whose origin lies in the middle of its run: joint 0 at
// (-half, 0, 0) facing -x with y axis -y, joint 1 at (+half, 0, 0) facing +x with y
// axis +y, each taking the piece's section.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "joint/MvJointPList.h"
#include "product/MvJointSizeMap.h"

class AcGePoint3d;
class AcGeVector3d;
class MvCircDim;
class MvCircJoint;
class MvJoint;
class MvRectDim;

// Closer end points than this (mm) give a straight piece no direction to stretch along.
inline constexpr double kCircCoincidentEnds = 1e-6;

// The material named "Special" in the material table, of which the flexible ducts and
// the wall ducts are made.
inline constexpr int kCircSpecialMaterial = 3;

// A new joint of Kind, owned by the caller.
template <class Kind>
MvCircJoint* NewCircJoint() {
  return new Kind;
}

// Makes the list hold count new joints of Kind at indices 0 to count-1; the list's
// product owns them. The list must hold no joints yet.
template <class Kind>
void MakeCircHardJoints(MvJointPList& joints, int count) {
  joints.SetSize(count);
  for (int index = 0; index < count; ++index) joints[static_cast<unsigned int>(index)] = new Kind;
}

// Makes the list hold the two ends of a straight piece, joints 0 and 1, each new from
// newEnd (the list's product owns them). The list must hold no joints yet.
using MvCircEndMaker = MvCircJoint* (*)();
void MakeCircEnds(MvJointPList& joints, MvCircEndMaker newEnd);

// Gives the joint (when there is one) the section, when it is a circular joint, and the
// product-local situation.
void PlaceCircJoint(MvJoint* joint, const MvCircDim& section, const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                    const AcGeVector3d& yAxis);

// The same for a rectangular outlet joint: the section when it is a rectangular joint.
void PlaceRectOutletJoint(MvJoint* joint, const MvRectDim& section, const AcGePoint3d& origin,
                          const AcGeVector3d& xAxis, const AcGeVector3d& yAxis);

// Places joints 0 and 1 (those of them the list holds) of a straight piece whose ends
// lie half from its middle. Other joints are left as they are.
void PlaceCircStraightJoints(MvJointPList& joints, const MvCircDim& section, double half);
// The same for a piece of two sections, joint 0 taking start and joint 1 end, joint 1
// lifted by endLift along z (an eccentric piece that keeps one side flush).
void PlaceCircStraightJoints(MvJointPList& joints, const MvCircDim& start, const MvCircDim& end, double half,
                             double endLift);

// Joints 0 to count-1 -> the parameter that gives their diameter.
void AddCircJointSizes(MvJointSizeMap& map, const char* parameter, int count);
// Joint i -> the i-th parameter of the list.
void AddCircJointSizes(MvJointSizeMap& map, std::initializer_list<const char*> parameters);

// Makes the hard joints of a piece whose joint kinds follow its joint type (caps,
// reducers, insulation stops) into a list that holds no joints yet.
using MvCircJointMaker = void (*)(MvJointPList& joints, std::int32_t jointType);

// The one joint of a cap: male for joint type 0, else female.
void MakeCircCapJoint(MvJointPList& joints, std::int32_t jointType);
// Pieces filed before record version 12 carry joints that may not match their joint
// type: they are made again from the type.
void RenewOldCircJoints(MvJointPList& joints, int version, MvCircJointMaker make, std::int32_t jointType);
