// One stored shape of an MvGeomDataShapes collection: its "ID" and the XML text of its
// "Shape" element as it was read. A plain value, copied with both texts.
//
// It takes part in the visitor dispatch like the model classes but has no registered
// class: IsA answers null, and neither the registry nor MvObject::Clone can make one.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "object/MvObject.h"

class MvGeomDataShape;
class MvXMLfilerX;

class MvGeomDataShapeHolder : public MvObject {
 public:
  MvGeomDataShapeHolder() = default;
  ~MvGeomDataShapeHolder() override = default;

  void SetProductCodePattern(std::string key, std::string pattern) override;
  PatternMap GetProductCodePatterns() override;
  const std::string* FindProductCodePattern(const std::string& key) const override;
  MvObjectClass* IsA() const override;
  MvObject* Make() override;
  MvVisitor::VisitResult AcceptVisitor(MvVisitor* visitor) const override;

  // Loader, with the current element as the "Shape" element: reads "ID" (a child
  // element of that name is consumed) and takes the element, as it then stands, as the
  // shape text. Nothing writes a holder: other modes exchange nothing. Always true.
  virtual bool Serialize(MvXMLfilerX* filer);

  std::string ID;
  std::string shapeText;

  static PatternMap productCodePatterns;
};

// The holder's shape read with the variable values (a name to value text; of two names
// that differ only in case the first one counts); null when its text holds no element.
std::shared_ptr<MvGeomDataShape> MakeShapeFromHolder(const MvGeomDataShapeHolder& holder,
                                                     const std::map<std::string, std::string>& values);
