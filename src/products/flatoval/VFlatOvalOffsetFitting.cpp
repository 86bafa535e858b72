/*
 * Keeps an inlet, two offsets and a length, and derives the outlet's position from them each time
 * the joints are placed. Derived classes supply the outlet's extent, its placement and the field
 * list, so the outlet's section must be set before offsets are computed from it. Older records are
 * converted to the current offsets on reading, before the joints are placed.
 */
#include "products/flatoval/VFlatOvalOffsetFitting.h"

#include "object/ExchangeMap.h"
#include "product/MvDimensionName.h"
#include "util/MvSituation.h"
#include "products/flatoval/MvFlatOvalRules.h"

namespace {

// The first record version that holds both offsets as they are.
constexpr int kFirstPlainOffsetsVersion = 28;

}  // namespace

MvObject* VFlatOvalOffsetFitting::Clone() { return CloneKeepingLining<VProduct>(*this); }

void VFlatOvalOffsetFitting::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeFlatOvalFields(map, Fields());
}

void VFlatOvalOffsetFitting::ExchangeOffsetType(ExchangeMap* map) {
  // Derived before it is published, through the virtual name, so a class that renames its
  // placements publishes the matching type.
  offsetType = OffsetType::GetEnumFromName(OffsetTypeName());
  AddExchangeItem(map, "offsetType", &offsetType);
}

std::string VFlatOvalOffsetFitting::OffsetTypeName() const {
  return OffsetType::GetTypeNameFromParams(size1.GetHeight(), size1.GetWidth(), OutletHeight(), OutletWidth(),
                                           OffsetHeight(), OffsetWidth());
}

void VFlatOvalOffsetFitting::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadFlatOvalFields(filer, Fields());
  if (version < kFirstPlainOffsetsVersion) {
    // The old width offset ran towards +y from the centre: for widths 400 and 200, a stored 30
    // becomes -100 - 30 = -130, which UpdateJoints turns into y = 30.
    offsets.Set((OutletHeight() - size1.GetHeight()) / 2, (OutletWidth() - size1.GetWidth()) / 2 - OffsetWidth());
  }
  UpdateJointStructure();
  liningAllowance = FlatOvalLiningAllowance(*this);
}

void VFlatOvalOffsetFitting::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteFlatOvalFields(filer, Fields());
}

void VFlatOvalOffsetFitting::GetParams(std::vector<double>& params) { params = FlatOvalFieldValues(Fields()); }

void VFlatOvalOffsetFitting::SetMeasures(double height1, double width1, double offsetHeight, double offsetWidth,
                                         double pieceLength) {
  size1.Set(height1, width1);
  offsets.Set(offsetHeight, offsetWidth);
  length = pieceLength;
  UpdateJointStructure();
}

void VFlatOvalOffsetFitting::CentreOutlet() {
  offsets.Set((OutletHeight() - size1.GetHeight()) / 2, (OutletWidth() - size1.GetWidth()) / 2);
}

void VFlatOvalOffsetFitting::PlaceOutletByType(OffsetType::eType type, double givenHeightOffset,
                                               double givenWidthOffset) {
  double widthOffset = givenWidthOffset;
  double heightOffset = givenHeightOffset;
  // The width offset precedes the height offset in this call, the reverse of offsets.Set below.
  OffsetType::SetOffsetFromType(size1.GetHeight(), size1.GetWidth(), OutletHeight(), OutletWidth(), type, widthOffset,
                                heightOffset);
  offsets.Set(heightOffset, widthOffset);
  UpdateJointStructure();
}

void VFlatOvalOffsetFitting::UpdateJoints() {
  PlaceFlatOvalStartEnd(joints, size1, -length / 2);
  // Turns flush-edge offsets into a centre. For widths 400 to 200 with offset 0, y is -100, so
  // both right sides lie at -200; for heights 300 to 200, z is 50 and both tops lie at 150.
  const AcGePoint3d centre(length / 2, -((size1.GetWidth() - OutletWidth()) / 2 + OffsetWidth()),
                           (size1.GetHeight() - OutletHeight()) / 2 + OffsetHeight());
  PlaceOutlet(MvSituation(centre, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0)));
}

bool VFlatOvalOffsetFitting::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "height1", "width1");
  AddJointSize(map, 1, "height2", "width2");
  return true;
}
