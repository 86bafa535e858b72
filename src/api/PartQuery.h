// The part-field paths: a small path language through which the suite's other modules
// read one value of the product behind a drawing entity ("/Part/Flow",
// "Count(/Part/Connection)", "/Part/Joint[0]/Shape", ...). Words of the language compare
// without regard to case (A to Z only). Values are the product's own, in root units and
// world coordinates; measures whose name begins with "ang" are given in degrees.
//
// A query object is made for one request (or a few about one product) and answers
// numbers, texts or points and vectors by path.
#pragma once

#include <set>
#include <string>

#include "acge/AcGePoint3d.h"

class AcDbDatabase;
class MvProduct;

class PartQuery {
 public:
  // A null database means the host's working database at construction.
  explicit PartQuery(AcDbDatabase* database = nullptr);

  // A copy of the product of the entity the handle text names in the query's database,
  // owned by the caller; null when the handle does not resolve, the object is erased or
  // no product entity, or the entity holds no product.
  MvProduct* GetPart(const std::string& handle) const;

  // Each answers false for a null product, a path its family does not know or one that
  // names nothing of the product (an index out of range); the out-arguments are written
  // only on true.
  bool QueryPartDouble(MvProduct* product, const std::string& path, double& value);
  bool QueryPartString(MvProduct* product, const std::string& path, std::string& text);
  bool QueryPartVector(MvProduct* product, const std::string& path, double& x, double& y, double& z);

  // Equality without regard to case, folding A to Z only.
  static bool PathEquals(const std::string& a, const std::string& b);
  // Every position answer passes through here; the drawing's coordinates are given as
  // they are.
  static AcGePoint3d ToOutputPoint(const AcGePoint3d& point) { return point; }

  // "/Part/Meassure[name]": the measure of exactly that name; false when the path is no
  // such path or the product has no such measure.
  static bool QueryMeasureByName(MvProduct* product, const std::string& path, double& value);
  // Whether path is prefix "[" index "]" rest, with an index text and a rest of at least
  // one character each; the index is read as a decimal integer (leading blanks and a
  // sign allowed, no number giving 0) that saturates at the bounds of int.
  static bool ParseIndexedPath(const std::string& prefix, const std::string& path, int& index, std::string& rest);
  static bool ParseConnectionPath(const std::string& path, int& index, std::string& rest);
  static bool ParseControlPointPath(const std::string& path, int& index, std::string& rest);
  static bool ParseCurvePointPath(const std::string& path, int& index, std::string& rest);
  static bool ParseJointPath(const std::string& path, int& index, std::string& rest);
  static bool ParseMeasureByIndexPath(const std::string& path, int& index, std::string& rest);
  static bool ParseTextItemPath(const std::string& path, int& index, std::string& rest);

  // The handle texts of the product's text objects in ascending byte order. They are
  // collected once per product and query object.
  void CollectTextItemHandles(MvProduct* product, std::set<std::string>& handles);
  // The handle text of the block (which 0) or block group (which 1) that the product's
  // entity activates; false when the entity is no activator or the id is null.
  bool GetActivatedObjectHandle(MvProduct* product, std::string& text, int which) const;

 private:
  std::set<std::string> textItemHandles;
  std::string cachedProductHandle;  // the product whose text items textItemHandles holds
  AcDbDatabase* database;           // the host's; not owned
};

// A developer's check of the queries on a picked product; the answers are discarded.
void SamplePartQueries();
