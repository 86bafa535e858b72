// Picks and selection sets of the host editor, answered from the input lines. Picking
// works on what the drawing draws in the current view: an entity is hit when its recorded
// drawing (the regeneration's items, as segments on the screen) passes within PICKBOX
// pixels of the picked point. Only model space is picked. Only the entities whose extents
// reach the place asked about are drawn (the database's AcDbExtentsIndex gives them), so
// a pick costs what lies there, not the drawing; "L", "ALL" and the order of a set draw
// nothing.
//
// A selection set is named by an ads_name; it holds entities in block-record order and
// lives until acedSSFree. An entity's ads_name carries its object id.
#pragma once

#include <cstdint>
#include <vector>

#include "arx/AcDbDxfFiler.h"
#include "arx/AcDbObjectId.h"
#include "arx/AcEdInput.h"
#include "arx/AcResBuf.h"
#include "arx/Acad.h"

// Asks for one entity by a point line: the topmost (last in block-record order) entity
// hit. RTNORM with the entity and the point (UCS); RTERROR for a miss or an empty line;
// RTCAN at the end of input or for "*Cancel*"; RTKWORD for a keyword of acedInitGet.
int acedEntSel(const wchar_t* prompt, ads_name entity, ads_point point);

// str null: interactive, "Select objects:" answered by lines until an empty one: a point
// picks the topmost entity there; "W" and "C" then two corners take the entities wholly
// inside (window) or touching (crossing) the rectangle; "ALL" every entity; "L" the last
// one. str "_C" or "C" with two UCS corners pt1, pt2: crossing in the current view.
// str "_F" or "F" with pt1 a resbuf list of UCS points (RTPOINT or RT3DPOINT; pt2 unused):
// the model-space entities whose plan drawing (the world seen from above, in x and y) a
// segment of the fence meets, touching included.
// str "_A" or "A" (pt1, pt2 unused): every entity of model space and paper space on a
// layer that is not frozen (one that is off included), in handle order, drawn in the
// view or not.
// str "_I" or "I" (pt1, pt2 unused): the pick-first set of the working database (its
// entities that are not erased), none when it was set for another database.
// RTNORM with a new set when something was selected; RTERROR for none (or another str);
// RTCAN when the input ended. The filter is not used.
int acedSSGet(const wchar_t* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int acedSSLength(const ads_name ss, std::int32_t* length);
// The entity at the index; RTERROR past the end or for an unknown set.
int acedSSName(const ads_name ss, std::int32_t index, ads_name entity);
int acedSSFree(const ads_name ss);
// Adds the entity to the set (ss null: to a new set) and names the set in result; the
// entity is not added twice. RTERROR for an unknown set or a null entity.
int acedSSAdd(const ads_name ename, const ads_name ss, ads_name result);
// Makes the entities of pickSet the pick-first set of the working database, in their
// order (null or an unknown set: no pick-first set); the set itself stays the caller's.
// The grip set is not kept apart here: gripSet is not read. RTNORM.
int acedSSSetFirst(const ads_name pickSet, const ads_name gripSet);

// The name of the entity of the id (acdbGetObjectId, with the DXF filer, reads it back).
Acad::ErrorStatus acdbGetAdsName(ads_name name, AcDbObjectId id);

class AcDbDatabase;

namespace aced_detail {
// The model-space entities whose drawing in the current view passes within the number
// of pixels of the UCS point, in block-record order (object snaps search them).
std::vector<AcDbObjectId> EntitiesNear(AcDbDatabase& db, const ads_point point, double pixels);
// The entities of an interactive selection (acedSSGet asking for objects), in the
// set's order; empty when none was made.
AcDbObjectIdArray SelectedIds();
}  // namespace aced_detail
