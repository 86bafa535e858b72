// Application object snap modes. An application registers a mode with the custom snap
// manager and adds, as protocol extension of an entity class (AcRxClass::addX under the
// mode's entityOsnapClass), an info object that gives the snap points of such entities.
// acedOsnap then accepts the mode's global string while the mode is active; the mode's
// glyph marks the snap point on the screen.
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "arx/AcAdesk.h"
#include "arx/AcArray.h"
#include "arx/AcRxObject.h"
#include "arx/Acad.h"

class AcDbEntity;
class AcGeCurve3d;
class AcGeMatrix3d;
class AcGiViewportDraw;

// The marker of a snap point, drawn at a location in display coordinates.
class AcGiGlyph {
 public:
  virtual ~AcGiGlyph() = default;
  virtual Acad::ErrorStatus setLocation(const AcGePoint3d& dcsPoint) = 0;
  void viewportDraw(AcGiViewportDraw* draw) { subViewportDraw(draw); }

 protected:
  virtual void subViewportDraw(AcGiViewportDraw* draw) = 0;
};

// The protocol through which a custom mode asks an entity for its snap points.
class AcDbCustomOsnapInfo : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcDbCustomOsnapInfo)

  // The snap points (world) of the picked entity near the pick point; the view
  // transformation takes world to display coordinates.
  virtual Acad::ErrorStatus getOsnapInfo(AcDbEntity* pickedObject, Adesk::GsMarker gsSelectionMark,
                                         const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                         const AcGeMatrix3d& viewXform, AcArray<AcGePoint3d>& snapPoints,
                                         AcArray<int>& geomIdsForPts, AcArray<AcGeCurve3d*>& snapCurves,
                                         AcArray<int>& geomIdsForLines) = 0;
};

class AcDbCustomOsnapMode {
 public:
  virtual ~AcDbCustomOsnapMode() = default;
  virtual const ACHAR* localModeString() const = 0;
  virtual const ACHAR* globalModeString() const = 0;
  // The protocol class under which entity classes hold their info objects.
  virtual const AcRxClass* entityOsnapClass() const = 0;
  // Owned by the mode.
  virtual AcGiGlyph* glyph() const = 0;
  virtual const ACHAR* tooltipString() const = 0;
};

class AcDbCustomOsnapManager {
 public:
  // The size of snap glyphs in pixels.
  static constexpr int kGlyphSize = 5;

  // The mode stays the application's. eDuplicateKey for a mode of the same global string.
  Acad::ErrorStatus addCustomOsnapMode(AcDbCustomOsnapMode* mode);
  // eKeyNotFound for a mode not added.
  Acad::ErrorStatus removeCustomOsnapMode(AcDbCustomOsnapMode* mode);
  // By the local or the global string; eKeyNotFound for none.
  Acad::ErrorStatus activateOsnapMode(const ACHAR* modeString, bool activate = true);
  bool modeIsActive(const ACHAR* modeString) const;
  int osnapGlyphSize() const { return kGlyphSize; }
  // The added mode of the global string (matched without regard to case) while it is
  // active; null otherwise.
  AcDbCustomOsnapMode* activeMode(const ACHAR* globalString) const;

 private:
  struct Entry {
    AcDbCustomOsnapMode* mode;
    bool active;
  };
  const Entry* find(const ACHAR* modeString) const;

  std::vector<Entry> modes_;
};

// The host's one manager.
AcDbCustomOsnapManager* acdbCustomOsnapManager();
