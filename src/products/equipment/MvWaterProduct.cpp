/*
 * Holds the steps that radiators and water coils share, as free functions that work on the
 * caller's joint list and model and keep no state of their own. MakeSupplyAndReturn has to come
 * first, since PlacePipeJoint only adjusts a joint already in the list and creates none. Writing
 * and reading walk the calculation values in the same order, which must stay so because the record
 * does not label them.
 */
#include "products/equipment/MvWaterProduct.h"

#include <utility>

#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "joint/MvCircJoint.h"
#include "joint/VPipeEnd.h"
#include "object/ExchangeMap.h"

namespace MvWaterProduct {

void MakeSupplyAndReturn(MvJointPList& joints) {
  joints.PurgeAll();
  joints.SetSize(2);
  joints[0u] = new VPipeEnd("Supply");
  joints[1u] = new VPipeEnd("Return");
}

void PlacePipeJoint(MvJointPList& joints, int index, double diameter, const AcGePoint3d& origin,
                    const AcGeVector3d& xAxis) {
  // A dynamic_cast of a null pointer gives null, so the one test below covers both an empty slot
  // and a joint of another kind.
  auto* joint = dynamic_cast<MvCircJoint*>(std::as_const(joints)[static_cast<unsigned>(index)]);
  if (joint == nullptr) return;
  joint->dimension.Set(diameter);
  joint->situation = MvSituation(origin, xAxis, AcGeVector3d(0, -1, 0));
}

void ExchangeBodySizes(ExchangeMap* map, MvWaterModelData& model) {
  AddExchangeItem(map, "width", &model.width);
  AddExchangeItem(map, "height", &model.height);
  AddExchangeItem(map, "depth", &model.depth);
}

void BodySizeParams(std::vector<double>& params, const MvWaterModelData& model) {
  params = {model.width, model.height, model.depth};
}

void AddBottomGrips(std::vector<MvGrip>& grips, const MvWaterModelData& model) {
  grips.emplace_back(AcGePoint3d(model.width / 2, 0, 0), "BottomCenter");
  grips.emplace_back(AcGePoint3d(0, 0, 0), "BottomLeft");
  grips.emplace_back(AcGePoint3d(model.width, 0, 0), "BottomRight");
}

void WriteCalcValues(MvFiler* filer, const MvCalcValues& values) {
  for (double value : values) filer->WriteItem(value);
}

// Overwrites the values one by one, so a throw midway leaves the earlier ones changed; callers
// that must keep their old values pass a local array.
void ReadCalcValues(MvFiler* filer, MvCalcValues& values) {
  for (double& value : values) MvRecordRead::Read(filer, &value);
}

}  // namespace MvWaterProduct
