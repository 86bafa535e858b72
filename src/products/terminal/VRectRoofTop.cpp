/*
 * Holds what the rectangular roof hoods share: their sizes, record, flanged joint and lower box. A
 * derived class draws by calling AddLowerBox and then adding its own upper box. The joint has to
 * exist before it is placed, so construction makes it first, while reading places the one from the
 * record. Records without an upper box get one derived from the section.
 */
#include "products/terminal/VRectRoofTop.h"

#include "product/MvGraphicalChain.h"
#include "product/VRectFlanged.h"
#include "products/rectangular/MvRectJoints.h"
#include "settings/MvRegUnits.h"

MV_DEFINE_CLASS(VRectRoofTop, "VRectRoofTop", "VTerminal")

namespace {

// The first record version that files the upper box.
constexpr int kFirstWithUpperBox = 500;

// What an older record's upper box has more than the section, and its height: mm in the
// user's measure unit.
constexpr double kOldUpperBoxAllowance = 50.0;

}  // namespace

VRectRoofTop::VRectRoofTop() { VRectRoofTop::Initialize(); }

VRectRoofTop::VRectRoofTop(double width, double height, double length, double width1, double height1,
                           double length1)
    : length(length), dimension(height, width), length1(length1), width1(width1), height1(height1) {
  // Makes the joint that the next call places; the order cannot be swapped.
  VRectRoofTop::Initialize();
  VRectRoofTop::UpdateJointStructure();
}

void VRectRoofTop::Initialize() { ResetJoints<VRectFlanged>(joints); }

std::array<MvCircField, 5> VRectRoofTop::Fields() {
  // The version given with the last three entries keeps them from being read out of older records,
  // which do not hold them.
  return {MvCircField::Rect("height", "width", dimension), MvCircField::Real("length", length),
          MvCircField::Real("width1", width1, kFirstWithUpperBox),
          MvCircField::Real("height1", height1, kFirstWithUpperBox),
          MvCircField::Real("length1", length1, kFirstWithUpperBox)};
}

void VRectRoofTop::InFields(MvFiler* filer) {
  VTerminal::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Runs after the fields are read, because the derived sizes need the section. In mm, a section
  // 400 wide and 200 high gives an upper box of 450 by 250, 50 high.
  if (version < kFirstWithUpperBox) {
    const double allowance = MvRegUnits::MeasureValue(kOldUpperBoxAllowance);
    width1 = dimension.GetWidth() + allowance;
    height1 = dimension.GetHeight() + allowance;
    length1 = allowance;
  }
  UpdateJointStructure();
}

void VRectRoofTop::OutFields(MvFiler* filer) {
  VTerminal::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VRectRoofTop::Exchange(ExchangeMap* map) {
  VTerminal::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void VRectRoofTop::UpdateJointStructure() { PlaceRectJoint(joints, 0, dimension, DownFromOrigin()); }

// Compares the runtime class name, so a derived class counts as concrete without overriding this.
bool VRectRoofTop::IsConcrete() { return GetClassName() != "VRectRoofTop"; }

double VRectRoofTop::GetLocalHeight(HeightLocation location, PlacementType) { return GetLocalHeight(location); }

double VRectRoofTop::GetLocalHeight(HeightLocation location) {
  // A section 200 high reaches 100 to either side of the origin; the lengths of the boxes play no
  // part.
  return SymmetricLocalHeight(location, dimension.GetHeight() / 2);
}

void VRectRoofTop::AddLowerBox(MvGraphicalChain& chain) const {
  // The arguments are the extent upwards, then along y, then along x, hence height before width.
  chain.AddBoxLink(length, dimension.GetHeight(), dimension.GetWidth());
}
