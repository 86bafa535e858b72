/*
 * Picks the lines out of entities by a runtime class check.
 */
#include "room_text/AddIfLine.h"

#include "arx/AcDbLine.h"

bool AddIfLine(AcDbEntity* entity, std::vector<AcDbLine*>& lines) {
  AcDbLine* line = AcDbLine::cast(entity);
  if (line == nullptr) return false;
  lines.push_back(line);
  return true;
}
