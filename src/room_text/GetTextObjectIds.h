// The text objects of products, for copies of a drawing's products elsewhere.
#pragma once

#include "arx/AcDbObjectId.h"

class AcDbDatabase;
class MvProductTable;

// Appends to ids the text objects of the table's products in the drawing: their text
// controllers and the texts these hold. So far the products' texts are not looked up,
// and nothing is appended; the list keeps what the caller put in.
void GetTextObjectIds(AcDbDatabase* database, MvProductTable* table, AcDbObjectIdArray& ids);
