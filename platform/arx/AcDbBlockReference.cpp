/*
 * Places a block in a drawing by the block's id, a position, three scale factors, a rotation and a
 * normal. blockTransform joins these into one matrix and setBlockTransform splits a matrix back
 * into them; transforming the reference does the first, multiplies, and does the second. Drawing
 * and exploding both repeat the block's contents once per matrix from placements(). DWG stores the
 * block by id, DXF by name, so reading DXF needs a database whose block table already holds that
 * name.
 */
#include "arx/AcDbBlockReference.h"

#include <cmath>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"

namespace {

AcRxObject* NewBlockReference() { return new AcDbBlockReference; }

constexpr double kDegrees = 180.0 / M_PI;

// Negative factors pass, as they only mirror the block; a zero would flatten it and leave a matrix
// that cannot be inverted.
bool ValidScale(const AcGeScale3d& s) { return s.sx != 0.0 && s.sy != 0.0 && s.sz != 0.0; }

// The in-plane axes of a normal by the arbitrary-axis rule.
void PlaneAxes(const AcGeVector3d& normal, AcGeVector3d& x, AcGeVector3d& y) {
  // With a unit normal, x, y and the normal form a right-handed set of unit axes. Rotation is
  // measured from this x.
  x = normal.perpVector().normal();
  y = normal.crossProduct(x);
}

}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbBlockReference, AcDbEntity, L"INSERT", NewBlockReference)

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId blockTableRecord) {
  assertWriteEnabled();
  block_ = blockTableRecord;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  position_ = position;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
  // Checked before assertWriteEnabled, so a refused scale leaves the object untouched.
  if (!ValidScale(scale)) return Acad::eInvalidInput;
  assertWriteEnabled();
  scale_ = scale;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockReference::setRotation(double rotation) {
  assertWriteEnabled();
  rotation_ = rotation;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  normal_ = normal.normal();
  return Acad::eOk;
}

// The last argument opens an erased record too, so the placement stays the same after the block is
// erased. A block that cannot be opened counts as having its origin at 0.
AcGePoint3d AcDbBlockReference::blockOrigin() const {
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, block_, AcDb::kForRead, true) != Acad::eOk) return AcGePoint3d::kOrigin;
  const AcGePoint3d origin = record->origin();
  record->close();
  return origin;
}

std::wstring AcDbBlockReference::blockName() const {
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, block_, AcDb::kForRead, true) != Acad::eOk) return {};
  std::wstring name = record->getName();
  record->close();
  return name;
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
  AcGeVector3d ex, ey;
  PlaneAxes(normal_, ex, ey);
  const double c = std::cos(rotation_), s = std::sin(rotation_);
  // The plane's axes turned by the rotation, each then stretched by its own factor; these become
  // the columns of the matrix.
  const AcGeVector3d x = (ex * c + ey * s) * scale_.sx;
  const AcGeVector3d y = (ey * c - ex * s) * scale_.sy;
  const AcGeVector3d z = normal_.normal() * scale_.sz;
  const AcGePoint3d o = blockOrigin();
  // Chosen so that the block's origin, not its 0 point, lands on position_. With origin (1,0,0),
  // scale 2, no rotation and position (10,0,0) this gives (8,0,0), and the block's point (1,0,0)
  // goes to 8 + 2 = 10.
  const AcGePoint3d origin = position_ - (x * o.x + y * o.y + z * o.z);
  AcGeMatrix3d m;
  m.setCoordSystem(origin, x, y, z);
  return m;
}

