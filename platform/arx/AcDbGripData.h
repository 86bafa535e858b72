// A grip an entity offers to the host's grip editing: the point, the application's data
// that the entity gets back when the grip is moved, and the operations the host calls
// around it (tool tip, hover, hot grip, viewport drawing). An entity hands new grip data
// to the host in an AcDbGripDataPtrArray; the host owns and deletes them. The
// application data is not owned by the grip data.
#pragma once

#include "acge/AcGePoint3d.h"
#include "arx/AcAdesk.h"
#include "arx/AcArray.h"
#include "arx/AcDbObjectId.h"

class AcDbGripData;
class AcGiViewportDraw;

namespace AcDbGripOperations {
// The results of the grip operations; eGripHotToWarm turns a hot grip warm again.
enum ReturnValue { eOk = 0, eFailure = 1, eNoRedrawGrip = 2, eGripHotToWarm = 3, eGetNewGripPoints = 4 };
// How a grip is drawn: at rest, under the cursor, picked, and as the dragged image.
enum DrawType { kWarmGrip = 0, kHoverGrip = 1, kHotGrip = 2, kDragImageGrip = 3 };
}  // namespace AcDbGripOperations

// The text the host shows while the cursor rests on the grip; the text stays the
// application's.
using GripToolTipFuncPtr = const ACHAR* (*)(AcDbGripData* gripData);
// Called when the cursor comes onto the grip (hover) or the grip is picked (hot grip).
using GripOperationPtr = AcDbGripOperations::ReturnValue (*)(AcDbGripData* gripData, const AcDbObjectId& entityId,
                                                              int contextFlags);
// Draws the grip in its own appearance in place of the host's square.
using GripViewportDrawPtr = void (*)(AcDbGripData* gripData, AcGiViewportDraw* viewportDraw,
                                     const AcDbObjectId& entityId, AcDbGripOperations::DrawType type,
                                     AcGePoint3d* imageGripPoint, int gripSize);

class AcDbGripData {
 public:
  AcDbGripData() = default;
  AcDbGripData(const AcGePoint3d& point, void* appData) : point_(point), appData_(appData) {}

  const AcGePoint3d& gripPoint() const { return point_; }
  void setGripPoint(const AcGePoint3d& point) { point_ = point; }
  void* appData() const { return appData_; }
  void setAppData(void* appData) { appData_ = appData; }

  GripToolTipFuncPtr toolTipFunc() const { return toolTip_; }
  void setToolTipFunc(GripToolTipFuncPtr func) { toolTip_ = func; }
  GripOperationPtr hoverFunc() const { return hover_; }
  void setHoverFunc(GripOperationPtr func) { hover_ = func; }
  GripOperationPtr hotGripFunc() const { return hotGrip_; }
  void setHotGripFunc(GripOperationPtr func) { hotGrip_ = func; }
  GripViewportDrawPtr viewportDraw() const { return viewportDraw_; }
  void setViewportDraw(GripViewportDrawPtr func) { viewportDraw_ = func; }

 private:
  AcGePoint3d point_;
  void* appData_ = nullptr;
  GripToolTipFuncPtr toolTip_ = nullptr;
  GripOperationPtr hover_ = nullptr;
  GripOperationPtr hotGrip_ = nullptr;
  GripViewportDrawPtr viewportDraw_ = nullptr;
};

using AcDbGripDataPtrArray = AcArray<AcDbGripData*>;
