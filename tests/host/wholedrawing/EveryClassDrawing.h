// A drawing holding an object of every class the module registers: products of each
// family, equipment and terminals among them, dynamic-geometry products with their stored
// definitions, rooms, and both text controllers naming products and lines.
#pragma once

#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbObjectId.h"

namespace aerodux::test {

// Registers every class the drawing holds, as loading the module does.
void RegisterEveryClass();
// Appends the drawing's objects to db, its working database; products, the product
// entities in model-space order.
void AppendEveryClass(AcDbDatabase& db, std::vector<AcDbObjectId>& products);

}  // namespace aerodux::test
