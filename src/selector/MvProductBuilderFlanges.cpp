// The flange rule of the hard rectangular and flat-oval joints of a product made by the
// catalogue or given another product's data.
#include <string>
#include <vector>

#include "selector/MvProductBuilder.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvRectJoint.h"
#include "joint/VFlatOvalFemale.h"
#include "product/VFlatOvalFlanged.h"
#include "joint/VFlatOvalMale.h"
#include "product/VRectFlanged.h"
#include "joint/VRectGrasp.h"
#include "joint/VUnconnectableRectJoint.h"
#include "product/MvProduct.h"

namespace {

MvJoint* JointAt(const MvProduct* product, int index) {
  const auto& entries = product->joints.GetEntries();
  const auto found = entries.find(index);
  return found != entries.end() ? found->second : nullptr;
}

// The new joint takes the old one's place and situation, and the section given.
template <class Joint, class Section>
void TakePlace(MvProduct* product, int index, const MvJoint& old, Joint* replacement, const Section& section) {
  replacement->situation.Set(old.situation);
  replacement->dimension.Set(section);
  product->joints.Replace(index, replacement);
}

// The indices of the product's joints, taken before any is replaced: a replacement
// rebuilds the joints, which must not disturb the walk.
std::vector<int> JointIndices(const MvProduct* product) {
  std::vector<int> indices;
  indices.reserve(product->joints.GetEntries().size());
  for (const auto& [index, joint] : product->joints.GetEntries()) indices.push_back(index);
  return indices;
}

bool Converts(MvProductBuilder::RectJointConstraints constraint, bool flanged) {
  switch (constraint) {
    case MvProductBuilder::AnyRectJoint:
      return true;
    case MvProductBuilder::FlangedRectJoint:
      return flanged;
    case MvProductBuilder::PlainRectJoint:
      return !flanged;
  }
  return false;
}

}  // namespace

void MvProductBuilder::HandleRectJoint(MvProduct* product, int index, RectJointConstraints constraint) {
  MvJoint* joint = JointAt(product, index);
  if (VRectFlanged::Cast(joint)) return;
  MvRectJoint* rect = MvRectJoint::Cast(joint);
  if (!rect || !rect->IsHard()) return;
  if (VRectGrasp::Cast(joint) || VUnconnectableRectJoint::Cast(joint)) return;
  // Flanged joints have left above, so the constraint sees a plain joint.
  if (!Converts(constraint, false)) return;
  TakePlace(product, index, *rect, new VRectFlanged(), rect->dimension);
  product->SetDefaultData();
  product->UpdateJointStructure();
}

void MvProductBuilder::HandleRectJoints(MvProduct* product, RectJointConstraints constraint) {
  for (const int index : JointIndices(product)) HandleRectJoint(product, index, constraint);
  product->UpdateJointStructure();
}

void MvProductBuilder::HandleFlatOvalJoint(MvProduct* product, int index) {
  MvJoint* joint = JointAt(product, index);
  MvFlatOvalJoint* oval = MvFlatOvalJoint::Cast(joint);
  if (!oval) return;
  VFlatOvalFlanged* flanged = VFlatOvalFlanged::Cast(joint);
  if (!flanged && !VFlatOvalMale::Cast(joint) && !VFlatOvalFemale::Cast(joint)) return;
  if (!oval->IsHard()) return;
  const std::string className = oval->IsA()->GetName();
  const bool useFlanges = VFlatOvalFlanged::UseFlanges(product, oval->dimension.GetWidth());
  if (useFlanges && className != "VFlatOvalFlanged") {
    VFlatOvalFlanged* replacement = VFlatOvalFlanged::Create("VFlatOvalFlanged");
    if (!replacement) return;
    replacement->SetOriginalJointClass(className);
    TakePlace(product, index, *oval, replacement, oval->dimension);
  } else if (!useFlanges && className == "VFlatOvalFlanged" && flanged) {
    if (MvFlatOvalJoint* original = flanged->GetOriginalJoint())
      TakePlace(product, index, *flanged, original, flanged->dimension);
  }
}

void MvProductBuilder::HandleFlatOvalJoints(MvProduct* product) {
  for (const int index : JointIndices(product)) HandleFlatOvalJoint(product, index);
  product->UpdateJointStructure();
}
