// What the product core asks of the drawing that holds the product entities: the object
// of a handle text and a copy of the product of an entity. The host implements it
// (MvAcProductDrawing) and the module installs the one instance with its load-time
// objects; without one a product finds no partner in a drawing.
#pragma once

#include <string>

class AcDbDatabase;
class AcDbObjectId;
class MvProduct;

class MvProductDrawing {
 public:
  virtual ~MvProductDrawing() = default;

  // The id of the object of a handle text in the database; false for no database, an
  // empty text or a handle the database does not hold.
  virtual bool ObjectIdOfHandle(AcDbDatabase* database, const std::string& handle, AcDbObjectId& id) const = 0;
  // A clone of the product of the entity of the id, owned by the caller; null for an
  // object that is no product entity or holds no product.
  virtual MvProduct* CopyEntityProduct(const AcDbObjectId& id) const = 0;

  // The installed drawing (not owned: it lives as long as the module), or null.
  static const MvProductDrawing* installed;
};
