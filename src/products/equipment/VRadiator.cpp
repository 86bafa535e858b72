#include "products/equipment/VRadiator.h"

MV_DEFINE_CLASS(VRadiator, "VRadiator", "VProduct")

void VRadiator::GetBoxes(MvRadiatorBox& body, MvRadiatorBox& fastening) const {
  const MvRadiatorData& d = radiatorData;
  const double fastDepth = d.floorFix == 1 ? 1.0 : d.fastDepth;
  body = {AcGePoint3d(0, fastDepth, 0), AcGeVector3d(d.width, d.depth, d.height)};
  fastening = {AcGePoint3d((d.width - d.fastWidth) / 2, 0, (d.height - d.fastHeight) / 2),
               AcGeVector3d(d.fastWidth, fastDepth, d.fastHeight)};
}
