// Interactive selection of one product entity: the user picks a point, the point is
// snapped, and the products whose solid bodies lie under the pick along the line of sight
// decide which product entity comes back. Also the settings prompt of that selection and
// the test selections that nothing registers. Main thread only; every function prompts
// on the host's command line and waits for the answer.
#pragma once

#include "acge/AcGePoint3d.h"
#include "arx/AcDb.h"
#include "arx/AcDbObjectId.h"
#include "arx/AcEdInput.h"
#include "arx/AcResBuf.h"

class AcDbEntity;
class MvAcEntity;
class MvProduct;
class MvProductTable;
class MvSelector;

// How the selection treats a pick, as the settings prompt sets it: 0 "Hide", 1 "Multiple
// objects", 2 "Non planar object" (only 2 changes MvAcSelectEnt). Stored nowhere: every
// load of the module starts with 1.
extern int selectionDialogMode;

// Lets the user point at one product entity. The prompt (null: "\nSelect an entity: ")
// is asked again while the pick answers a keyword and keyword is not "R". The picked
// point (world coordinates) is snapped to "_endp,_cen" into point; the entity is the
// picked product (the product of an activator for a picked block reference, id then the
// activator's) or, when other products lie under the pick or the pick is not planar in
// mode 2, the first candidate found (reopened by its handle, id then its id). Returned
// open in mode (the caller closes it); for write its dead connections are dropped and
// its graphics marked modified. The product's flange type becomes the current one; a
// plenum chamber gives point the snap to "_endp,_near" instead. Null for a cancelled or
// failed pick, a product of a system that is not selectable, or nothing under the pick.
// UCS, ANGBASE, ELEVATION, ORTHOMODE and PICKSTYLE come back on every way out.
MvAcEntity* MvAcSelectEnt(AcDbObjectId& id, AcDb::OpenMode mode, AcGePoint3d& point, const char* prompt,
                          const char* keyword);

// One pick: the host's status, with the object id and the picked point in world
// coordinates on RTNORM; -1, with a message, when the picked entity has no object id.
int MvAcEntSel(const wchar_t* prompt, AcDbObjectId& id, AcGePoint3d& point);

// Adds to the table copies of the products whose bodies (grown by insulation, else boxes
// at their joints) meet the pick cylinder through the point (world coordinates) along
// the view direction: VIEWSIZE / 200 mm across and length (mm) long, among the entities
// that the crossing window of the half-size (mm) around the point selects. Products of
// a handle the table holds and of a system that is not selectable are left out. The
// number added; 0 when the selection fails.
int MvAcCollectProductsUnderPick(const AcGePoint3d& point, MvProductTable* table, double halfSize,
                                 double length);

// The product of the table with the same drawing handle as product, or null.
MvProduct* MvAcFindProductByHandle(const MvProduct* product, MvProductTable* table);

// A pick whose prompt offers the keyword "S" for the settings prompt, which it then runs;
// the host's pick status.
int MvAcEntSelWithSettings(const char* prompt, ads_name entity, ads_point point);
// The settings prompt: the keywords H, M and N set selectionDialogMode to 0, 1 and 2; a
// number is ignored.
void MvAcSelectionDialogSettings();

// Test selections. MvAcSelectAndSetFlange: the selected product's flange type becomes
// the current one; a copy of the product for the caller, null without one. point, when
// given, receives the snapped point.
MvProduct* MvAcSelectAndSetFlange(const char* prompt, AcGePoint3d* point);
// The selected product's joint nearest the snapped point that no connection uses: its
// index into joint and a copy of the product for the caller; null, with a message, when
// every joint is connected. The entity is only read.
MvProduct* MvAcSelectNearestFreeJoint(AcDbObjectId& id, int& joint, const char* prompt, const char* keyword);

// A product predicate that accepts every product (insertion rules pass it where any
// selector will do).
inline bool AcceptAnySelector(MvProduct*, MvSelector*) { return true; }

// The entity picked with "\nSelect an entity: ", open in the mode (the caller closes it);
// null when the pick or the open fails.
AcDbEntity* MvAcPickEntity(AcDb::OpenMode mode);
