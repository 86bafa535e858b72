// The rotation of a product entity through a host jig. This build drags nothing: the jig
// answers at once, and the rotation only resolves the product and its neighbours again
// and writes them back into the drawing.
#pragma once

#include "acge/AcGePoint3d.h"
#include "arx/AcDbObjectId.h"
#include "arx/AcEdJig.h"

class MvAcEntity;

class MvAcEntityJigRotate : public AcEdJig {
 public:
  // The arguments name what a drag would turn about; the jig keeps none of them.
  MvAcEntityJigRotate(MvAcEntity* entity, const AcGePoint3d& basePoint, bool flag);

  // Runs the jig; true at once, without dragging.
  bool Run();

  DragStatus sampler() override { return kNoChange; }
  bool update() override { return true; }
  // Null: the jig holds no entity.
  AcDbEntity* entity() const override;

 private:
  MvAcEntity* entity_ = nullptr;  // not owned
};

// Rotates the product entity of the id with the jig, then brings the product and every
// product connected to it (recursively, through air handlers) up to date: their joints
// audited without repair and the table written back into the working database. The
// jig's answer (true) for a product entity; false, with nothing changed, when the object
// cannot be opened for write or is no product entity. The UCS and the guarded system
// variables come back as they were.
bool MvAcRotateEntityWithJig(const AcDbObjectId& id, const AcGePoint3d& basePoint, bool flag);
