// Root of every drawing entity: an object with a layer, linetype, colour and
// visibility that lives in a block table record (its owner, blockId()).
#pragma once

#include <string>

#include "arx/AcDbExtents.h"
#include "arx/AcDbGripData.h"
#include "arx/AcDbObject.h"
#include "arx/AcGePoint3dArray.h"

class AcGeMatrix3d;
class AcGeVector3d;

class AcDbEntity : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbEntity)

  AcDbObjectId blockId() const { return ownerId(); }

  // The layer's name ("0" when the entity has none yet).
  std::wstring layer() const;
  AcDbObjectId layerId() const { return layerId_; }
  // By name, looked up in the entity's database or else the working database:
  // eKeyNotFound when there is no such layer (the entity keeps its layer).
  Acad::ErrorStatus setLayer(const ACHAR* newVal, bool doSubents = true, bool allowHiddenLayer = false);
  Acad::ErrorStatus setLayer(AcDbObjectId newVal, bool doSubents = true, bool allowHiddenLayer = false);
  std::wstring linetype() const;
  AcDbObjectId linetypeId() const { return linetypeId_; }
  Acad::ErrorStatus setLinetype(const ACHAR* newVal, bool doSubents = true);
  Acad::ErrorStatus setLinetype(AcDbObjectId newVal, bool doSubents = true);
  // 0 ByBlock, 1 to 255 a colour, 256 ByLayer (the default).
  Adesk::UInt16 colorIndex() const { return colorIndex_; }
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 color, bool doSubents = true);
  AcDb::Visibility visibility() const { return visibility_; }
  Acad::ErrorStatus setVisibility(AcDb::Visibility newVal, bool doSubents = true);
  double linetypeScale() const { return linetypeScale_; }
  Acad::ErrorStatus setLinetypeScale(double newVal, bool doSubents = true);
  // The database's current layer, linetype ByLayer and colour ByLayer.
  void setDatabaseDefaults(AcDbDatabase* database = nullptr);

  // Highlighting is a state of the display only; it is not filed.
  Acad::ErrorStatus highlight();
  Acad::ErrorStatus unhighlight();
  bool isHighlighted() const { return highlighted_; }

  // The box (world coordinates) of every point the entity draws, world and viewport
  // drawing, in any view and at any zoom: the picks draw only the entities whose box
  // reaches the pick. eNotApplicable when the entity cannot tell without drawing (the
  // default): the picks then always draw it. An empty box: the entity draws nothing.
  virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const { return Acad::eNotApplicable; }

  // Prints the entity's listing on the command line.
  void list() const { subList(); }
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) { return subTransformBy(xform); }

  // Grip editing. The points the entity offers as grips, numbered from 0 in order; the
  // snap modes and geometry ids are the entity's to fill or leave empty.
  Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                  AcDbIntArray& geomIds) const {
    return subGetGripPoints(gripPoints, osnapModes, geomIds);
  }
  // The grips as grip data, new and the caller's to delete.
  Acad::ErrorStatus getGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                  const AcGeVector3d& curViewDir, int bitflags) const {
    return subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  }
  // Moves the grips of the numbers by the offset (the entity is open for write).
  Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    return subMoveGripPointsAt(indices, offset);
  }
  // The grip-data form: the application data of the moved grips, in order.
  Acad::ErrorStatus moveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset, int bitflags) {
    return subMoveGripPointsAt(gripAppData, offset, bitflags);
  }
  Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& stretchPoints) const { return subGetStretchPoints(stretchPoints); }
  Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    return subMoveStretchPointsAt(indices, offset);
  }
  // The entity's snap points of the mode near the pick point (world coordinates); the
  // view transformation takes world to eye coordinates, its third row being the view
  // direction.
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const {
    return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
  }
  // The entity broken into simpler entities, new and in no database (the caller owns
  // them), appended to entitySet; eNotApplicable for an entity that does not break up.
  Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const { return subExplode(entitySet); }
  // Asks for the entity's graphics to be drawn again (the regeneration redraws it in any
  // case); the request stays recorded until the entity's next write opening.
  void recordGraphicsModified(bool setModified = true);
  bool isGraphicsModified() const { return graphicsModified_; }
  // Takes layer, linetype, colour, visibility and linetype scale of the entity.
  Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* entity, bool doSubents = true);
  // Given, after dwgInFields, the proxy graphics the entity's record carried in the
  // drawing file (after dxfInFields those of its DXF groups, in the same form). An entity that keeps its record as it was read keeps them too, to draw
  // them again for saving; the host's own entities drop them.
  virtual void keepReadProxyGraphics(std::string graphics) {}

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // The common lines: class, layer, space and handle.
  virtual void subList() const;
  // The common lines under the given type name.
  void listCommon(const std::wstring& type) const;
  virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) { return Acad::eNotApplicable; }
  // The host's grips: none.
  virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                             AcDbIntArray& geomIds) const;
  // One grip data per point of the point form, without application data.
  virtual Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                             const AcGeVector3d& curViewDir, int bitflags) const;
  // Moving any grip or stretch point moves the whole entity by the offset, through
  // transformBy (with no numbers nothing moves).
  virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
  virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                int bitflags);
  // The grip points.
  virtual Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const;
  virtual Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
  // No snap points.
  virtual Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                              const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                              const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                              AcDbIntArray& geomIds) const;
  // The host's own entities do not break up (eNotApplicable). An application's entity
  // that does not override this breaks into what its world drawing for explode draws
  // (AcDbExplodeByDrawing.h).
  virtual Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const;
  bool isOnLockedLayer() const override;
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override;

 private:
  AcDbDatabase* lookupDatabase() const;

  AcDbObjectId layerId_;
  AcDbObjectId linetypeId_;
  Adesk::UInt16 colorIndex_ = 256;
  AcDb::Visibility visibility_ = AcDb::kVisible;
  double linetypeScale_ = 1.0;
  bool highlighted_ = false;
  bool graphicsModified_ = false;
};
