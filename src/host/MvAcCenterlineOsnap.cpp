/*
 * Adds an object snap mode to the host and answers its requests for snap points. rxInit registers
 * the info class, attaches one info object to entities in general and another to product entities,
 * then adds and activates the mode. While snapping, the host goes from the mode's class to the
 * info object of the picked entity, whose getOsnapInfo may add a point, and the glyph marks the
 * snap point on screen. The registered mode doubles as the flag that registration is complete, and
 * rxUninit undoes the steps.
 */
#include "host/MvAcCenterlineOsnap.h"

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbEntity.h"
#include "arx/AcEdSystemVariables.h"
#include "arx/AcGiTextStyle.h"
#include "arx/AcGiViewport.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcGiViewportGeometry.h"
#include "arx/AcRxClass.h"
#include "arx/AcRxDictionary.h"
#include "object/MvAcClassRegistration.h"
#include "host/MvAcEntity.h"
#include "joint/MvJointIterator.h"
#include "product/MvProduct.h"
#include "util/MvGe.h"

namespace {

AcRxClass* gpDesc = nullptr;
// The mode and the protocol-extension objects while registered.
std::unique_ptr<MvAcCenterlineOsnapMode> registeredMode;
// The host's classes get only raw pointers to these two objects, so they must live until delX has
// detached them.
std::unique_ptr<MvAcCenterlineOsnapInfo> entityInfo;
std::unique_ptr<MvAcEntityCenterlineOsnapInfo> productInfo;

// Converts a point, or with displacement a vector that ignores the systems' origins, between two
// of the host's coordinate systems. The input is copied before the result is written, so both may
// be the same variable; on failure the result is left as it was.
bool Trans(const AcGePoint3d& point, int from, int to, bool displacement, AcGePoint3d& result) {
  resbuf rbFrom{};
  resbuf rbTo{};
  rbFrom.restype = RTSHORT;
  rbFrom.resval.rint = static_cast<short>(from);
  rbTo.restype = RTSHORT;
  rbTo.resval.rint = static_cast<short>(to);
  const ads_point in = {point.x, point.y, point.z};
  ads_point out;
  if (acedTrans(in, &rbFrom, &rbTo, displacement ? 1 : 0, out) != RTNORM) return false;
  result.set(out[0], out[1], out[2]);
  return true;
}

// Coordinate system codes as acedTrans takes them.
constexpr int kWorld = 0;
constexpr int kDisplay = 2;

}  // namespace

Acad::ErrorStatus MvAcCenterlineGlyph::setLocation(const AcGePoint3d& dcsPoint) {
  location_ = dcsPoint;
  return Acad::eOk;
}

void MvAcCenterlineGlyph::subViewportDraw(AcGiViewportDraw* draw) {
  AcGePoint2d pixels;
  draw->viewport().getNumPixelsInUnitSquare(location_, pixels);
  // The glyph size is in pixels and pixels.y is the number of pixels per drawing unit, so 10
  // pixels at 2 pixels per unit give a text height of 5. The letter thus keeps its screen size at
  // any zoom.
  const double size = acdbCustomOsnapManager()->osnapGlyphSize() / pixels.y;
  const AcGiTextStyle style;
  const AcGePoint2d extents = style.extents(L"C", false, 1, false);
  AcGePoint3d xAxis(1, 0, 0);
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  if (Trans(xAxis, kDisplay, kWorld, true, xAxis)) direction = xAxis.asVector();
  // The shift to the left and down is made in display coordinates, where x and y run along the
  // screen; only the shifted corner is converted to world coordinates for drawing. If that fails,
  // the unshifted location is used.
  const AcGePoint3d corner(location_.x - extents.x / 4.0, location_.y - extents.y / 4.0, location_.z);
  AcGePoint3d position;
  if (!Trans(corner, kDisplay, kWorld, false, position)) position = location_;
  AcGePoint3d camera;
  AcGePoint3d target;
  draw->viewport().getCameraLocation(camera);
  draw->viewport().getCameraTarget(target);
  // Points from the target towards the camera, so the letter faces the viewer.
  const AcGeVector3d normal = (camera - target).normal();
  draw->geometry().text(position, normal, direction, size, 1.0, 0.0, L"C");
}

