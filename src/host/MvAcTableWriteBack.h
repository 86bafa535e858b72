// Temporary product tables and the drawing: editing operations copy the products they
// need out of the drawing into a table of their own (CopyEntityProduct, the fill and
// collect functions), change it, and write the whole table back (UpdateEntitiesFromTable).
// A table product is tied to its entity by its handle text only: a null handle marks a
// new product, the deleted mark a product to be erased. Main thread only.
#pragma once

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcDbObjectId.h"

class AcDbDatabase;
class MvProduct;
class MvProductTable;

// Writes the table into the database: a new entity for each new product not marked
// deleted (the product takes its handle), the product of each found entity brought in
// line (data copied into a product of the same class, else a clone of another class
// takes its place under its id and becomes the current product), marked products'
// entities erased, others unerased; the block reference of an activator follows its
// product's placement. With highlight, every entity of a handle is highlighted after.
// ids, when given, receives in table order each new entity's id and each found
// handle's id. The caller keeps the table.
void UpdateEntitiesFromTable(MvProductTable* table, AcDbDatabase* database, bool highlight,
                             AcDbObjectIdArray* ids = nullptr);

// A clone of the product of the entity of the id, owned by the caller; null for an
// object that is no product entity or holds no product.
MvProduct* CopyEntityProduct(const AcDbObjectId& id);

// Adds copies of the products of model space (erased entities skipped), binds their
// connections' ids in the table and drops their unconnected soft joints. False only for
// no database; true also when model space cannot be opened.
bool MvAcFillTableFromModelSpace(MvProductTable* table);
bool MvAcFillTableFromDatabase(MvProductTable* table, AcDbDatabase* database);

// Adds to the table copies of the products connected to start (which the table then
// owns), or to every product of the table when start is null, found through the
// connections' handles in the working database. Each handle is taken once; recursive
// follows the copies' connections further; an air handler's connections are followed
// only with throughAirHandlers. With a start product whose handle the table holds
// already, the table's products of that handle are removed and deleted (the table owns
// them), never start itself.
void MvAcCollectConnectedProducts(MvProductTable* table, MvProduct* start, bool recursive, bool throughAirHandlers);
// As above from start through its joint. With a non-empty table the visited handles
// hold more than start's, so every connection but the one at joint is followed.
void MvAcCollectConnectedProductsFromJoint(MvProductTable* table, MvProduct* start, bool recursive,
                                           bool throughAirHandlers, int joint);

// World coordinates into the current UCS; the vector is the difference of its
// transformed tip and origin, normalised.
AcGePoint3d MvAcWcsToUcsPoint(const AcGePoint3d& point);
AcGeVector3d MvAcWcsToUcsVector(const AcGeVector3d& vector);
