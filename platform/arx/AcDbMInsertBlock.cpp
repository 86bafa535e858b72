/*
 * Shows one block in a grid of cells and files the grid's counts and spacings. The position,
 * rotation and scale come from AcDbBlockReference, whose transform is worked out once and then
 * shifted for each cell. The base class files its part first in DWG, and the DXF hooks here add
 * only the four groups of the grid. Neither count is ever 0, so there is at least one cell.
 */
#include "arx/AcDbMInsertBlock.h"

#include <cmath>

#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"

namespace {

AcRxObject* NewMInsertBlock() { return new AcDbMInsertBlock; }

// Shared by readDxfGroup and writeDxfGroups, which keeps the two in step.
constexpr int kColumnsGroup = 70, kRowsGroup = 71, kColumnSpacingGroup = 44, kRowSpacingGroup = 45;

}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbMInsertBlock, AcDbBlockReference, L"INSERT", NewMInsertBlock)

Acad::ErrorStatus AcDbMInsertBlock::setColumns(Adesk::UInt16 columns) {
  // Refused before write access is asked for, so the old count stays.
  if (columns == 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  columns_ = columns;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMInsertBlock::setRows(Adesk::UInt16 rows) {
  if (rows == 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  rows_ = rows;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMInsertBlock::setColumnSpacing(double spacing) {
  assertWriteEnabled();
  columnSpacing_ = spacing;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMInsertBlock::setRowSpacing(double spacing) {
  assertWriteEnabled();
  rowSpacing_ = spacing;
  return Acad::eOk;
}

std::vector<AcGeMatrix3d> AcDbMInsertBlock::placements() const {
  // The reference's x and y axes in the world, turned by its rotation but not scaled.
  const AcGeVector3d z = normal().normal();
  // The normal alone fixes these two axes; the rotation is applied below. With ex = (1,0,0), ey =
  // (0,1,0), a quarter turn and spacings of 10 and 5, across is (0,10,0) and up is (-5,0,0).
  const AcGeVector3d ex = z.perpVector().normal();
  const AcGeVector3d ey = z.crossProduct(ex);
  const double c = std::cos(rotation()), s = std::sin(rotation());
  const AcGeVector3d across = (ex * c + ey * s) * columnSpacing_;
  const AcGeVector3d up = (ey * c - ex * s) * rowSpacing_;
  const AcGeMatrix3d cell = blockTransform();
  std::vector<AcGeMatrix3d> out;
  // The cast comes before the product: two 16-bit counts would be multiplied as int, which 65535 *
  // 65535 overflows.
  out.reserve(static_cast<size_t>(rows_) * columns_);
  for (Adesk::UInt16 row = 0; row < rows_; ++row) {
    for (Adesk::UInt16 column = 0; column < columns_; ++column) {
      // The shift stands on the left, so it acts in the world after the block's own transform; on
      // the right the reference would scale and turn it again. With 3 columns, row 1 and column 2
      // land at index 5, moved by across * 2 + up.
      out.push_back(AcGeMatrix3d::translation(across * column + up * row) * cell);
    }
  }
  return out;
}

void AcDbMInsertBlock::subList() const {
  AcDbBlockReference::subList();
  acutPrintf(L"  %u columns, %u rows, spaced %g and %g\n", static_cast<unsigned>(columns_),
             static_cast<unsigned>(rows_), columnSpacing_, rowSpacing_);
}

// False means the group is not one of the grid's four.
bool AcDbMInsertBlock::readDxfGroup(const resbuf& rb) {
  switch (rb.restype) {
    case kColumnsGroup:
    case kRowsGroup:
      // A count of none or below shows nothing: it reads as one.
      (rb.restype == kColumnsGroup ? columns_ : rows_) = rb.resval.rint > 0 ? static_cast<Adesk::UInt16>(rb.resval.rint) : 1;
      return true;
    case kColumnSpacingGroup: columnSpacing_ = rb.resval.rreal; return true;
    case kRowSpacingGroup: rowSpacing_ = rb.resval.rreal; return true;
    default: return false;
  }
}

void AcDbMInsertBlock::writeDxfGroups(AcDbDxfFiler* filer) const {
  filer->writeInt16(kColumnsGroup, static_cast<Adesk::Int16>(columns_));
  filer->writeInt16(kRowsGroup, static_cast<Adesk::Int16>(rows_));
  // Zero spacings are left out, which matches the 0 a new reference starts with.
  if (columnSpacing_ != 0.0) filer->writeDouble(kColumnSpacingGroup, columnSpacing_);
  if (rowSpacing_ != 0.0) filer->writeDouble(kRowSpacingGroup, rowSpacing_);
}

Acad::ErrorStatus AcDbMInsertBlock::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbBlockReference::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 columns = 0, rows = 0;
  double columnSpacing = 0, rowSpacing = 0;
  filer->readUInt16(&columns);
  filer->readUInt16(&rows);
  filer->readDouble(&columnSpacing);
  filer->readDouble(&rowSpacing);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // A zero count refuses the record here, where DXF reads it as one. The filer is marked too, and
  // the members still hold their old values.
  if (columns == 0 || rows == 0) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return Acad::eInvalidInput;
  }
  columns_ = columns;
  rows_ = rows;
  columnSpacing_ = columnSpacing;
  rowSpacing_ = rowSpacing;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMInsertBlock::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbBlockReference::dwgOutFields(filer); es != Acad::eOk) return es;
  // The two counts and then the two spacings, in the order dwgInFields reads them.
  filer->writeUInt16(columns_);
  filer->writeUInt16(rows_);
  filer->writeDouble(columnSpacing_);
  filer->writeDouble(rowSpacing_);
  return filer->filerStatus();
}
