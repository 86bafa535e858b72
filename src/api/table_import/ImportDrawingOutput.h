// What the import does to the drawing beside writing its table: the import layer, the
// blocks that show special products, the recalled entities handed to model space and
// the erasing of the source entities. Nothing is reported: a host call that fails skips
// the rest of its one operation.
#pragma once

#include <list>
#include <string>

class AcDbDatabase;
class AcDbEntity;
class MvImportRecord;
class MvProduct;
class MvSituation;
class MvTableImport;

// Makes the layer of the name (code page 1252) exist, thawed, on, not frozen in new
// viewports, unlocked and current. A new layer gets colour 1 and the linetype
// "CONTINUOUS"; an existing one, even erased (it is unerased), keeps its colour and
// linetype.
void SetImportLayer(AcDbDatabase* database, const std::string& name);
// The block of a special product, made of its record's source entity (the record's
// name is its handle) exploded, else cloned, and named by a new braced GUID; none when
// no GUID can be made or the source gives nothing.
void MakeSpecialBlock(AcDbDatabase* database, MvImportRecord& record, MvProduct* product);
// The same under the block name; none for an empty name.
void MakeSpecialBlock(AcDbDatabase* database, MvImportRecord& record, MvProduct* product, const std::string& name);
// Appends a clone of the entity of the handle to the list, which then owns it; false
// when there is no such entity or it cannot be opened. The situation is not used.
bool CloneSourceEntity(AcDbDatabase* database, const std::string& handle, const MvSituation& situation,
                       std::list<AcDbEntity*>& entities);
// Hands the recalled entities of the records, with their text objects, over to model
// space; the number of recalled entities.
int HandOverRecalledEntities(MvTableImport& import, AcDbDatabase* database);
// Erases the source entity of every converted record; handles that name nothing, or
// entities that cannot be opened, are skipped.
void EraseSourceEntities(MvTableImport& import, AcDbDatabase* database);
