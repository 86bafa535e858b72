// The plan preview switch and the private preview database in which plan outlines are
// worked out. The preview is on while the database exists; the registry value
// "Preview2D" under HKEY_CURRENT_USER "Software\Mervik\Aerodux" reading exactly "OFF"
// keeps it off. Main thread only.
#pragma once

#include <memory>

#include "arx/AcGi.h"

class AcDbDatabase;
class AcDbEntity;
class AcGiTextStyle;
class AcGiViewport;
class AcGiViewportDraw;
class MvAcBodySource;
class MvProduct;
struct MvAcBodyBuildParams;

// Drops the preview database; with true then makes a new one (default drawing, no
// document, no undo recording, the program linetypes "AERODUX_*" of
// <MainDir>\Aerodux.lin) unless the registry switches the preview off. A missing
// linetype file is not reported.
void SetupPreview2D(bool enable);
// Whether the preview database exists.
bool IsPreview2DEnabled();
// The preview database (owned by this module), or null.
AcDbDatabase* Preview2DDatabase();
// Draws the product entity's plan outline into the viewport when the viewport shows a
// plan (its eye z axis is the world's); true when it drew. Horizontal straights are drawn
// directly in every regeneration; other products, in the standard display only, get
// their outline built in the preview database, drawn, and deleted there again. False
// (the entity then draws its body) without preview database, for a block activator,
// outside a plan view, and when the modeler or the host fails on the way.
bool DrawPreview2D(AcGiViewportDraw* draw, AcDbEntity* entity);
// Whether DrawPreview2D of the entity in a viewport drawing of the type in the viewport
// builds the outline in the preview database from a body of the product (not a single
// line, not the fast path of straights), with that body's build parameters; the entity
// keeps the body (MvAcBodyCache.h), so that an outline drawn again, or the body built
// ahead (MakePreview2DOutlineSource), is not built once more.
bool ProjectsPreview2DOutline(const AcGiViewport& viewport, AcGiRegenType type, AcDbEntity* entity,
                              MvAcBodyBuildParams& params);
// The build of that body, of a copy of the product made now, alone in a table of its
// own as DrawPreview2D copies it; it then reads only the copy, on any thread. Null when
// the product cannot be copied.
std::unique_ptr<MvAcBodySource> MakePreview2DOutlineSource(MvProduct& product);

// Flips the registry value and the preview, tells the user, and regenerates every
// viewport ("._REGENALL").
void TogglePreview2D();
// With the preview on, renews the preview database and loads the program linetypes
// into the working drawing; always fills the module text style from the working
// drawing's "Standard" style and loads it. Gives the result of that load.
int LoadPlanDrawingResources();
// The module text style that LoadPlanDrawingResources fills (owned by this module).
AcGiTextStyle& PlanTextStyle();
