// Linetypes: a description and a dash pattern (positive dash, negative gap, 0 dot).
#pragma once

#include <string>
#include <vector>

#include "arx/AcDbSymbolTable.h"

// The dash count is the vector's size rather than a field of its own, so the two cannot disagree.
class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord)

  const std::wstring& comments() const { return comments_; }
  Acad::ErrorStatus setComments(const ACHAR* text);
  int numDashes() const { return static_cast<int>(dashes_.size()); }
  double dashLengthAt(int index) const;
  void setNumDashes(int count);
  // Changes an existing entry only and returns eInvalidIndex for others; setNumDashes makes the
  // room.
  Acad::ErrorStatus setDashLengthAt(int index, double value);
  // Sum of the dash lengths' magnitudes.
  double patternLength() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // Takes one group at a time; the dashes keep the order in which their groups arrive.
  void readDxfField(AcDbDxfFiler* filer, const resbuf& item) override;

 private:
  std::wstring comments_;
  // Never more than 12 entries.
  std::vector<double> dashes_;
};

ACDB_DECLARE_SYMBOL_TABLE(Linetype)