const AcRxClass* MvAcCenterlineOsnapMode::entityOsnapClass() const { return MvAcCenterlineOsnapInfo::desc(); }

AcRxClass* MvAcCenterlineOsnapInfo::desc() {
  // A failed lookup leaves the pointer null, so the next call searches again.
  if (gpDesc == nullptr) gpDesc = AcRxClass::cast(acrxClassDictionary->at(kClassName));
  return gpDesc;
}

AcRxClass* MvAcCenterlineOsnapInfo::rxInit() {
  if (registeredMode != nullptr) return gpDesc;
  AcDbCustomOsnapInfo::desc();  // the parent, registered on first use
  static const MvAcClassInfo info(kClassName, L"AcDbCustomOsnapInfo", L"", nullptr);
  if (MvAcRegisterClass(gpDesc, info) == nullptr) return nullptr;
  // The new class has to be linked into the runtime class tree before extensions are attached
  // under it.
  acrxBuildClassHierarchy();
  entityInfo = std::make_unique<MvAcCenterlineOsnapInfo>();
  productInfo = std::make_unique<MvAcEntityCenterlineOsnapInfo>();
  AcDbEntity::desc()->addX(gpDesc, entityInfo.get());
  // The extension of the more derived class is found before the one on AcDbEntity, so product
  // entities answer with their own object. Without the product entity class only the general one
  // is attached.
  if (MvAcEntity::desc() != nullptr) MvAcEntity::desc()->addX(gpDesc, productInfo.get());
  registeredMode = std::make_unique<MvAcCenterlineOsnapMode>();
  acdbCustomOsnapManager()->addCustomOsnapMode(registeredMode.get());
  acdbCustomOsnapManager()->activateOsnapMode(registeredMode->globalModeString());
  return gpDesc;
}

void MvAcCenterlineOsnapInfo::rxUninit() {
  if (registeredMode == nullptr) return;
  // The mode goes first, so the host stops asking for snap information before the extensions are
  // detached, their objects deleted and finally their class removed.
  acdbCustomOsnapManager()->removeCustomOsnapMode(registeredMode.get());
  AcDbEntity::desc()->delX(gpDesc);
  if (MvAcEntity::desc() != nullptr) MvAcEntity::desc()->delX(gpDesc);
  registeredMode.reset();
  entityInfo.reset();
  productInfo.reset();
  MvAcDeleteClass(gpDesc);
}

Acad::ErrorStatus MvAcCenterlineOsnapInfo::getOsnapInfo(AcDbEntity*, Adesk::GsMarker, const AcGePoint3d&,
                                                        const AcGePoint3d&, const AcGeMatrix3d&,
                                                        AcArray<AcGePoint3d>&, AcArray<int>&,
                                                        AcArray<AcGeCurve3d*>&, AcArray<int>&) {
  return Acad::eOk;
}

Acad::ErrorStatus MvAcEntityCenterlineOsnapInfo::getOsnapInfo(AcDbEntity* pickedObject, Adesk::GsMarker,
                                                              const AcGePoint3d& pickPoint, const AcGePoint3d&,
                                                              const AcGeMatrix3d&, AcArray<AcGePoint3d>& snapPoints,
                                                              AcArray<int>&, AcArray<AcGeCurve3d*>&,
                                                              AcArray<int>&) {
  auto* entity = MvAcEntity::cast(pickedObject);
  MvProduct* product = entity != nullptr ? entity->GetProduct() : nullptr;
  if (product == nullptr) return Acad::eOk;
  const AcGePoint3d centre = product->GetCenter();
  bool found = false;
  AcGePoint3d nearest;
  for (MvJointIterator it(&product->joints, false); !it.Done(); it++) {
    if (it.Joint() == nullptr) continue;
    const AcGePoint3d point = MvGe::ClosestPoint(centre, entity->TransformJoint(it.Joint()), pickPoint);
    // The strict comparison keeps the earlier of two equal points: with distances 5, 3 and 3 the
    // second joint's point stays.
    if (!found || point.distanceTo(pickPoint) < nearest.distanceTo(pickPoint)) nearest = point;
    found = true;
  }
  // At most one point is added; a product without joints adds none and still reports success.
  if (found) snapPoints.append(nearest);
  return Acad::eOk;
}
