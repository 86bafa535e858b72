#include "selector/MvSelector.h"
#include "joint/MvJointIterator.h"
#include "joint/VCircFemale.h"
#include "joint/VCircGrasp.h"
#include "joint/VCircMale.h"
#include "joint/VPipeEnd.h"
#include "product/MvProduct.h"
#include "settings/MvDisciplineBase.h"

void MvSelector::ReplaceCircJointsByPipeEnds(MvDisciplineBase* discipline, MvProduct* product) {
  if (!product) return;
  const char* systemType = discipline ? discipline->querySystemType() : nullptr;
  // The iterator visits every entry, also those past a gap in the indices; replacing a
  // joint leaves the entries as they are.
  for (MvJointIterator it(&product->joints, false); !it.Done(); it++) {
    MvJoint* joint = it.Joint();
    if (!VCircMale::Cast(joint) && !VCircFemale::Cast(joint) && !VCircGrasp::Cast(joint)) continue;
    const MvCircJoint* circular = MvCircJoint::Cast(joint);
    if (!circular) continue;
    auto* pipeEnd = new VPipeEnd(systemType);
    pipeEnd->situation.Set(circular->situation);
    pipeEnd->dimension.Set(circular->dimension);
    product->joints.Replace(it.Index(), pipeEnd);
  }
}
