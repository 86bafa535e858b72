/*
 * Measures text by its character count alone and fills a style from a text style record, which
 * stays open only while its values are copied.
 */
#include "arx/AcGiTextStyle.h"

#include <cwchar>

#include "arx/AcDbTextStyleTable.h"

int AcGiTextStyle::loadStyleRec(AcDbDatabase*) const { return 1; }

AcGePoint2d AcGiTextStyle::extents(const ACHAR* text, bool, int len, bool, AcGiWorldDraw*) const {
  if (text == nullptr) return AcGePoint2d(0, 0);
  size_t characters = std::wcslen(text);
  if (len >= 0 && static_cast<size_t>(len) < characters) characters = static_cast<size_t>(len);
  if (characters == 0) return AcGePoint2d(0, 0);
  // Four characters at size 2.5 and width factor 0.8 give a box 8 wide and 2.5 high.
  return AcGePoint2d(static_cast<double>(characters) * textSize_ * xScale_, textSize_);
}

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const AcDbObjectId& textStyleId) {
  AcDbTextStyleTableRecord* record = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(record, textStyleId, AcDb::kForRead);
  // A failed open returns before any setter runs, leaving style as it was.
  if (es != Acad::eOk) return es;
  style.setStyleName(record->getName().c_str());
  style.setFileName(record->fileName().c_str());
  style.setTextSize(record->textSize());
  style.setXScale(record->xScale());
  record->close();
  return Acad::eOk;
}