// Splits the matrix into normal, scale, rotation and position. Every refusal comes before
// assertWriteEnabled, so a matrix that cannot be held changes nothing.
Acad::ErrorStatus AcDbBlockReference::setBlockTransform(const AcGeMatrix3d& xform) {
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  xform.getCoordSystem(origin, x, y, z);
  // Lengths are positive, so a mirror shows up in the normal and in the sign of sz instead. An x
  // factor of -1 with normal (0,0,1) comes back as sx 1, normal (0,0,-1) and sz -1: the same
  // placement in other numbers.
  const double sx = x.length(), sy = y.length();
  const AcGeVector3d normal = x.crossProduct(y).normal();
  if (sx == 0.0 || sy == 0.0 || normal.isZeroLength()) return Acad::eInvalidInput;
  const double sz = z.dotProduct(normal);
  // Only a rotation with scaling along its own axes can be held.
  const double skew = 1e-9 * (sx * sy + sx * std::fabs(sz) + sy * std::fabs(sz));
  // The tolerances grow with the axes, so large and small scales are judged alike: x and y must be
  // perpendicular and z must lie along the normal. Factors 2, 3 and 1 allow a dot product of x and
  // y up to 1.1e-8.
  if (sz == 0.0 || std::fabs(x.dotProduct(y)) > skew || (z - normal * sz).length() > 1e-9 * std::fabs(sz)) {
    return Acad::eInvalidInput;
  }
  AcGeVector3d ex, ey;
  PlaneAxes(normal, ex, ey);
  assertWriteEnabled();
  normal_ = normal;
  scale_ = AcGeScale3d(sx, sy, sz);
  // The angle is taken about the new normal from the same x axis that blockTransform starts from,
  // so the two methods undo each other.
  rotation_ = ex.angleTo(x, normal);
  // The position is where the block's origin lands.
  position_ = xform * blockOrigin();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& xform) {
  // The present placement applies first, then xform. Stretching x by 2 on a reference turned 45
  // degrees makes the axes (1.41, 0.71) and (-1.41, 0.71), no longer perpendicular, so it is
  // refused with eInvalidInput.
  return setBlockTransform(xform * blockTransform());
}

void AcDbBlockReference::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"  Block Name: \"%ls\"\n", blockName().c_str());
  acutPrintf(L"  at point, X=%g  Y=%g  Z=%g\n", position_.x, position_.y, position_.z);
  acutPrintf(L"  X scale factor %g  Y scale factor %g  Z scale factor %g\n", scale_.sx, scale_.sy, scale_.sz);
  acutPrintf(L"  rotation angle %g\n", rotation_);
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  // The locals keep the reference's own fields unchanged until all values are read and the scale
  // is accepted. The order must match dwgOutFields.
  AcDbHardPointerId block;
  AcGePoint3d position;
  AcGeVector3d normal;
  double sx = 1, sy = 1, sz = 1, rotation = 0;
  filer->readHardPointerId(&block);
  filer->readPoint3d(&position);
  filer->readDouble(&sx);
  filer->readDouble(&sy);
  filer->readDouble(&sz);
  filer->readDouble(&rotation);
  filer->readVector3d(&normal);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!ValidScale(AcGeScale3d(sx, sy, sz))) {
    // Set on the filer as well, so that code checking the filer's status sees the failure too.
    filer->setFilerStatus(Acad::eInvalidInput);
    return Acad::eInvalidInput;
  }
  block_ = block;
  position_ = position;
  scale_ = AcGeScale3d(sx, sy, sz);
  rotation_ = rotation;
  normal_ = normal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeHardPointerId(block_);
  filer->writePoint3d(position_);
  filer->writeDouble(scale_.sx);
  filer->writeDouble(scale_.sy);
  filer->writeDouble(scale_.sz);
  filer->writeDouble(rotation_);
  filer->writeVector3d(normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, dxfSubclassName());
  filer->writeString(2, blockName());
  filer->writePoint3d(10, position_);
  // Factors of 1 are left out; dxfInFields starts from 1 for each, so they read back the same.
  if (scale_.sx != 1.0) filer->writeDouble(41, scale_.sx);
  if (scale_.sy != 1.0) filer->writeDouble(42, scale_.sy);
  if (scale_.sz != 1.0) filer->writeDouble(43, scale_.sz);
  // DXF holds the angle in degrees.
  if (rotation_ != 0.0) filer->writeDouble(50, rotation_ * kDegrees);
  writeDxfGroups(filer);
  filer->writeVector3d(AcDb::kDxfNormalX, normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(dxfSubclassName())) return filer->filerStatus();
  std::wstring name;
  // Gathered apart from scale_ because the three factors arrive as separate groups and can be
  // checked only once all are in.
  AcGeScale3d scale(1.0, 1.0, 1.0);
  const Acad::ErrorStatus es = acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    const double* p = rb.resval.rpoint;
    switch (rb.restype) {
      case 2: name = acdb_detail::Text(rb); return true;
      case 10: position_.set(p[0], p[1], p[2]); return true;
      case 41: scale.sx = rb.resval.rreal; return true;
      case 42: scale.sy = rb.resval.rreal; return true;
      case 43: scale.sz = rb.resval.rreal; return true;
      case 50: rotation_ = rb.resval.rreal / kDegrees; return true;
      case 210: normal_.set(p[0], p[1], p[2]); return true;
      default: return readDxfGroup(rb);
    }
  });
  if (es != Acad::eOk) return es;
  if (!ValidScale(scale)) return filer->setError(Acad::eInvalidDxfCode, L"\nError: a block reference scaled by 0");
  scale_ = scale;
  // The block by name: its record was read with the tables, before any entity.
  AcDbBlockTable* blocks = nullptr;
  // Stays null without a database or a block table, and the test below also catches a name that is
  // not found, so getAt's status need not be looked at.
  AcDbObjectId id;
  if (filer->database() != nullptr && filer->database()->getSymbolTable(blocks, AcDb::kForRead) == Acad::eOk) {
    blocks->getAt(name.c_str(), id);
    blocks->close();
  }
  if (id.isNull()) return filer->setError(Acad::eInvalidDxfCode, L"\nError: no block \"%ls\"", name.c_str());
  block_ = id;
  return Acad::eOk;
}

