// Removal of plan outlines kept in a drawing as references of an outline block.
#pragma once

#include <string>

class AcDbDatabase;

// Erases every reference of the named block in model space of the database (references
// inside other blocks and in paper space stay). When the last matching reference cannot
// be opened for write, as on a locked layer, the user is told once to unlock the layer.
// erased, when given, gets how many were erased. Always true.
bool Delete2DBlockReferences(AcDbDatabase* database, const std::string& blockName, int* erased = nullptr);
