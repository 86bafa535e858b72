/*
 * Keeps a suction head's joint list in step with its sleeve diameters, and files and exchanges its
 * sizes. NumberOfSleeves decides how many joints Initialize makes, and UpdateJointStructure then
 * gives each joint its section and frame, asking the subclass's SleeveFrame where a sleeve stands.
 * The joints are therefore right only after UpdateJointStructure has run on the final diameters.
 */
#include "products/terminal/MvSuctionHeadPiece.h"

#include <numbers>

#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "joint/MvCircJoint.h"
#include "joint/VTransferEnd.h"
#include "object/ExchangeMap.h"
#include "products/rectangular/MvRectJoints.h"

MvSuctionHeadPiece::MvSuctionHeadPiece() { MvSuctionHeadPiece::Initialize(); }

// Makes no joints: SleeveFrame is pure virtual here, so the subclass's constructor has to call
// UpdateJointStructure.
MvSuctionHeadPiece::MvSuctionHeadPiece(double diameter, double height1, double height2, double width,
                                       double diameter1, double diameter2, double diameter3, double diameter4)
    : height1(height1), height2(height2), width(width) {
  this->diameter.Set(diameter);
  this->diameter1.Set(diameter1);
  this->diameter2.Set(diameter2);
  this->diameter3.Set(diameter3);
  this->diameter4.Set(diameter4);
}

std::array<MvCircDim*, 4> MvSuctionHeadPiece::Sleeves() { return {&diameter1, &diameter2, &diameter3, &diameter4}; }

// Searches from the highest sleeve down, so a gap keeps its place: diameters 100, 0, 80, 0 give 3,
// not 2.
int MvSuctionHeadPiece::NumberOfSleeves() const {
  const MvCircDim* sleeves[] = {&diameter1, &diameter2, &diameter3, &diameter4};
  for (int sleeve = 4; sleeve > 0; --sleeve)
    if (sleeves[sleeve - 1]->GetWidth() != 0.0) return sleeve;
  return 0;
}

void MvSuctionHeadPiece::Initialize() {
  const int count = NumberOfSleeves() + 1;
  // Returning here keeps the existing joints when only sizes have changed, or when one sleeve is
  // swapped for another without changing the highest index.
  if (joints.size() == count) return;
  joints.PurgeAll();
  joints.SetSize(count);
  for (int index = 0; index < count; ++index) joints[static_cast<unsigned int>(index)] = new VTransferEnd;
}

void MvSuctionHeadPiece::UpdateJointStructure() {
  // The joints must exist in the right number before any is placed, as the diameters may have
  // changed since the last call.
  Initialize();
  // The main connection's second axis is not normalised, as the heads have always had it.
  PlaceJointOf<MvCircJoint>(joints, 0, diameter,
                            MvSituation(AcGePoint3d(0, 0, height1 + height2), AcGeVector3d(0, 0, 1),
                                        AcGeVector3d(1, 1, 0)));
  const int n = NumberOfSleeves();
  // With no sleeves there is no angle to divide by, and the main connection is already placed.
  if (n == 0) return;
  const double step = 2 * std::numbers::pi / n;
  const std::array<MvCircDim*, 4> sleeves = Sleeves();
  // Joint 0 is the main connection, so sleeve i is joint i but item i - 1 of the array. With n = 3
  // the sleeves stand at 0, 120 and 240 degrees; a sleeve of diameter 0 below the highest still
  // takes its angle.
  for (int sleeve = 1; sleeve <= n; ++sleeve)
    PlaceJointOf<MvCircJoint>(joints, sleeve, *sleeves[sleeve - 1], SleeveFrame(step * (sleeve - 1)));
}

void MvSuctionHeadPiece::GetParams(std::vector<double>& params) {
  params = {diameter.GetWidth(),  diameter1.GetWidth(), diameter2.GetWidth(), diameter3.GetWidth(),
            diameter4.GetWidth(), height1,              height2,              width};
}

void MvSuctionHeadPiece::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  AddExchangeItem(map, "diameter", diameter.DiameterField());
  const char* names[] = {"diameter1", "diameter2", "diameter3", "diameter4"};
  const std::array<MvCircDim*, 4> sleeves = Sleeves();
  for (int sleeve = 0; sleeve < 4; ++sleeve) AddExchangeItem(map, names[sleeve], sleeves[sleeve]->DiameterField());
  AddExchangeItem(map, "height1", &height1);
  AddExchangeItem(map, "height2", &height2);
  AddExchangeItem(map, "width", &width);
}

void MvSuctionHeadPiece::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  MvRecordRead::Read(filer, &diameter);
  for (MvCircDim* sleeve : Sleeves()) MvRecordRead::Read(filer, sleeve);
  MvRecordRead::Read(filer, &height1);
  MvRecordRead::Read(filer, &height2);
  MvRecordRead::Read(filer, &width);
  // Last, since the number of joints depends on all four sleeve diameters just read.
  UpdateJointStructure();
}

void MvSuctionHeadPiece::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  filer->WriteItem(diameter);
  for (MvCircDim* sleeve : Sleeves()) filer->WriteItem(*sleeve);
  filer->WriteItem(height1);
  filer->WriteItem(height2);
  filer->WriteItem(width);
}
