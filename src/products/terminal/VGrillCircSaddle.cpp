#include "products/terminal/VGrillCircSaddle.h"

#include "catalogue/MvGrillDimension.h"
#include "joint/VCircGrasp.h"
#include "products/circular/MvCircStraightPiece.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VGrillCircSaddle, "VGrillCircSaddle", "VTerminal")

VGrillCircSaddle::VGrillCircSaddle() { VGrillCircSaddle::Initialize(); }

VGrillCircSaddle::VGrillCircSaddle(const MvGrillDimension& record)
    : length1(record.length1), length2(record.length2), width(record.width), height(record.height),
      extra(record.extra) {
  VGrillCircSaddle::Initialize();
  model = record.name;
  productSizeName = WholeSizeCode(model, {width, height});
}

void VGrillCircSaddle::Initialize() { MakeCircHardJoints<VCircGrasp>(joints, 1); }

bool VGrillCircSaddle::SetDiameter(double value) {
  diameter.Set(value);
  UpdateJointStructure();
  return true;
}

void VGrillCircSaddle::UpdateJoints() {
  PlaceCircJoint(joints[0u], diameter, AcGePoint3d(0, diameter.GetWidth() / 4, 0), AcGeVector3d(0, -1, 0),
                 AcGeVector3d(1, 0, 0));
}
