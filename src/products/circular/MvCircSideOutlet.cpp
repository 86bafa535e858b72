/*
 * Keeps the duct diameter, the outlet's section and its stand-out in step with the record, the
 * named parameters and the joint on the duct. Placing the joints is the central step: it sets
 * joint 0, lets the subclass place its own joints and then renews the catalogue key. The size rule
 * and the size name are helpers for the subclasses.
 */
#include "products/circular/MvCircSideOutlet.h"

#include <cmath>
#include <utility>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "catalogue/MvCatalogueCodes.h"
#include "product/MvCircStraightPiece.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"

namespace {

// The US family's stand-out and size limits, in inches.
constexpr double kUsLength = 6;
constexpr int kUsMinWidth = 6, kUsMaxWidth = 48, kUsMinHeight = 4, kUsMaxHeight = 14;
// The stand-out of every other outlet, in mm.
constexpr double kDefaultLength = 100;

bool IsEven(int value) { return value % 2 == 0; }

}  // namespace

MvCircSideOutlet::MvCircSideOutlet(const char* range) : range(range) {}

MvCircSideOutlet::MvCircSideOutlet(const char* range, double diameter, double length, double width, double height)
    : section(height, width), length(length), range(range) {
  this->diameter.Set(diameter);
}

std::array<MvCircField, 3> MvCircSideOutlet::Fields() {
  return {MvCircField::Section("diameter", diameter), MvCircField::Rect("height", "width", section),
          MvCircField::Real("length", length)};
}

void MvCircSideOutlet::SetDefaultData() {
  VProduct::SetDefaultData();
  // Zero stands for unset, so a length that was given or read earlier is kept.
  if (length != 0.0) return;
  length = MvRegUnits::MeasureValue(kDefaultLength);
  // Replaces the general default for the US family; 6 is already in inches and is not converted.
  if (IsUsOutletFamily()) length = kUsLength;
}

void MvCircSideOutlet::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadCircFields(filer, version, Fields());
  // Renews productSizeName as well, so the key follows the measures just read.
  UpdateJointStructure();
}

void MvCircSideOutlet::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void MvCircSideOutlet::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

void MvCircSideOutlet::GetParams(std::vector<double>& params) {
  params = {diameter.GetWidth(), section.GetHeight(), section.GetWidth(), length};
}

void MvCircSideOutlet::UpdateJointStructure() {
  // For a diameter of 400 the joint lies at y = 100, half-way from the axis to the duct surface at
  // 200.
  PlaceCircJoint(std::as_const(joints)[0u], diameter, AcGePoint3d(0, diameter.GetWidth() / 4, 0),
                 AcGeVector3d(0, -1, 0), AcGeVector3d(1, 0, 0));
  PlaceOutletJoints();
  // SetDiameter alone leaves the old key in place until this runs.
  productSizeName = GetDimensionName();
}

// Makes no joints, so a subclass that overrides this must still set the range.
void MvCircSideOutlet::Initialize() { setName = range; }

bool MvCircSideOutlet::IsUsOutletFamily() {
  return MvRegUnits::GetCountryName() == "US" &&
         BeginsWithCatalogueCode(model, MvCatalogueCodeRole::UsRectOutletFamily);
}

bool MvCircSideOutlet::HasUsOutletSize() {
  if (!IsUsOutletFamily()) return true;
  // Cutting off decimals lets a width of 12.9 count as 12 and pass, while 5.9 counts as 5 and
  // fails. A width of 12 with a height of 14 fails too, though each is within its own limits.
  const int width = static_cast<int>(std::trunc(section.GetWidth()));
  const int height = static_cast<int>(std::trunc(section.GetHeight()));
  const int standOut = static_cast<int>(std::trunc(length));
  return standOut == kUsLength && width >= kUsMinWidth && width <= kUsMaxWidth && IsEven(width) &&
         height >= kUsMinHeight && height <= kUsMaxHeight && IsEven(height) && height <= width;
}

// Puts the width before the height, the reverse of GetParams: width 300, height 200, diameter 400
// and length 100 give the code followed by -300-200-400-100.
std::string MvCircSideOutlet::SizeName() {
  return MvRectName(model, "-")
      .Number(section.GetWidth())
      .Number(section.GetHeight())
      .Number(diameter.GetWidth())
      .Number(length)
      .Text();
}
