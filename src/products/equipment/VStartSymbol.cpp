/*
 * Keeps the data of an air system's single start point together with the one joint the system
 * leaves from. The start-point calls copy between the symbol's members and the start record, while
 * the record methods file the same values after the equipment's own. Initialize also clears the
 * three values, so InFields runs it before storing what it read.
 */
#include "products/equipment/VStartSymbol.h"

#include <utility>

#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "joint/VJokerJoint.h"
#include "products/rectangular/MvRectRules.h"

MV_DEFINE_CLASS(VStartSymbol, "VStartSymbol", "VEquipment")

using MvRecordRead::Read;

VStartSymbol::VStartSymbol() {
  // The joint must exist before it can be placed.
  VStartSymbol::Initialize();
  VStartSymbol::UpdateJointStructure();
}

void VStartSymbol::Initialize() {
  joints.PurgeAll();
  joints.SetSize(1);
  joints[0u] = new VJokerJoint;
  value1 = value2 = value3 = 0.0;
}

void VStartSymbol::UpdateJointStructure() {
  MvJoint* joint = std::as_const(joints)[0u];
  if (joint == nullptr) return;
  // With an end-cap length of 10 the joint lies at x = -250.
  joint->situation = MvSituation(AcGePoint3d(-kJointDistanceInEndCaps * RectEndCapDepth(), 0, 0),
                                 AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0));
}

// The symbol carries the start point's data under the record's own names: its flow and
// system class are the product's.
MvStartPointMap VStartSymbol::GetStartPoints() {
  MvStartPointMap points;
  CopyStartPointData(*this, points[0]);
  return points;
}

bool VStartSymbol::SetStartPointData(int index, MvCalcStartData data) {
  if (index != 0) return false;
  // The copy may overwrite the system class, so the symbol's own is kept aside and put back.
  const int ownClass = systemClass;
  CopyStartPointData(data, *this);
  systemClass = ownClass;
  return true;
}

void VStartSymbol::OutFields(MvFiler* filer) {
  VEquipment::OutFields(filer);
  filer->WriteItem(value1);
  filer->WriteItem(value2);
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) filer->WriteItem(sound.GetAt(band));
  filer->WriteItem(flow);
  filer->WriteItem(value3);
}

void VStartSymbol::InFields(MvFiler* filer) {
  VEquipment::InFields(filer);
  // Everything is read into locals first, so a failed read leaves the symbol's own values alone.
  // flowRead starts from the product's flow, which a record before version 10 therefore keeps;
  // such a record also gives three zeros and leaves the sound levels as they were.
  double first = 0.0, second = 0.0, third = 0.0, flowRead = flow;
  MvSoundArray levels;
  if (version >= kFirstWithStartData) {
    Read(filer, &first);
    Read(filer, &second);
    for (int band = 0; band < MvSoundArray::kBandCount; ++band) {
      double level = 0.0;
      Read(filer, &level);
      levels.SetAt(band, level);
    }
    Read(filer, &flowRead);
    Read(filer, &third);
  }
  // The joints the product record brought give way to the symbol's own.
  Initialize();
  UpdateJointStructure();
  value1 = first;
  value2 = second;
  value3 = third;
  if (version >= kFirstWithStartData) sound = levels;
  flow = flowRead;
}
