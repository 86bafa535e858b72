// The layers of a text block's parts: while the project names layers by template, the
// texts go to the layer the workspace's layer template names for the first product and
// the drawing type TEXT, every line and further entity to the one of TEXTLINE. Each
// layer is unlocked first. Without a layer template, or without products, no layer
// changes.
#pragma once

#include <vector>

class AcDbEntity;
class AcDbText;
class MvProduct;

// The entities are open for write (others are left alone) and stay open; null entities
// and products are skipped. The layers are those of the host's working drawing.
void MoveTextBlockToLayers(const std::vector<AcDbText*>& texts, const std::vector<AcDbEntity*>& lines,
                           AcDbEntity* first, AcDbEntity* second, const std::vector<MvProduct*>& products,
                           const std::vector<AcDbEntity*>& further);
