/*
 * Files a symbol definition in two forms, tagged XML and a sequence of untagged binary items. The
 * binary reader and writer must keep the same item order, since position in the sequence is all
 * that identifies an item.
 */
#include "dataproduct/MvFlatRepDefinition.h"

#include <cmath>

#include "filing/MvRecordRead.h"

MV_DEFINE_CLASS(MvFlatRepDefinition, "MvFlatRepDefinition", "MvXMLstorable")

namespace {

double ReadSymbolCoordinate(MvFiler* filer) {
  double value = 0.0;
  MvRecordRead::Read(filer, &value);
  // The limit itself is kept: -25 stays -25, while -40 becomes -0.4.
  return std::abs(value) > 25.0 ? value / 100.0 : value;
}

double ReadDouble(MvFiler* filer) {
  double value = 0.0;
  MvRecordRead::Read(filer, &value);
  return value;
}

}  // namespace

bool MvFlatRepDefinition::Serialize(MvXMLfiler* filer) {
  if (!MvXMLstorable::Serialize(filer)) return false;
  filer->Exchange(name, "Name");
  filer->Exchange(symbolName, "Dwg");
  filer->ExchangeVector(joints, "MvXMLJoints");
  return true;
}

void MvFlatRepDefinition::InFields(MvFiler* filer) {
  MvRecordRead::Read(filer, &name);
  MvRecordRead::Read(filer, &symbolName);
  const int count = MvRecordRead::ReadCount(filer);
  for (int i = 0; i < count; ++i) {
    MvXMLJoint joint;
    MvRecordRead::Read(filer, &joint.name);
    // One statement per item fixes the reading order, which function arguments would not.
    joint.position.x = ReadSymbolCoordinate(filer);
    joint.position.y = ReadSymbolCoordinate(filer);
    joint.position.z = ReadSymbolCoordinate(filer);
    // Directions are read as they stand, without the coordinate rule.
    joint.direction.x = ReadDouble(filer);
    joint.direction.y = ReadDouble(filer);
    joint.direction.z = ReadDouble(filer);
    joints.push_back(std::move(joint));
  }
}

void MvFlatRepDefinition::OutFields(MvFiler* filer) {
  filer->WriteItem(name);
  filer->WriteItem(symbolName);
  // The count goes ahead of the joints because the reader loops by it.
  filer->WriteItem(static_cast<int>(joints.size()));
  for (const MvXMLJoint& joint : joints) {
    filer->WriteItem(joint.name);
    for (double value : {joint.position.x, joint.position.y, joint.position.z, joint.direction.x, joint.direction.y,
                         joint.direction.z})
      filer->WriteItem(value);
  }
}
