#include "arx/AcGiTextStyle.h"

#include "arx/AcDbTextStyleTable.h"

int AcGiTextStyle::loadStyleRec(AcDbDatabase*) const { return 1; }

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const AcDbObjectId& textStyleId) {
  AcDbTextStyleTableRecord* record = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(record, textStyleId, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  style.setStyleName(record->getName().c_str());
  style.setFileName(record->fileName().c_str());
  style.setTextSize(record->textSize());
  style.setXScale(record->xScale());
  record->close();
  return Acad::eOk;
}
