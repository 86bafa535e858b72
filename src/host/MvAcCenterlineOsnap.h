// The object snap mode "centerLIne", which snaps to the centre line of a duct: the point
// of the segments from a product's centre to its joints nearest the pick point. The
// mode's glyph writes the letter "C" at the snap point. The module's start-up registers
// neither the mode nor its info class: MvAcCenterlineOsnapInfo::rxInit does, and
// rxUninit takes them back (the unload calls it).
#pragma once

#include <memory>

#include "acge/AcGePoint3d.h"
#include "arx/AcDbCustomOsnap.h"

class MvAcCenterlineGlyph : public AcGiGlyph {
 public:
  Acad::ErrorStatus setLocation(const AcGePoint3d& dcsPoint) override;
  const AcGePoint3d& location() const { return location_; }

 protected:
  // The letter "C" of the host's snap glyph size, facing the viewer at the location.
  void subViewportDraw(AcGiViewportDraw* draw) override;

 private:
  AcGePoint3d location_;  // display coordinates
};

class MvAcCenterlineOsnapMode : public AcDbCustomOsnapMode {
 public:
  MvAcCenterlineOsnapMode() : glyph_(std::make_unique<MvAcCenterlineGlyph>()) {}

  const ACHAR* localModeString() const override { return L"centerLIne"; }
  const ACHAR* globalModeString() const override { return L"_centerLIne"; }
  // The registered class "MvAcCenterlineOsnapInfo", looked up once; null before.
  const AcRxClass* entityOsnapClass() const override;
  AcGiGlyph* glyph() const override { return glyph_.get(); }
  const ACHAR* tooltipString() const override { return L"Centerline of duct"; }

 private:
  std::unique_ptr<MvAcCenterlineGlyph> glyph_;
};

// The snap information of the mode. Entities in general give no point; a product
// entity (see MvAcEntityCenterlineOsnapInfo) gives its centre-line point.
class MvAcCenterlineOsnapInfo : public AcDbCustomOsnapInfo {
 public:
  static constexpr const ACHAR* kClassName = L"MvAcCenterlineOsnapInfo";
  // The class found by its name in the host's class dictionary, kept once found.
  static AcRxClass* desc();
  AcRxClass* isA() const override { return desc(); }

  // Registers the class, the protocol extensions of entities and product entities and
  // the mode, which it activates. A class of the name registered by another application
  // is left alone and nothing is registered (as the module's other classes are). Gives
  // the class, or null.
  static AcRxClass* rxInit();
  static void rxUninit();

  Acad::ErrorStatus getOsnapInfo(AcDbEntity* pickedObject, Adesk::GsMarker gsSelectionMark,
                                 const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                 const AcGeMatrix3d& viewXform, AcArray<AcGePoint3d>& snapPoints,
                                 AcArray<int>& geomIdsForPts, AcArray<AcGeCurve3d*>& snapCurves,
                                 AcArray<int>& geomIdsForLines) override;
};

class MvAcEntityCenterlineOsnapInfo : public MvAcCenterlineOsnapInfo {
 public:
  // With a product that has joints: the point of the segments from its centre to each
  // joint nearest the pick point (the first of equals).
  Acad::ErrorStatus getOsnapInfo(AcDbEntity* pickedObject, Adesk::GsMarker gsSelectionMark,
                                 const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                 const AcGeMatrix3d& viewXform, AcArray<AcGePoint3d>& snapPoints,
                                 AcArray<int>& geomIdsForPts, AcArray<AcGeCurve3d*>& snapCurves,
                                 AcArray<int>& geomIdsForLines) override;
};
