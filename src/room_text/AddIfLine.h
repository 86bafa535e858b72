// A helper of the text controllers' code for the suite's other modules; nothing in this
// module calls it.
#pragma once

#include <vector>

class AcDbEntity;
class AcDbLine;

// Appends the entity to lines when it is a line; true then. The lines are not owned.
bool AddIfLine(AcDbEntity* entity, std::vector<AcDbLine*>& lines);
