// The layouts a DXF file holds for other programs. They expect a layout object for model
// space ("Model") and for the first paper space in every file, and make their own, with
// their own plot settings, for a file without them (ezdxf turns the model's plot a
// quarter). So DXFOUT writes, for each of the two spaces that no layout of the drawing
// shows, a layout of plot rotation 0 as a new layout of this host has, in the layout
// dictionary (made too when the drawing has none); the drawing itself gains nothing.
#pragma once

#include <string>
#include <vector>

#include "arx/AcDbHandle.h"
#include "arx/AcDbObjectId.h"

class AcDbDatabase;
class AcDbDxfTextWriter;
class AcDbObject;

class AcDbDxfMissingLayouts {
 public:
  // What the drawing lacks; the objects written for it take handles from nextHandle on,
  // which they move on.
  AcDbDxfMissingLayouts(const AcDbDatabase& db, Adesk::UInt64& nextHandle);

  // After the object's groups were written into text from the offset on: the dictionary
  // that is to hold the layouts (or the new layout dictionary) gains their entries.
  void addEntries(const AcDbObject* obj, std::string& text, size_t from) const;
  // The layouts, and the layout dictionary when it is new, as objects of the file.
  void writeObjects(AcDbDxfTextWriter& out) const;

 private:
  struct Layout {
    std::wstring name;
    int tabOrder;
    AcDbHandle handle;
    AcDbObjectId block;
  };
  AcDbObjectId namedObjects_;
  AcDbObjectId dictionary_;   // the drawing's layout dictionary, null when it has none
  AcDbHandle newDictionary_;  // the one written in its place then
  std::vector<Layout> layouts_;
};
