/*
 * Holds one program-wide preparer pointer and forwards non-empty id lists to it; the setter
 * returns the previous pointer so a caller can restore it.
 */
#include "arx/AcGiDrawingPreparer.h"

namespace {

AcGiDrawingPreparer* installed = nullptr;  // not owned

}  // namespace

AcGiDrawingPreparer* acgiSetDrawingPreparer(AcGiDrawingPreparer* preparer) {
  AcGiDrawingPreparer* before = installed;
  installed = preparer;
  return before;
}

void acgiPrepareDrawings(const std::vector<AcDbObjectId>& ids, AcGiRegenType type, const AcGiViewport* viewport) {
  if (installed != nullptr && !ids.empty()) installed->prepareDrawings(ids, type, viewport);
}
