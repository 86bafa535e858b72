/*
 * Holds a linetype's comment and dash pattern and files them in DWG and DXF. A pattern has at most
 * 12 dashes, and each path that fills it applies that limit in its own way: the setter ignores a
 * larger count, the DWG reader refuses the record and the DXF reader drops the surplus. The base
 * class handles the common part of a record before these fields.
 */
#include "arx/AcDbLinetypeTable.h"

#include <cmath>

#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfFiler.h"
#include "arx/AcRxClass.h"

namespace {
AcRxObject* NewLinetypeRecord() { return new AcDbLinetypeTableRecord; }
AcRxObject* NewLinetypeTable() { return new AcDbLinetypeTable; }
}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, L"LTYPE", NewLinetypeRecord)
ACRX_DEFINE_BUILTIN_MEMBERS(AcDbLinetypeTable, AcDbSymbolTable, L"TABLE", NewLinetypeTable)

const ACHAR* AcDbLinetypeTable::recordDxfName() const { return L"LTYPE"; }

Acad::ErrorStatus AcDbLinetypeTableRecord::setComments(const ACHAR* text) {
  assertWriteEnabled();
  comments_ = text != nullptr ? text : L"";
  return Acad::eOk;
}

// An index out of range gives 0.0, the same value as a dot, so callers should keep to numDashes().
double AcDbLinetypeTableRecord::dashLengthAt(int index) const {
  return index >= 0 && index < numDashes() ? dashes_[static_cast<size_t>(index)] : 0.0;
}

// A count outside 0 to 12 changes nothing and reports nothing. Growing adds zero entries at the
// end, shrinking cuts the last ones off.
void AcDbLinetypeTableRecord::setNumDashes(int count) {
  if (count < 0 || count > 12) return;
  assertWriteEnabled();
  dashes_.resize(static_cast<size_t>(count), 0.0);
}

Acad::ErrorStatus AcDbLinetypeTableRecord::setDashLengthAt(int index, double value) {
  if (index < 0 || index >= numDashes()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  dashes_[static_cast<size_t>(index)] = value;
  return Acad::eOk;
}

// Gaps count by their size: 0.5, -0.25, 0, -0.25 gives 1.0.
double AcDbLinetypeTableRecord::patternLength() const {
  double sum = 0.0;
  for (double d : dashes_) sum += std::fabs(d);
  return sum;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer); es != Acad::eOk) return es;
  std::wstring comments;
  Adesk::UInt16 count = 0;
  filer->readString(comments);
  filer->readUInt16(&count);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Checked before the vector is sized by it. The filer is marked as failed too, so the error
  // shows to whoever asks it next.
  if (count > 12) {
    filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
    return filer->filerStatus();
  }
  std::vector<double> dashes(count);
  for (double& d : dashes) filer->readDouble(&d);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  comments_ = std::move(comments);
  dashes_ = std::move(dashes);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(comments_);
  filer->writeUInt16(static_cast<Adesk::UInt16>(dashes_.size()));
  for (double d : dashes_) filer->writeDouble(d);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer); es != Acad::eOk) return es;
  writeDxfHeader(filer, L"AcDbLinetypeTableRecord");
  filer->writeString(3, comments_);
  filer->writeInt16(72, 65);
  filer->writeInt16(73, static_cast<Adesk::Int16>(dashes_.size()));
  // Written from the dashes; readDxfField passes over both this total and the count in 73, and
  // rebuilds the pattern from the 49 groups alone.
  filer->writeDouble(40, patternLength());
  for (double d : dashes_) {
    filer->writeDouble(49, d);
    filer->writeInt16(74, 0);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  // readDxfField appends, so dashes from before would otherwise stay in front of those read.
  dashes_.clear();
  return readDxfRecord(filer, L"AcDbLinetypeTableRecord");
}

void AcDbLinetypeTableRecord::readDxfField(AcDbDxfFiler* filer, const resbuf& item) {
  if (item.restype == 3) comments_ = item.resval.rstring;
  if (item.restype == 49 && dashes_.size() < 12) dashes_.push_back(item.resval.rreal);
}
