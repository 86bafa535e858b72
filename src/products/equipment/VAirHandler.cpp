/*
 * Keeps an air-handling unit's start joints and derives its joint list from them. Start-point data
 * goes in and out through CopyStartPointData, which leaves the joints alone; the joint list
 * follows only when UpdateJointStructureFromStartJoints is called. Filing writes the function
 * parts, the start joints and the overall sizes in a fixed order, and InFields reads them back in
 * that same order, takes them over together and then rebuilds the joints.
 */
#include "products/equipment/VAirHandler.h"

#include <utility>

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "products/equipment/MvStoredJoint.h"
#include "products/rectangular/RectFlangedEnds.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VAirHandler, "VAirHandler", "VEquipment")

namespace {

using MvRecordRead::Read;
using MvRecordRead::ReadCount;

// The listing's numbers: two decimals, right-aligned in eight places.
std::string ListNumber(double value) { return FormatFixed(value, 2, 8); }

}  // namespace

// The call names this class's own version because a constructor does not reach the override of a
// class derived from this one; such a class has to set up its joints itself.
VAirHandler::VAirHandler() { VAirHandler::Initialize(); }

void VAirHandler::Initialize() {
  MakeFlangedEnds(joints);
}

// With indices 0, 1 and 3 in use the loop stops at 3, where 2 was expected, and 2 is given out;
// with 0, 1 and 2 in use it runs to the end and gives 3.
int VAirHandler::AddStartJoint() {
  // The map is ordered, so the first index that breaks the run 0, 1, 2, ... is free.
  int index = 0;
  for (const auto& [used, start] : startJoints) {
    if (used != index) break;
    ++index;
  }
  // Reached with kStartJointIndexLimit only when 0 to 9999 are all taken, as the index grows by
  // one for each unbroken entry.
  if (index >= kStartJointIndexLimit) return -1;
  startJoints[index] = MvStartJoint();
  return index;
}

// Purges the whole list first, so changes made directly to a joint are lost here; what should last
// belongs in the start joint. The map hands the indices over in ascending order.
void VAirHandler::UpdateJointStructureFromStartJoints() {
  joints.PurgeAll();
  for (const auto& [index, start] : startJoints) {
    joints.Insert(NewStoredShapeJoint(start.shape, start.size1, start.size2, start.situation), index);
  }
}

MvStartPointMap VAirHandler::GetStartPoints() {
  MvStartPointMap points;
  // The subscript creates a default record under the index, which the copy then fills.
  for (const auto& [index, start] : startJoints) CopyStartPointData(start, points[index]);
  return points;
}

bool VAirHandler::SetStartPointData(int index, MvCalcStartData data) {
  // Looked up with find, as a subscript would add a start joint for an unknown index.
  const auto found = startJoints.find(index);
  if (found == startJoints.end()) return false;
  CopyStartPointData(data, found->second);
  return true;
}

std::string VAirHandler::List() {
  std::string text = "\n       Dimension: Width=" + ListNumber(width) + ", Height=" + ListNumber(height) +
                     ", Length=" + ListNumber(length) + "\n\nFunction part(s): ";
  // The 18 spaces match the length of "Function part(s): ", so each further name stands under the
  // first. The text therefore ends with a line of spaces after the last part.
  for (const MvFunctionPart& part : functionParts) text += part.name + "\n" + std::string(18, ' ');
  return text;
}

void VAirHandler::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  filer->WriteItem(static_cast<int>(functionParts.size()));
  for (const MvFunctionPart& part : functionParts) {
    filer->WriteItem(part.height);
    filer->WriteItem(part.width);
    filer->WriteItem(part.length);
    filer->WriteItem(part.situation);
    filer->WriteItem(part.name);
  }
  filer->WriteItem(static_cast<int>(startJoints.size()));
  // The order of these items is the record's format: a change here needs the same change in
  // InFields, or later items are read into the wrong members.
  for (const auto& [index, start] : startJoints) {
    filer->WriteItem(index);
    filer->WriteItem(start.value1);
    filer->WriteItem(start.value2);
    filer->WriteItem(start.flow);
    filer->WriteItem(start.value3);
    for (int band = 0; band < MvSoundArray::kBandCount; ++band) filer->WriteItem(start.sound.GetAt(band));
    filer->WriteItem(static_cast<int>(start.systemClass));
    filer->WriteItem(start.size1);
    filer->WriteItem(start.size2);
    filer->WriteItem(static_cast<int>(start.shape));
    filer->WriteItem(start.situation);
  }
  filer->WriteItem(height);
  filer->WriteItem(width);
  filer->WriteItem(length);
}

void VAirHandler::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // Read into lists of their own, which grow only as items arrive (a damaged count
  // fails at its first missing item), and taken whole at the end.
  std::vector<MvFunctionPart> parts;
  for (int count = ReadCount(filer); count > 0; --count) {
    MvFunctionPart& part = parts.emplace_back();
    Read(filer, &part.height);
    Read(filer, &part.width);
    Read(filer, &part.length);
    Read(filer, &part.situation);
    Read(filer, &part.name);
  }
  // The record's start joints replace those the unit held; one it held already keeps
  // its spare value, which is not filed. An index that occurs twice ends with the later
  // values.
  std::map<int, MvStartJoint> starts;
  for (int count = ReadCount(filer); count > 0; --count) {
    int index = 0;
    Read(filer, &index);
    MvStartJoint start;
    // Needs the unit's old start joints, one reason why startJoints is replaced only after this
    // loop.
    if (const auto held = startJoints.find(index); held != startJoints.end()) start.spare = held->second.spare;
    Read(filer, &start.value1);
    Read(filer, &start.value2);
    Read(filer, &start.flow);
    Read(filer, &start.value3);
    for (int band = 0; band < MvSoundArray::kBandCount; ++band) {
      double level = 0.0;
      Read(filer, &level);
      start.sound.SetAt(band, level);
    }
    // Both are filed as int, so they are read into int variables and assigned to the members
    // afterwards.
    int systemClassRead = 0, shapeRead = 0;
    Read(filer, &systemClassRead);
    Read(filer, &start.size1);
    Read(filer, &start.size2);
    Read(filer, &shapeRead);
    Read(filer, &start.situation);
    start.systemClass = systemClassRead;
    start.shape = shapeRead;
    starts[index] = std::move(start);
  }
  double heightRead = 0.0, widthRead = 0.0, lengthRead = 0.0;
  Read(filer, &heightRead);
  Read(filer, &widthRead);
  Read(filer, &lengthRead);
  // All reading is done by now, so a refused record can no longer leave some of these members new
  // and others old.
  functionParts = std::move(parts);
  startJoints = std::move(starts);
  height = heightRead;
  width = widthRead;
  length = lengthRead;
  // Must follow the assignment of startJoints, from which it builds the joints.
  UpdateJointStructureFromStartJoints();
}
