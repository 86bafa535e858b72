// What the flow points on rectangular and flat-oval duct ends share: a section of the
// duct end (published as "width" and "height"), the sizes of the drawn box and the box
// behind the joint, 50 mm larger than the box sizes across, along -x over the stub's
// length. Section is the duct end's dimension, Joint the kind of joint 0 (of the joint
// family Family); with kBodyFollowsSection every joint update copies the section into
// the box sizes, otherwise only the value constructor and reading set them.
//
// Record after the terminal part: the section, length, the box width and height, the
// declared flow and pressure loss. Not a registered class: VRectFlowPoint and
// VFlatOvalFlowPoint are.
#pragma once

#include "filing/MvFlatOvalDim.h"
#include "filing/MvRectDim.h"
#include "products/terminal/VFlowPoint.h"

template <class Section, class Joint, class Family, bool kBodyFollowsSection>
class MvBoxFlowPoint : public VFlowPoint {
 public:
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // Joint 0 takes the section at the origin, facing +x.
  void UpdateJointStructure() override;
  void GetGraphicalChain(MvGraphicalChain& chain) override;

  double bodyWidth = 0.0;
  double bodyHeight = 0.0;
  Section dimension;

 protected:
  // An empty section; the joint is placed by the first UpdateJointStructure.
  MvBoxFlowPoint();
  // The section and the box of width by height; declares flow (l/s) and pressure loss
  // (Pa) and places the joint.
  MvBoxFlowPoint(double width, double height, double flow, double pressureLoss);

  void Exchange(ExchangeMap* map) override;
  // A new joint 0 of Joint and the default stub length.
  void Initialize() override;
  double SectionHeight() const override { return dimension.GetHeight(); }
};

class MvRectJoint;
class MvFlatOvalJoint;
class VRectFlanged;
class VFlatOvalMale;

extern template class MvBoxFlowPoint<MvRectDim, VRectFlanged, MvRectJoint, true>;
extern template class MvBoxFlowPoint<MvFlatOvalDim, VFlatOvalMale, MvFlatOvalJoint, false>;
