/*
 * Files, publishes and places a roof terminal described by two diameters, the subclass's own
 * heights and a joint type. Fields joins these into one list that reading, writing and publishing
 * share, so their order cannot drift apart. The subclass's Top answers both the grip and the
 * height query.
 */
#include "products/terminal/MvCircRoofTerminal.h"

#include "joint/MvCircJoint.h"
#include "products/rectangular/MvRectJoints.h"

MvCircRoofTerminal::MvCircRoofTerminal() { MvCircRoofTerminal::Initialize(); }

MvCircRoofTerminal::MvCircRoofTerminal(double diameter1, double diameter2, CircJointType jointType) {
  this->diameter1.Set(diameter1);
  this->diameter2.Set(diameter2);
  circJointType = jointType;
  MvCircRoofTerminal::Initialize();
}

MvShortList<MvCircField, 6> MvCircRoofTerminal::Fields() {
  MvShortList<MvCircField, 6> fields{MvCircField::Section("diameter1", diameter1),
                                     MvCircField::Section("diameter2", diameter2)};
  // The subclass's heights go between the diameters and the joint type, as in the record. Two
  // diameters, up to three heights and the joint type fill the six places, so a longer HeightList
  // needs a larger list here.
  for (const MvCircField& height : Heights()) fields.Append(height);
  fields.Append(MvCircField::Int(circJointType));
  return fields;
}

void MvCircRoofTerminal::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  PlaceJointsOfRecord();
}

void MvCircRoofTerminal::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void MvCircRoofTerminal::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void MvCircRoofTerminal::UpdateJointStructure() { PlaceJointOf<MvCircJoint>(joints, 0, diameter2, DownFromOrigin()); }

void MvCircRoofTerminal::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(0, 0, Top()), "Top");
}

double MvCircRoofTerminal::GetLocalHeight(HeightLocation location, PlacementType) { return GetLocalHeight(location); }

double MvCircRoofTerminal::GetLocalHeight(HeightLocation location) { return location == HeightTop ? Top() : 0.0; }
