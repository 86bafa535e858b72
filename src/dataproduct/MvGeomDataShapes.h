// A collection of shapes kept as unparsed XML texts under their IDs; a shape is read
// from its text with the parameter values of one product (MakeShapeFromHolder).
#pragma once

#include <string>
#include <vector>

#include "dataproduct/MvGeomDataShapeHolder.h"
#include "object/MvClassFamily.h"

class MvXMLfilerX;

class MvGeomDataShapes : public MvObject {
  MV_DECLARE_CLASS(MvGeomDataShapes)

  MvGeomDataShapes() = default;
  ~MvGeomDataShapes() override = default;

  // Loader: one holder per "Shape" child element of the current element, each consumed,
  // appended in document order. Nothing in the system writes a collection: other modes
  // exchange nothing. Always true.
  virtual bool Serialize(MvXMLfilerX* filer);

  // The first holder whose "ID" equals id exactly; null when there is none. The holder
  // stays the collection's.
  const MvGeomDataShapeHolder* FindShape(const std::string& id) const;

  std::vector<MvGeomDataShapeHolder> holders;
};
