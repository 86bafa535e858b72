#include "room_text/GetTextObjectIds.h"

void GetTextObjectIds(AcDbDatabase*, MvProductTable*, AcDbObjectIdArray&) {}
