/*
 * Builds the style from the "Standard" record of the drawing being drawn, or of the working
 * drawing when the draw context names none.
 */
#include "host/MvAcTextStyle.h"

#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbTextStyleTable.h"
#include "arx/AcGiCommonDraw.h"
#include "arx/AcGiContext.h"

AcGiTextStyle MvAcStandardTextStyle(AcGiCommonDraw* draw) {
  AcGiTextStyle style;
  AcDbDatabase* database = draw != nullptr && draw->context() != nullptr ? draw->context()->database() : nullptr;
  if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
  AcDbTextStyleTable* styles = nullptr;
  if (database != nullptr && database->getSymbolTable(styles, AcDb::kForRead) == Acad::eOk) {
    AcDbObjectId standard;
    if (styles->getAt(L"Standard", standard) == Acad::eOk) fromAcDbTextStyle(style, standard);
    styles->close();
  }
  // Runs even when "Standard" was not found, so the default style is loaded as well.
  style.loadStyleRec(database);
  return style;
}
