/*
 * Keeps a text style's fixed height, width scale and font file name, and carries them through DWG
 * and DXF filers. The setters refuse bad numbers, while the readers accept the record and fall
 * back on a usable value. The undo log also saves and restores a style through the DWG pair, so
 * both methods must handle the same fields in the same order.
 */
#include "arx/AcDbTextStyleTable.h"

#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcRxClass.h"

namespace {
AcRxObject* NewTextStyleRecord() { return new AcDbTextStyleTableRecord; }
AcRxObject* NewTextStyleTable() { return new AcDbTextStyleTable; }
}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, L"STYLE", NewTextStyleRecord)
ACRX_DEFINE_BUILTIN_MEMBERS(AcDbTextStyleTable, AcDbSymbolTable, L"TABLE", NewTextStyleTable)

const ACHAR* AcDbTextStyleTable::recordDxfName() const { return L"STYLE"; }

// Zero is accepted and means no fixed height; a refused size returns before anything changes.
Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double size) {
  if (size < 0.0) return Acad::eInvalidInput;
  assertWriteEnabled();
  textSize_ = size;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double scale) {
  // The negated test refuses NaN as well as zero and negative scales.
  if (!(scale > 0.0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  xScale_ = scale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFileName(const ACHAR* name) {
  assertWriteEnabled();
  // A null name is stored as an empty string, since a wstring can't be assigned from null.
  fileName_ = name != nullptr ? name : L"";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk) return es;
  double size = 0.0, scale = 1.0;
  std::wstring file;
  filer->readDouble(&size);
  filer->readDouble(&scale);
  filer->readString(file);
  // The fields are assigned only after this check, so a failed read leaves all three as they were.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Out-of-range values are replaced rather than reported: a size of -1 becomes 0, a scale of 0
  // becomes 1.
  textSize_ = size >= 0.0 ? size : 0.0;
  xScale_ = scale > 0.0 ? scale : 1.0;
  fileName_ = std::move(file);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeDouble(textSize_);
  filer->writeDouble(xScale_);
  filer->writeString(fileName_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  writeDxfHeader(filer, L"AcDbTextStyleTableRecord");
  filer->writeDouble(40, textSize_);
  filer->writeDouble(41, xScale_);
  // Groups 50, 71 and 4 are written as constants because the class has no fields behind them.
  filer->writeDouble(50, 0.0);
  filer->writeInt16(71, 0);
  // Group 42 needs a usable height even without a fixed one: size 0 writes 0 in group 40 but 2.5
  // here, size 3.5 writes 3.5 in both.
  filer->writeDouble(42, textSize_ > 0.0 ? textSize_ : 2.5);
  filer->writeString(3, fileName_);
  filer->writeString(4, L"");
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  return readDxfRecord(filer, L"AcDbTextStyleTableRecord");
}

// An out-of-range item is skipped, so the field keeps its earlier value instead of being reset as
// in dwgInFields.
void AcDbTextStyleTableRecord::readDxfField(AcDbDxfFiler* filer, const resbuf& item) {
  if (item.restype == 40 && item.resval.rreal >= 0.0) textSize_ = item.resval.rreal;
  if (item.restype == 41 && item.resval.rreal > 0.0) xScale_ = item.resval.rreal;
  if (item.restype == 3) fileName_ = item.resval.rstring;
}
