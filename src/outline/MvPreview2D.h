// The plan preview switch and the private preview database in which plan outlines are
// worked out. The preview is on while the database exists; the registry value
// "Preview2D" under HKEY_CURRENT_USER "Software\Mervik\Aerodux" reading exactly "OFF"
// keeps it off. Main thread only.
#pragma once

class AcDbDatabase;
class AcDbEntity;
class AcGiTextStyle;
class AcGiViewportDraw;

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

// Flips the registry value and the preview, tells the user, and regenerates every
// viewport ("._REGENALL").
void TogglePreview2D();
// With the preview on, renews the preview database and loads the program linetypes
// into the working drawing; always fills the module text style from the working
// drawing's "Standard" style and loads it. Gives the result of that load.
int LoadPlanDrawingResources();
// The module text style that LoadPlanDrawingResources fills (owned by this module).
AcGiTextStyle& PlanTextStyle();
