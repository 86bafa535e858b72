// The bridge between the host's drawing objects and the product model, as a class of
// statics used from the host's main thread only.
//
// Every product of every open drawing is owned by the one product table productTable;
// a product entity holds nothing but the id of its product there. The class adds and
// deletes products, keeps one current product (the last one found by SeekProduct),
// reads and writes the product record inside an entity's DWG and DXF data, and answers
// geometric questions about the current product.
//
// The product record: DWG, the product's class name as a text and then its fields
// through MvAcDwgFiler; DXF, group 1 with the class name and then its fields through
// MvAcDxfFiler. A record that cannot be read is refused as a whole (eMakeMeProxy, 301):
// nothing half-read enters the table, and the caller keeps the record as it stands.
#pragma once

#include <string>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "arx/AcDbHandle.h"
#include "arx/AcDbObjectId.h"
#include "arx/Acad.h"
#include "product/MvProductId.h"
#include "product/MvProductTable.h"
#include "util/MvSituation.h"

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbEntity;
class MvProduct;

class MvAcProductInterface {
 public:
  // Status of a product record that cannot be read.
  static constexpr Acad::ErrorStatus kRecordRefused = Acad::eMakeMeProxy;
  // Why a record was refused: what the entity that keeps it unread says.
  enum class Refusal {
    kUnknownClass,  // of a class this build does not hold
    kNewerVersion,  // written by a newer version of the record
    kForeignText,   // a text the ANSI code page cannot hold
    kDamaged,       // anything else: the record does not read as its class writes it
  };
  // The reason of the last read that gave kRecordRefused.
  static Refusal lastRefusal;

  // Owns every product of every open drawing; ids from 1. A load-time object: it exists
  // from the module's load until it leaves the process, and products still in it then
  // are deleted with it.
  static MvProductTable productTable;
  // The current product (not owned) and its id. A failed seek leaves currentId.
  static MvProduct* pCurrentProduct;
  static MvProductId currentId;

  // The table takes the product and gives it the next id, which is answered.
  static MvProductId AddProduct(MvProduct* product);
  // Clears the current product (currentId stays), then deletes the product of the id.
  static bool DeleteProduct(MvProductId id);
  // Makes the product of the id current; false, and no current product, without one.
  static bool SeekProduct(MvProductId& id);
  // The product of replacement takes the place of the product of id, which is deleted,
  // so that connections naming id stay bound; replacement's own id is given up. Clears
  // the current product. False, nothing changed, unless both ids hold products.
  static bool ReplaceProduct(MvProductId id, MvProductId replacement);
  // SeekProduct, answering the product found (not owned) or null.
  static MvProduct* GetProduct(MvProductId& id);
  static MvProduct* GetProduct() { return pCurrentProduct; }

  // Reads a product record, adds the product to the table and sets id. A record without
  // class name, of a class the registry does not hold, or whose reading fails, gives
  // kRecordRefused with nothing added and id left as it was.
  static Acad::ErrorStatus DwgInFields(AcDbDwgFiler* filer, MvProductId& id);
  // Writes the current product's record; nothing without a current product. Gives the
  // filer's status (kRecordRefused when the product holds what no reader accepts).
  static Acad::ErrorStatus DwgOutFields(AcDbDwgFiler* filer);
  // As DwgInFields: a first group other than 1 gives the filer's error 50.
  static Acad::ErrorStatus DxfInFields(AcDbDxfFiler* filer, MvProductId& id);
  static Acad::ErrorStatus DxfOutFields(AcDbDxfFiler* filer);
  // Reals of group 1040 while fewer than count were read (see MvAcDxfFiler).
  static Acad::ErrorStatus ReadDxfMultipleReal(AcDbDxfFiler* filer, double count, std::vector<double>& values);

  // Geometry of the current product; neutral values without one. The two setters drop
  // its body key (MvProduct::bodyKey).
  static AcGePoint3d StartPoint();
  static AcGePoint3d EndPoint();
  static double GetLength();
  static void SetLength(double length);
  static AcGePoint3d GetCenter();
  static MvSituation GetSituation();
  static bool IsStretchable();
  // Lays a stretchable current product centred between the points, keeping its roll.
  static void Stretch(const AcGePoint3d& from, const AcGePoint3d& to);
  // Transforms the entity by the frame of the situation: origin, X along its second
  // axis, Z along its first axis.
  static void SetCoordSystem(AcDbEntity* entity, const MvSituation& situation);

  // The host's hexadecimal text of the handle.
  static std::string HandleToString(const AcDbHandle& handle);
  // The id of the object of a handle text in the database, making none for an unknown
  // handle; false for no database, an empty text or a handle the database does not hold.
  static bool ObjectIdOfHandle(AcDbDatabase* database, const std::string& handle, AcDbObjectId& id);

 private:
  // The record's product after its class name was read: read, joints rebuilt, legacy
  // class converted. Null, with the product deleted, when the reading failed.
  template <class Adapter, class HostFiler>
  static MvProduct* ReadProduct(MvProduct* product, HostFiler* filer);
};
