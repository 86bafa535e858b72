// Text styles: a font file and a fixed text height (0 for none).
#pragma once

#include <string>

#include "arx/AcDbSymbolTable.h"

// An AcDbText with a null style id means the "Standard" record of this kind.
class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
  ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord)

  double textSize() const { return textSize_; }
  Acad::ErrorStatus setTextSize(double size);
  double xScale() const { return xScale_; }
  Acad::ErrorStatus setXScale(double scale);
  const std::wstring& fileName() const { return fileName_; }
  Acad::ErrorStatus setFileName(const ACHAR* name);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // Takes one item per call, in whatever order the codes come; codes other than 40, 41 and 3 have
  // no effect.
  void readDxfField(AcDbDxfFiler* filer, const resbuf& item) override;

 private:
  double textSize_ = 0.0;
  // Stays above zero: the setter and both readers turn away anything else.
  double xScale_ = 1.0;
  std::wstring fileName_ = L"txt";
};

ACDB_DECLARE_SYMBOL_TABLE(TextStyle)
