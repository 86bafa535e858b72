/*
 * Draws a water coil as one box and places its two pipe connections from the coil model. The model
 * in coilData is the single source for the box, the joints, the parameters and the grips, so after
 * a change to it the joints are stale until UpdateJointStructure runs, which Draw and InFields
 * both do last. The heat output search only reads the model and hands its results back through the
 * arguments.
 */
#include "products/equipment/VCoil.h"

#include <utility>

#include "product/MvAcisModeler.h"
#include "products/equipment/MvHeatOutput.h"
#include "products/equipment/MvWaterProduct.h"

MV_DEFINE_CLASS(VCoil, "VCoil", "VProduct")

namespace {

// The box extends from x = 0 towards +x, so -x points away from it.
const AcGeVector3d kOutOfFace(-1, 0, 0);

}  // namespace

void VCoil::Initialize() {
  MvWaterProduct::MakeSupplyAndReturn(joints);
  maker = coilData.company;
  model = coilData.model;
}

void VCoil::UpdateJointStructure() {
  const MvCoilData& d = coilData;
  // The distances count back from the far edge and down from the top: depth 300, height 400,
  // horDist1 50 and verDist1 100 put joint 0 at (0, 250, 300).
  MvWaterProduct::PlacePipeJoint(joints, 0, d.dimension, AcGePoint3d(0, d.depth - d.horDist1, d.height - d.verDist1),
                                 kOutOfFace);
  MvWaterProduct::PlacePipeJoint(joints, 1, d.dimension, AcGePoint3d(0, d.depth - d.horDist2, d.height - d.verDist2),
                                 kOutOfFace);
}

bool VCoil::Draw(MvAcisModeler* modeler) {
  modeler->Clear();
  modeler->AddBox(AcGePoint3d(0, 0, 0), AcGeVector3d(coilData.width, coilData.depth, coilData.height));
  UpdateJointStructure();
  return true;
}

bool VCoil::CalcCoilHeatTransfer(double tIn, double tOut, double tRoom, double required, double& flow, double& tReturn,
                                 int& percent) const {
  return CalcHeatTransfer(coilData.heatTransfers, AskModel(coilData, tIn, tOut, tRoom, required), flow, tReturn,
                          percent);
}

void VCoil::GetParams(std::vector<double>& params) { MvWaterProduct::BodySizeParams(params, coilData); }

void VCoil::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  MvWaterProduct::ExchangeBodySizes(map, coilData);
}

void VCoil::GetLocalGripPoints(std::vector<MvGrip>& grips) { MvWaterProduct::AddBottomGrips(grips, coilData); }

void VCoil::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCoilDataRecord(filer, coilData);
  MvWaterProduct::WriteCalcValues(filer, calcValues);
}

void VCoil::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  // Read into a copy, so that a throw here or in the calculation values leaves coilData untouched.
  MvCoilData read = coilData;
  ReadCoilDataRecord(filer, read);
  MvCalcValues values{};
  MvWaterProduct::ReadCalcValues(filer, values);
  coilData = std::move(read);
  calcValues = values;
  UpdateJointStructure();
}
