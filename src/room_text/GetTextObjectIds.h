// The objects of the text blocks that describe given products, so that whoever copies or
// exports products can take their texts along: per controller (product text or room
// text) that lists one of the products, the block reference, the text rows, the leader
// and the further entities of its block. The controllers and the products themselves
// are not listed.
#pragma once

#include <set>

#include "arx/AcDbObjectId.h"

class AcDbDatabase;
class MvProductTable;

// Appends the id unless it is null.
void AppendObjectId(AcDbObjectIdArray& ids, const AcDbObjectId& id);

// Appends the parts of every text block of the drawing whose controller lists one of
// the entities, product texts first, each controller in dictionary order; an id two
// controllers list comes twice. Missing controller dictionaries are made.
void GetTextObjectIds(AcDbDatabase* database, const std::set<AcDbObjectId>& entities, AcDbObjectIdArray& ids);
// The same for the entities of the table's products, found by their handles in the
// host's working drawing without making ids for unknown handles.
void GetTextObjectIds(AcDbDatabase* database, MvProductTable* table, AcDbObjectIdArray& ids);
