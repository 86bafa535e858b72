// An insertion of a block: the block table record it shows, placed by its position,
// scale factors and rotation about its normal. The block transform maps the block's
// own coordinates (relative to the block's origin) into those of the owner.
#pragma once

#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeScale3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcDbEntity.h"
#include "arx/AcResBuf.h"

class AcDbBlockReference : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbBlockReference)

  AcDbBlockReference() = default;
  AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
      : position_(position), block_(blockTableRecord) {}

  AcDbObjectId blockTableRecord() const { return block_; }
  Acad::ErrorStatus setBlockTableRecord(AcDbObjectId blockTableRecord);
  AcGePoint3d position() const { return position_; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  AcGeScale3d scaleFactors() const { return scale_; }
  // eInvalidInput for a zero factor (it would make the transform singular).
  Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
  double rotation() const { return rotation_; }
  Acad::ErrorStatus setRotation(double rotation);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

  // Translation to the position, then rotation about the normal in the plane of the
  // normal's arbitrary axes, then scaling, then the block's origin moved to 0.
  AcGeMatrix3d blockTransform() const;
  // Takes position, normal, rotation and scale factors from a transform of that form
  // (columns at right angles); a singular or skewed transform gives eInvalidInput and
  // changes nothing.
  Acad::ErrorStatus setBlockTransform(const AcGeMatrix3d& xform);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  // The block's entities under each placement.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Copies of the block's entities under each placement.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // The transforms the block is shown under: the block transform alone.
  virtual std::vector<AcGeMatrix3d> placements() const { return {blockTransform()}; }
  // The DXF subclass of the reference's own groups, and the groups a kind of reference
  // adds to them (read: true when taken).
  virtual const ACHAR* dxfSubclassName() const { return L"AcDbBlockReference"; }
  virtual bool readDxfGroup(const resbuf& rb) { return false; }
  virtual void writeDxfGroups(AcDbDxfFiler* filer) const {}

 private:
  std::wstring blockName() const;
  AcGePoint3d blockOrigin() const;

  AcGePoint3d position_;
  AcDbObjectId block_;
  AcGeScale3d scale_{1.0, 1.0, 1.0};
  AcGeVector3d normal_{0, 0, 1};
  double rotation_ = 0.0;
};
