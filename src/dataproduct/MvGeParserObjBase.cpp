/*
 * Turns the collected argument values of one keyword into a link or a joint. MakeLink and
 * MakeJoint call the virtual creator first, then let GetSituation fill the placement of the new
 * object, and drop the object when that fails. Each creator checks the value count before it uses
 * values, because neither PointAt nor the subscripts check the range.
 */
#include "dataproduct/MvGeParserObjBase.h"

#include "joint/VPipeEnd.h"

bool MvGeParserObjBase::GetSituation(MvSituation& situation) {
  if (!HasAllValues()) return false;
  situation.origin = PointAt(0);
  situation.xAxis = AcGeVector3d(values[3], values[4], values[5]).normalize();
  situation.yAxis = AcGeVector3d(values[6], values[7], values[8]).normalize();
  return true;
}

std::unique_ptr<MvChainLink> MvGeParserObjBase::MakeLink() {
  std::unique_ptr<MvChainLink> link = CreateLink();
  if (link != nullptr && !GetSituation(link->placement)) link.reset();
  return link;
}

std::unique_ptr<MvJoint> MvGeParserObjBase::MakeJoint() {
  std::unique_ptr<MvJoint> joint = CreateJoint();
  if (joint != nullptr && !GetSituation(joint->situation)) joint.reset();
  return joint;
}

std::unique_ptr<MvChainLink> MvGeParserObjBox::CreateLink() {
  if (!HasAllValues()) return nullptr;
  return std::make_unique<MvBoxLink>(values[9], values[10], values[11]);
}

std::unique_ptr<MvChainLink> MvGeParserObjBulge::CreateLink() {
  if (!HasAllValues()) return nullptr;
  // AddBulgeLink takes (chord width, second width, length).
  return std::make_unique<MvBulgeLink>(values[11], values[9], values[10]);
}

std::unique_ptr<MvChainLink> MvGeParserObjCone::CreateLink() {
  if (!HasAllValues()) return nullptr;
  return std::make_unique<MvConeLink>(PointAt(0), PointAt(3), values[6], values[7]);
}

std::unique_ptr<MvChainLink> MvGeParserObjCyl::CreateLink() {
  if (!HasAllValues()) return nullptr;
  return std::make_unique<MvCylinderLink>(PointAt(0), PointAt(3), values[6]);
}

std::unique_ptr<MvJoint> MvGeParserObjPEJoint::CreateJoint() {
  if (!HasAllValues()) return nullptr;
  auto joint = std::make_unique<VPipeEnd>();
  // Subscripts count from 0, so this is the tenth argument: PipeEnd(0,0,0,-1,0,0,0,1,0,D) gives
  // the joint the value of D as its dimension.
  joint->dimension.Set(values[9]);
  return joint;
}
