// Routines of the start-up that no operation of the module calls and the module does not
// export: a command registration with its local name from the string table, a block
// activator for a block reference, a block made from an entity, the activation of a
// discipline's default system and a resize of a table's products for a set group. Main
// thread only.
#pragma once

#include <string>

#include "arx/AcDbObjectId.h"
#include "arx/AcEdCommandStack.h"

class AcDbDatabase;
class AcDbObject;
class MvObjectClass;
class MvProduct;
class MvProductTable;
class MvProjectSettings;
class MvSituation;

// The string-table resource id that means "the local name as given".
constexpr int kMvNoResource = -1;

// Registers the command in the host's command stack, with no UI context, function code
// -1 and no resource instance. With resource id kMvNoResource the local name is the
// given one; otherwise the text of that id in the module's string table, read into a
// buffer of 64 characters (a longer text is cut, with its terminating null).
Acad::ErrorStatus MvAcAddCommand(const ACHAR* group, const ACHAR* globalName, const ACHAR* localName,
                                 Adesk::Int32 flags, AcRxFunctionPtr function, int resourceId);

// Hands the product to the global product table and makes an activator for it in model
// space that names the block reference and a new anonymous group holding both; the
// activator becomes a persistent reactor of the reference. Answers a clone of the product
// (the caller owns it), or null when no activator was made or no database was given.
MvProduct* MvAcCreateBlockActivator(AcDbDatabase* database, const AcDbObjectId& blockReference, MvProduct* product);

// As MvAcCreateBlockOfCopy: the id of a reference of a new block holding a copy of the
// entity of the handle; null when the handle or its object cannot be found.
AcDbObjectId MvAcMakeBlockFromEntity(AcDbDatabase* database, const std::string& handle, const MvSituation& situation);

// False without settings; true at once when the current system's discipline is of the
// class; otherwise makes the system that the project's default record of such a
// discipline names the active one (true), false without such a record.
bool MvAcActivateDisciplineSystem(MvProjectSettings* settings, MvObjectClass* disciplineClass);

// For each product of the table, in id order: the parameters its joint-size map names
// for joint 0 (one or two), each grown by twice the set group's lining thickness, are
// asked of the workspace's selector for a product of the same class in that set group,
// whose dimension then shrinks by the same amount. A product without an entry for joint 0
// ends the walk. The products made are deleted: nothing keeps them.
void MvAcResizeForSetGroup(const MvProductTable& table, const std::string& setGroupName);

inline bool AcceptAnyObject(AcDbObject* /*object*/) { return true; }
