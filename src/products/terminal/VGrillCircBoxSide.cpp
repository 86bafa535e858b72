/*
 * Supplies the box grille base with a side spigot whose place along the box is a value of its own.
 * That value is appended to the base's fields, and reading has to settle it before the joint is
 * placed.
 */
#include "products/terminal/VGrillCircBoxSide.h"

MV_DEFINE_CLASS(VGrillCircBoxSide, "VGrillCircBoxSide", "VTerminalCombination")

namespace {

// The first record version that files the spigot's place along the side.
constexpr int kFirstWithSpigotPlace = 21;

}  // namespace

VGrillCircBoxSide::VGrillCircBoxSide() = default;

VGrillCircBoxSide::VGrillCircBoxSide(double width1, double width2, double length1, double length2, double length,
                                     double length3, double diameter, double height1, double height2,
                                     CircJointType jointType)
    : MvBoxGrille(width1, width2, length1, length2, length, diameter, height1, height2, jointType),
      length3(length3) {
  VGrillCircBoxSide::UpdateJointStructure();
}

MvBoxGrille::FieldList VGrillCircBoxSide::Fields() {
  FieldList fields = MvBoxGrille::Fields();
  fields.Append(MvCircField::Real("length3", length3, kFirstWithSpigotPlace));
  return fields;
}

void VGrillCircBoxSide::InFields(MvFiler* filer) {
  ReadGrilleParts(filer);
  // Needs length1 and the diameter already read: 600 and 200 give 200, which SpigotOf turns into
  // 300 - 200 - 100 = 0, the middle of the side.
  if (version < kFirstWithSpigotPlace) length3 = (length1 - diameter.GetWidth()) / 2;
  PlaceJointsOfRecord();
}

MvBoxGrille::Spigot VGrillCircBoxSide::SpigotOf() const {
  // Measured from the box's middle, so a smaller length3 moves the spigot towards the back end: 50
  // in that example gives 150.
  const double along = length1 / 2 - length3 - diameter.GetWidth() / 2;
  return {kSideFace, along,
          MvSituation(AcGePoint3d(along, width1 / 2 + length, height1 / 2), AcGeVector3d(0, 1, 0),
                      AcGeVector3d(1, 0, 0))};
}

MvBoxGrille::Heights VGrillCircBoxSide::HeightsOf() const {
  return {{height1, height1 / 2, 0}, {length1 / 2, 0, -(length1 / 2 + length2)}, {length1 / 2 + length2, 0, -length1 / 2}};
}
