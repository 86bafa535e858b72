/*
 * Keeps the seven sizes of a terminal made of a box, a transition and a stub, and derives its
 * drawn shape, joint, centre and grips from them. The constructor with sizes and the reading of a
 * record both end by placing the joint, because its position is computed from the sizes at that
 * moment; code that changes a size later has to place it again.
 */
#include "products/terminal/VRefuseExtractor.h"

#include "product/MvGraphicalChain.h"
#include "joint/MvCircJoint.h"
#include "joint/VTransferEnd.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VRefuseExtractor, "VRefuseExtractor", "VTerminal")

VRefuseExtractor::VRefuseExtractor() { VRefuseExtractor::Initialize(); }

VRefuseExtractor::VRefuseExtractor(double height1, double height2, double height3, double diameter, double width,
                                   double length, double length2)
    : length(length), length2(length2), height1(height1), height2(height2), height3(height3), width(width) {
  this->diameter.Set(diameter);
  VRefuseExtractor::Initialize();
  VRefuseExtractor::UpdateJointStructure();
}

void VRefuseExtractor::Initialize() { ResetJoints<VTransferEnd>(joints); }

std::array<MvCircField, 7> VRefuseExtractor::Fields() {
  // Reading and writing both walk this list, so its order is that of the record; moving an entry
  // would load existing records into the wrong sizes.
  return {MvCircField::Real("height1", height1), MvCircField::Real("height2", height2),
          MvCircField::Real("height3", height3), MvCircField::Real("length", length),
          MvCircField::Real("length2", length2), MvCircField::Real("width", width),
          MvCircField::Section("diameter", diameter)};
}

void VRefuseExtractor::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Comes last because the placing needs the heights, lengths and diameter just read.
  PlaceJointsOfRecord();
}

void VRefuseExtractor::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VRefuseExtractor::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VRefuseExtractor::UpdateJointStructure() {
  PlaceJointOf<MvCircJoint>(joints, 0, diameter,
                            MvSituation(AcGePoint3d(0, OutletOffset(), JointHeight()),
                                        AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0)));
}

void VRefuseExtractor::GetGraphicalChain(MvGraphicalChain& chain) {
  chain.AddBoxLink(height3, length, width);
  // Shifts only what is added after the box: with length 600 and length2 400 the offset is 100, so
  // the transition ends at y = 100 + 200 = 300, level with the box's side.
  chain.Translate(0, OutletOffset(), 0);
  chain.AddRectCircTransLink(diameter.GetWidth(), height2, width, length2);
  chain.AddPipeLink(diameter.GetWidth(), height1);
}

AcGePoint3d VRefuseExtractor::GetCenter() { return AcGePoint3d(0, 0, height3).transformBy(GetMatrix()); }

void VRefuseExtractor::GetLocalGripPoints(std::vector<MvGrip>& grips) {
  grips.emplace_back(AcGePoint3d(0, 0, height3), "Bottom");
  grips.emplace_back(AcGePoint3d(-width / 2, -length / 2, height3), "Corner");
}
