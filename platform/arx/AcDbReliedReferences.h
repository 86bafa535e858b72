// The references an object relies on, each with the kind of object it must name (a
// product its definition, say). An object that relies on references implements
// AcDbReferenceRelier; a reader that binds handles as it goes can only check them once
// the whole file is read, and then keeps an object whose reference names nothing, a
// kind it does not take, or the object itself, unread as it was read, with one line
// naming it.
#pragma once

#include <string>
#include <vector>

#include "arx/AcDbObjectId.h"

class AcDbObject;
class AcRxClass;

struct AcDbReliedReference {
  AcDbObjectId id;
  const AcRxClass* kind;  // the object named must be of this class or derived from it
  const ACHAR* what;      // what the reference is to the object: "its definition"
};

class AcDbReferenceRelier {
 public:
  virtual ~AcDbReferenceRelier();
  // Appends the references the object relies on as it stands.
  virtual void reliedReferences(std::vector<AcDbReliedReference>& out) const = 0;
};

// Why the object cannot take the references it relies on: what the first wrong one is
// and what it names instead ("its definition names 2A, a LINE, not a
// DynamicGeometryLeaf", "... names no object of the file, ...", "... names the object
// itself, ..."); empty when every one names an object of its kind, and for an
// object that relies on none. An object of an application's class that is no entity
// relies on its owner being no entity: no entity owns an object in this host.
std::wstring acdbWrongReference(const AcDbObject& obj);
// "2A, a LINE": an object that is read, by its handle and its DXF type (its class for a
// class without one), as lines name objects; "2A, a MV_DG_DICT_LEAF kept unread" for a
// record kept whole or a proxy.
std::wstring acdbObjectNamed(const AcDbObjectId& id);
