// Enumerations of the host's graphics interface shared by the drawing classes.
#pragma once

#include "arx/AcAdesk.h"

// Why the host asks for graphics; the drawables choose their representation by it.
enum AcGiRegenType {
  eAcGiRegenTypeInvalid = 0,
  kAcGiStandardDisplay = 2,
  kAcGiHideOrShadeCommand = 3,
  kAcGiRenderCommand = 4,
  kAcGiShadedDisplay = kAcGiRenderCommand,
  kAcGiForExplode = 5,
  kAcGiSaveWorldDrawForProxy = 6,
};

enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };

// A simple arc, or an arc closed to its centre (sector) or across its ends (chord).
enum AcGiArcType { kAcGiArcSimple = 0, kAcGiArcSector = 1, kAcGiArcChord = 2 };

// How a pushed position, scale or orientation transform relates the following geometry
// to the model; the world behaviours leave it as it is.
enum AcGiPositionTransformBehavior { kAcGiWorldPosition = 0 };
enum AcGiScaleTransformBehavior { kAcGiWorldScale = 0 };
enum AcGiOrientationTransformBehavior { kAcGiWorldOrientation = 0 };

enum AcGiDeviationType {
  kAcGiMaxDevForCircle = 0,
  kAcGiMaxDevForCurve = 1,
  kAcGiMaxDevForBoundary = 2,
  kAcGiMaxDevForIsoline = 3,
  kAcGiMaxDevForFacet = 4,
};

// Edge visibilities of shells and meshes.
enum AcGiVisibility : Adesk::UInt8 { kAcGiInvisible = 0, kAcGiVisible = 1, kAcGiSilhouette = 2 };

namespace AcDb {
// Line weights in hundredths of a millimetre, or one of the inherited values.
enum LineWeight : Adesk::Int32 {
  kLnWt000 = 0,
  kLnWtByLayer = -1,
  kLnWtByBlock = -2,
  kLnWtByLwDefault = -3,
};
}  // namespace AcDb
