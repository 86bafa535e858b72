// Making a room: the room creation command body, its rectangle and polyline input, and
// the jig that takes the polyline's points one at a time.
//
// The boundary input offered first is the one the user last switched to (rectangle
// after the module is loaded); it is kept while the module stays loaded.
#pragma once

#include <string>

#include "acge/AcGePoint3d.h"
#include "arx/AcDbObjectId.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcEdJig.h"

class AcDbDatabase;
class AcDbEntity;
class MvSpace;

namespace MvAcSpaceFactory {
class SpacePolylineJig;
}  // namespace MvAcSpaceFactory

// The steps of the polyline input until the user closes a valid polygon (true: the
// record then holds it), asks for the rectangle input or ends the input (false).
bool RunSpacePolylineJig(MvAcSpaceFactory::SpacePolylineJig& jig, MvSpace& record);

namespace MvAcSpaceFactory {

// The polyline input: the fixed points and a last, moving point in a working polyline
// that lives only in the jig, shown meanwhile by a trace polyline in model space.
class SpacePolylineJig : public AcEdJig {
 public:
  // Appends an empty trace polyline to model space of the working drawing (none when
  // that fails).
  SpacePolylineJig();
  // Erases the trace polyline.
  ~SpacePolylineJig() override;

  // A point from the last fixed point (or without base point for the first), kept as
  // the current point: kNoChange. Any other answer as it is.
  DragStatus sampler() override;
  // The current point becomes the moving vertex.
  bool update() override;
  // What the drag shows: an entity that draws nothing (the trace shows the points).
  AcDbEntity* entity() const override;

  // Whether the user asked for the rectangle input instead.
  bool RectangleRequested() const { return rectangleRequested; }

 private:
  friend bool ::RunSpacePolylineJig(SpacePolylineJig& jig, MvSpace& record);

  // The jig's entity: it points at the working polyline and draws nothing.
  class Drawable : public AcDbEntity {
   public:
    const AcDbPolyline* polyline = nullptr;  // the jig's working polyline, not owned

   protected:
    bool subWorldDraw(AcGiWorldDraw*) override { return false; }
    void subViewportDraw(AcGiViewportDraw*) override {}
  };

  // The trace shows the fixed vertices (every vertex but the moving one) in reverse.
  void UpdateTrace();

  AcGePoint3d currentPoint;
  std::wstring keywordList;
  AcDbPolyline polyline;
  mutable Drawable drawable;
  AcDbObjectId traceId;
  bool rectangleRequested = false;
};

}  // namespace MvAcSpaceFactory

// The room creation command body: a boundary by rectangle or polyline, at the current
// elevation, made a room on the layer "AeroduxSpace" and selected.
void CreateSpace();
// Two corners of a rectangle: 0 boundary set; 1 end (cancelled, or corners less than 1
// apart); 3 switch to the polyline input.
int GetRectangleBoundary(MvSpace& record);
// A polygon through the jig: 0 boundary set; 1 end; 2 switch to the rectangle input.
int GetPolylineBoundary(MvSpace& record);
// Appends the polyline's vertices (x, y, bulge) to the record's and gives the record the
// polyline's normal; the elevation stays.
void PolylineToSpace(const AcDbPolyline& polyline, MvSpace& record);
// A room of a copy of the record in model space of the working drawing, on the layer
// "AeroduxSpace" (unlocked first), made the pick-first set; "\nInvalid boundary" and
// nothing for a record that is not a valid closed boundary.
void CreateSpaceEntity(const MvSpace& record);
// Appends the entity (in no database yet) to model space of the drawing, where it stays
// open for write; false, with a message, when that fails (the entity is still the
// caller's), false without one for a null drawing.
bool AppendToModelSpace(AcDbDatabase* database, AcDbEntity* entity);