bool AcDbBlockReference::subWorldDraw(AcGiWorldDraw* mode) {
  AcDbBlockTableRecord* record = nullptr;
  // Unlike blockOrigin, this does not ask for erased records: a block that cannot be opened draws
  // nothing, and the drawing still counts as done.
  if (acdbOpenObject(record, block_, AcDb::kForRead) != Acad::eOk) return true;
  // Closes the record on leaving the function, also when a regen abort ends the loop early.
  struct Close {
    AcDbBlockTableRecord* r;
    ~Close() { r->close(); }
  } close{record};
  // The record draws itself moved so that its origin is at 0; the block transform
  // already moves the origin, so that shift is undone here.
  AcGiWorldGeometry& geometry = mode->geometry();
  const AcGeMatrix3d shift = AcGeMatrix3d::translation(record->origin() - AcGePoint3d::kOrigin);
  for (const AcGeMatrix3d& placement : placements()) {
    // Tested before the push, so stopping here leaves no model transform on the stack.
    if (mode->regenAbort()) break;
    geometry.pushModelTransform(placement * shift);
    geometry.draw(record);
    geometry.popModelTransform();
  }
  return true;
}

// Clones the block's entities once per placement and moves each clone into place. It goes one
// level deep: a reference nested in the block comes out as a reference. The clones are handed over
// through entitySet only if all succeed; otherwise they are deleted and entitySet is left as it
// was.
Acad::ErrorStatus AcDbBlockReference::subExplode(AcDbVoidPtrArray& entitySet) const {
  AcDbBlockTableRecord* record = nullptr;
  if (Acad::ErrorStatus es = acdbOpenObject(record, block_, AcDb::kForRead); es != Acad::eOk) return es;
  AcDbVoidPtrArray parts;
  Acad::ErrorStatus es = Acad::eOk;
  for (const AcGeMatrix3d& xform : placements()) {
    for (const AcDbObjectId& id : record->entityIds()) {
      AcDbEntity* entity = nullptr;
      if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;  // erased
      auto* copy = AcDbEntity::cast(entity->clone());
      entity->close();
      if (copy == nullptr || (es = copy->transformBy(xform)) != Acad::eOk) {
        // A missing copy has set no error of its own, and without one the loops would go on as if
        // it had succeeded.
        if (es == Acad::eOk) es = Acad::eNotApplicable;
        delete copy;
        break;
      }
      parts.append(copy);
    }
    // The break above leaves only the inner loop; this one ends the placements as well.
    if (es != Acad::eOk) break;
  }
  record->close();
  if (es != Acad::eOk) {
    // Cast back to the type they were stored as, because deleting a void pointer would run no
    // destructor.
    for (void* part : parts) delete static_cast<AcDbEntity*>(part);
    return es;
  }
  for (void* part : parts) entitySet.append(part);
  return Acad::eOk;
}
