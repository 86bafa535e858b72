// The live plan preview of a product entity: the fast path of horizontal straight ducts
// and the helpers of DrawPreview2D (MvPreview2D.h), which builds every other outline in
// the preview database and draws it into the viewport. Main thread only.
#pragma once

#include <string>

#include "arx/AcDbObjectId.h"

namespace AModeler {
class Body;
}  // namespace AModeler

class AcDbEntity;
class AcGeMatrix3d;
class AcGiViewportDraw;
class MvAcEntity;
class MvDrawingSettings;
class MvProduct;

// Whether the product is a horizontal uninsulated straight duct (circular, or rectangular
// lying flat or on its side), whose plan DrawStraightPlan draws.
bool TakesStraightPlan(MvProduct* product);
// Draws a horizontal uninsulated straight duct straight into the viewport; false,
// nothing drawn, for any other product (and without settings).
bool DrawStraightPlan(AcGiViewportDraw* draw, MvAcEntity* entity, MvDrawingSettings* settings);
// The two long sides of a straight: y = ±halfWidth from x −halfLength to halfLength,
// placed by the matrix.
void DrawStraightSides(AcGiViewportDraw* draw, double halfLength, double halfWidth, const AcGeMatrix3d& matrix);
// The id of the linetype of that name in the entity's drawing; null for an empty name,
// an entity in no drawing or a name the drawing lacks.
AcDbObjectId GetDrawingLinetypeId(AcDbEntity* entity, const std::string& name);
// The entity's linetype name as narrow text; empty when it has none.
std::string GetEntityLinetypeName(AcDbEntity* entity);
// The body that hides what lies below the sloping circular joints of the product: at
// each connected joint whose direction rises (0.01 < dz < 0.9), the joint's disc swept
// ten diameters straight down. False, cut left empty, when no joint gives one, for a
// flexible duct, or when the modeler fails.
bool MakePreviewCutBody(MvProduct* product, AModeler::Body& cut);
