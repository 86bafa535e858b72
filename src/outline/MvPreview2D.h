// The private preview database in which plan outlines are worked out. It exists while
// the plan preview is set up and not switched off in the registry (the value "Preview2D"
// under HKEY_CURRENT_USER "Software\Mervik\Aerodux" reading "OFF").
#pragma once

class AcDbDatabase;
class AcDbEntity;
class AcGiViewportDraw;

// With true creates the preview database unless the registry switches it off (an
// existing one is kept); with false deletes it.
void SetupPreview2D(bool enable);
// Whether the preview database exists.
bool IsPreview2DEnabled();
// The preview database (owned by this module), or null.
AcDbDatabase* Preview2DDatabase();
// Draws the entity's plan outline into the viewport when the viewport shows a plan;
// true when it drew. The outlines are not worked out yet, so it declines (false) and
// the entity draws its body's edges instead.
bool DrawPreview2D(AcGiViewportDraw* draw, AcDbEntity* entity);
