// What radiators and water coils share as products: a box-shaped body of the model's
// width, height and depth, published as "width", "height" and "depth" and handed out as
// the parameter list [width, height, depth]; two circular pipe joints, 0 "Supply" and 1
// "Return", whose diameter is the model's pipe size and whose y axis is (0, -1, 0); the
// grips along the bottom edge on the wall; and the nine calculation values filed after
// the model.
#pragma once

#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "joint/MvJointPList.h"
#include "product/MvGrip.h"
#include "products/equipment/MvCalcValues.h"
#include "products/equipment/radiator_data/MvWaterModelData.h"

class ExchangeMap;
class MvFiler;

namespace MvWaterProduct {

// Joints 0 and 1 of the list, anew: a VPipeEnd of system type "Supply" and one of
// "Return", owned by the list's product.
void MakeSupplyAndReturn(MvJointPList& joints);
// Gives the joint at index, when it is a circular joint, the diameter, the origin and
// the x axis (its outward direction), and the y axis (0, -1, 0). An empty slot or
// another kind of joint is left alone.
void PlacePipeJoint(MvJointPList& joints, int index, double diameter, const AcGePoint3d& origin,
                    const AcGeVector3d& xAxis);

void ExchangeBodySizes(ExchangeMap* map, MvWaterModelData& model);
// Exactly [width, height, depth].
void BodySizeParams(std::vector<double>& params, const MvWaterModelData& model);
// "BottomCenter" (width/2, 0, 0), "BottomLeft" (0, 0, 0), "BottomRight" (width, 0, 0).
void AddBottomGrips(std::vector<MvGrip>& grips, const MvWaterModelData& model);

// The nine values as doubles, the first first.
void WriteCalcValues(MvFiler* filer, const MvCalcValues& values);
// Throws MvDef::eRecordRefused when a value cannot be read.
void ReadCalcValues(MvFiler* filer, MvCalcValues& values);

}  // namespace MvWaterProduct
