/*
 * Stores and reads the plot rotation of a drawing's active layout as a number of quarter turns.
 * Both functions get the layout from OpenActiveLayout and must close it again. Setting opens it
 * for write and makes a missing layout; reading opens it for read and makes none, answering 0
 * instead.
 */
#include "PlotCommands.h"

#include <charconv>

#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcDbLayout.h"
#include "arx/AcUt.h"

namespace {

// The active layout of the drawing opened in the mode, or null.
AcDbLayout* OpenActiveLayout(AcDbDatabase& drawing, AcDb::OpenMode mode, bool create) {
  AcDbLayoutManager* manager = acdbHostApplicationServices()->layoutManager();
  std::wstring name;
  if (manager->getActiveLayoutName(name, true, &drawing) != Acad::eOk) return nullptr;
  AcDbObjectId id = manager->findLayoutNamed(name.c_str(), &drawing);
  AcDbObjectId block;
  // createLayout is tried only when the lookup found nothing and create is true; it fills id,
  // which the open below uses.
  if (id.isNull() && (!create || manager->createLayout(name.c_str(), id, block, &drawing) != Acad::eOk)) {
    return nullptr;
  }
  AcDbLayout* layout = nullptr;
  return acdbOpenObject(layout, id, mode) == Acad::eOk ? layout : nullptr;
}

}  // namespace

bool PlotRotationCommand(AcDbDatabase& drawing, const std::string& argument) {
  int turns = -1;
  const auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), turns);
  // The whole text must be one integer in range: "1.5" stops at the point and an empty text gives
  // an error code, so both end in the usage line, as "4" does.
  if (ec != std::errc() || end != argument.data() + argument.size() || turns < AcDbPlotSettings::k0degrees ||
      turns > AcDbPlotSettings::k270degrees) {
    acutPrintf(L"\nUsage: PLOTROTATION n (0 to 3 quarter turns)\n");
    return false;
  }
  AcDbLayout* layout = OpenActiveLayout(drawing, AcDb::kForWrite, true);
  if (layout == nullptr) {
    acutPrintf(L"\nThe drawing has no layout to turn\n");
    return false;
  }
  layout->setPlotRotation(static_cast<AcDbPlotSettings::PlotRotation>(turns));
  layout->close();
  acutPrintf(L"\nPlot rotation %d\n", turns);
  return true;
}

int ActivePlotRotation(AcDbDatabase& drawing) {
  AcDbLayout* layout = OpenActiveLayout(drawing, AcDb::kForRead, false);
  if (layout == nullptr) return 0;
  const int turns = layout->plotRotation();
  layout->close();
  return turns;
}
