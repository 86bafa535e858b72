/*
 * Models a grille body standing in the wall of a round duct. The catalogue record gives the body's
 * sizes, and SetDiameter adds the duct's diameter, from which the joint, the outlet grip, the
 * visual centre and the drawn body take their distance from the axis. One field list drives
 * reading, writing and exchange. Reading ends by renewing the joint and placing it from the values
 * just read.
 */
#include "products/terminal/VGrillCircSaddle.h"

#include <memory>

#include "product/MvGraphicalChain.h"
#include "catalogue/MvGrillDimension.h"
#include "joint/VCircGrasp.h"
#include "product/MvCircStraightPiece.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VGrillCircSaddle, "VGrillCircSaddle", "VTerminal")

namespace {

// The first record versions that file the further values.
constexpr int kFirstWithExtra = 28;
constexpr int kFirstWithExtra2 = 600;

}  // namespace

VGrillCircSaddle::VGrillCircSaddle() { VGrillCircSaddle::Initialize(); }

VGrillCircSaddle::VGrillCircSaddle(const MvGrillDimension& record)
    : length1(record.length1), length2(record.length2), width(record.width), height(record.height),
      extra(record.extra) {
  VGrillCircSaddle::Initialize();
  model = record.name;
  // Built from the model stored just above, so the order matters; width 425.9 and height 125 end
  // the code in "425 125".
  productSizeName = WholeSizeCode(model, {width, height});
}

void VGrillCircSaddle::Initialize() { ResetJoints<VCircGrasp>(joints); }

std::array<MvCircField, 7> VGrillCircSaddle::Fields() {
  // The order is the record's, and the last two fields carry the version that first files them, so
  // older records are read without them.
  return {MvCircField::Real("length1", length1),
          MvCircField::Real("length2", length2),
          MvCircField::Real("width", width),
          MvCircField::Section("diameter", diameter),
          MvCircField::Real("height", height),
          MvCircField::Real(nullptr, extra, kFirstWithExtra),
          MvCircField::Real(nullptr, extra2, kFirstWithExtra2)};
}

// The grille sits on its duct by a grasp joint, whatever joint an older drawing filed.
void VGrillCircSaddle::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // This resets the joint list as a whole for old records, whereas the replacement below touches
  // joint 0 alone.
  if (version < kFirstWithTerminalJointKinds) Initialize();
  auto grasp = std::make_unique<VCircGrasp>();
  // The list owns the grasp joint once Replace or Insert succeeds, hence the release; otherwise
  // the pointer deletes it.
  if (joints.Replace(0, grasp.get()) || joints.Insert(grasp.get(), 0)) grasp.release();
  UpdateJointStructure();
}

void VGrillCircSaddle::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VGrillCircSaddle::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  ExchangeCircFields(map, Fields());
}

bool VGrillCircSaddle::SetDiameter(double value) {
  diameter.Set(value);
  // Without this the joint would keep the size and place of the former diameter.
  UpdateJointStructure();
  return true;
}

bool VGrillCircSaddle::GetGrillDimensions(MvGrillDimension* record) const {
  if (record == nullptr) return false;
  record->length1 = length1;
  record->length2 = length2;
  record->height = height;
  record->width = width;
  // Only the first further value goes into the record; extra2 is left out.
  record->extra = extra;
  record->name = model;
  return true;
}

void VGrillCircSaddle::UpdateJoints() {
  // A diameter of 200 puts the joint at y = 50, halfway between the axis and the wall at 100.
  PlaceCircJoint(joints[0u], diameter, AcGePoint3d(0, diameter.GetWidth() / 4, 0), AcGeVector3d(0, -1, 0),
                 AcGeVector3d(1, 0, 0));
}

AcGePoint3d VGrillCircSaddle::GetVisualCenter() {
  return AcGePoint3d(0, diameter.GetWidth() / 2 + length2, 0).transformBy(GetMatrix());
}

void VGrillCircSaddle::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(0, 0, 0), "Middle");
  grips.emplace_back(AcGePoint3d(0, diameter.GetWidth() / 2, 0), "Outlet");
}

void VGrillCircSaddle::GetGraphicalChain(MvGraphicalChain& chain) {
  // The y is the middle of the body's depth: diameter 200, length1 30 and length2 10 give 100 - 15
  // + 5 = 90, the centre of a body from 70 to 110.
  chain.SetSituation(MvSituation(AcGePoint3d(0, diameter.GetWidth() / 2 - length1 / 2 + length2 / 2, -height / 2),
                                 AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
  chain.AddBoxLink(height, length1 + length2, width);
}

void VGrillCircSaddle::GetPlacementParams(int& defaultPlacement, int& allowedPlacements) {
  defaultPlacement = PlacementWall;
  allowedPlacements = PlacementWall;
}

double VGrillCircSaddle::GetLocalHeight(HeightLocation location, PlacementType) { return GetLocalHeight(location); }

double VGrillCircSaddle::GetLocalHeight(HeightLocation location) { return SymmetricLocalHeight(location, height / 2); }
