// Flat-oval products of the common kinds, made from their measures, with the model and
// set name the caller gives (the reducers, round transitions and insulation stops also
// the joint kinds of the model's record), the set group's insulation and their own
// dimension name as product code.
#include <string>
#include <utility>
#include <vector>

#include "selector/MvProductBuilder.h"
#include "catalogue/MvProportionValues.h"
#include "product/MvSetGroupManager.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/flatoval/VFlatOvalBend.h"
#include "products/flatoval/VFlatOvalCircEccTrans.h"
#include "products/flatoval/VFlatOvalCircTrans.h"
#include "products/flatoval/VFlatOvalConnector.h"
#include "products/flatoval/VFlatOvalEasyBend.h"
#include "products/flatoval/VFlatOvalEccReducer.h"
#include "products/flatoval/VFlatOvalEndCap.h"
#include "products/flatoval/VFlatOvalFittingConnector.h"
#include "products/flatoval/VFlatOvalInsulationStop.h"
#include "products/flatoval/VFlatOvalRectEccTrans.h"
#include "products/flatoval/VFlatOvalRectTrans.h"
#include "products/flatoval/VFlatOvalReducer.h"
#include "products/flatoval/VFlatOvalSharpBend.h"
#include "products/flatoval/VFlatOvalSharpEasyBend.h"
#include "products/flatoval/VFlatOvalShortBend.h"
#include "products/flatoval/VFlatOvalShortEasyBend.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/flatoval/VFlatOvalY.h"

namespace {

// A bend of the named class (the first of the pair) when className is its name exactly,
// else one of the easy-way variant (the second).
template <class Named, class Otherwise>
VFlatOvalBend* NewBendOf(const std::string& className, const char* name, double height, double width, double angle) {
  // The comparison is exact and the fallback takes everything else, so an empty or unknown class
  // name gives an Otherwise bend rather than a failure. Both constructors get the same three
  // measures in the same order, and the result comes back as the shared base.
  if (className == name) return new Named(height, width, angle);
  return new Otherwise(height, width, angle);
}

}  // namespace

// The last step of each New method here except NewFlatOvalBend, which does the same work in
// another order. It expects a product already built from its measures and reads the size name at
// the very end, so the code is taken from the product with its model, set name, joints and
// insulation in place. A later change to the product does not update productSizeName by itself.
void MvProductBuilder::FinishFlatOvalProduct(MvProduct* product, const std::string& model, std::string setName,
                                             bool recordJoints) {
  product->model = model;
  // An empty set name means none was asked for, and the product keeps the one its constructor
  // left. The model above has no such test: an empty model is stored as given.
  if (!setName.empty()) product->setName = std::move(setName);
  if (recordJoints) {
    // A model without a record leaves the joints as the constructor made them; that is not treated
    // as a failure.
    if (GroupInfo* record = GetGroupInfo(groupInfos, model)) SetJoints(product, record);
  }
  pSetGroups->AddInsulationToProduct(product);
  product->productSizeName = product->GetDimensionName();
}

VFlatOvalStraight* MvProductBuilder::NewFlatOvalStraight(double height, double width, double length,
                                                         const std::string& model, std::string setName) {
  // Height comes before width in the constructors used here. Both are doubles, so swapping them
  // would compile and silently turn the section on its side.
  auto* straight = new VFlatOvalStraight(height, width, length);
  FinishFlatOvalProduct(straight, model, std::move(setName));
  return straight;
}

VFlatOvalBend* MvProductBuilder::NewFlatOvalBend(double height, double width, double angle, const std::string& model,
                                                 std::string className, std::string setName) {
  VFlatOvalBend* bend = NewBendOf<VFlatOvalBend, VFlatOvalEasyBend>(className, "VFlatOvalBend", height, width, angle);
  // The bend is named as built, before its set name and its set group's lining are
  // given: the code names the bend's own section.
  bend->model = model;
  // Moving this below AddInsulationToProduct, or replacing these steps with FinishFlatOvalProduct,
  // would read the name from a bend that is already insulated, and a lined bend could then get a
  // different product code.
  bend->productSizeName = bend->GetDimensionName();
  if (!setName.empty()) bend->setName = std::move(setName);
  pSetGroups->AddInsulationToProduct(bend);
  return bend;
}

VFlatOvalBend* MvProductBuilder::NewFlatOvalSharpBend(double height, double width, double angle,
                                                      const std::string& model, std::string className,
                                                      std::string setName) {
  // Only the exact name "VFlatOvalSharpBend" gives the first class. Passing "VFlatOvalBend", which
  // selects the named class in NewFlatOvalBend, gives a VFlatOvalSharpEasyBend here. Unlike there,
  // the size name is read after the insulation has been added.
  VFlatOvalBend* bend = NewBendOf<VFlatOvalSharpBend, VFlatOvalSharpEasyBend>(className, "VFlatOvalSharpBend",
                                                                           height, width, angle);
  FinishFlatOvalProduct(bend, model, std::move(setName));
  return bend;
}

VFlatOvalBend* MvProductBuilder::NewFlatOvalShortBend(double height, double width, double angle,
                                                      const std::string& model, std::string className,
                                                      std::string setName) {
  // The name must match this method's own class: "VFlatOvalSharpBend", for example, falls through
  // to VFlatOvalShortEasyBend.
  VFlatOvalBend* bend = NewBendOf<VFlatOvalShortBend, VFlatOvalShortEasyBend>(className, "VFlatOvalShortBend",
                                                                           height, width, angle);
  FinishFlatOvalProduct(bend, model, std::move(setName));
  return bend;
}

// The caller chooses only the section; length and thickness come from the flat-oval proportions. A
// model that is given is used without checking that the catalogue has it, while an empty one is
// looked up by class and set.
VFlatOvalConnector* MvProductBuilder::NewFlatOvalConnector(double height, double width, const std::string& model,
                                                           std::string setName) {
  const MvProportionValues& proportions = FlatOvalProportions();
  auto* connector =
      new VFlatOvalConnector(height, width, proportions.foConnectorLength, proportions.foConnectorThickness);
  std::string chosen = model;
  if (chosen.empty()) {
    // The set asked for, not the class's own series: a connector asked for without a
    // set may be any set's.
    std::vector<std::string> ids;
    // This must run before setName is moved into FinishFlatOvalProduct, or the search would filter
    // on a moved-from string. An empty setName lets products of all sets through.
    GetProductIds("VFlatOvalConnector", ids, setName);
    // The first id found wins: with ids A and B, the connector becomes model A. When nothing
    // matches, chosen stays empty and the connector is still made, with an empty model.
    if (!ids.empty()) chosen = ids.front();
  }
  FinishFlatOvalProduct(connector, chosen, std::move(setName));
  return connector;
}

VFlatOvalFittingConnector* MvProductBuilder::NewFlatOvalFittingConnector(double height, double width,
                                                                         const std::string& model,
                                                                         std::string setName) {
  // The measures are the same two proportions as for NewFlatOvalConnector, but there is no
  // catalogue search afterwards: an empty model stays empty.
  const MvProportionValues& proportions = FlatOvalProportions();
  auto* connector =
      new VFlatOvalFittingConnector(height, width, proportions.foConnectorLength, proportions.foConnectorThickness);
  FinishFlatOvalProduct(connector, model, std::move(setName));
  return connector;
}

VFlatOvalEndCap* MvProductBuilder::NewFlatOvalEndCap(double height, double width, const std::string& model,
                                                     std::string setName) {
  // The record is needed before the cap exists, because its female flag is a constructor argument.
  // A model without a record gives a null pointer here, and the cap is then built with false.
  const GroupInfo* record = GetGroupInfo(groupInfos, model);
  auto* cap = new VFlatOvalEndCap(height, width, record && record->female);
  FinishFlatOvalProduct(cap, model, std::move(setName));
  return cap;
}

VFlatOvalY* MvProductBuilder::NewFlatOvalY(double height, double width, const std::string& model,
                                           std::string setName) {
  // Length and offset both follow from the width alone, so two products of equal width and
  // different height share them.
  auto* y = new VFlatOvalY(height, width, VFlatOvalY::GetLength(width), VFlatOvalY::GetOffset(width));
  FinishFlatOvalProduct(y, model, std::move(setName));
  return y;
}

// The class name is accepted but not used: whatever is passed, a VFlatOvalInsulationStop is made.
// Its joints are then set from the model's record, if there is one.
VFlatOvalInsulationStop* MvProductBuilder::NewFlatOvalInsulationStop(double height1, double width1, double height2,
                                                                     double width2, const std::string& model,
                                                                     std::string /*className*/,
                                                                     std::string setName) {
  auto* stop = new VFlatOvalInsulationStop(height1, width1, height2, width2, 0.0);
  FinishFlatOvalProduct(stop, model, std::move(setName), true);
  return stop;
}

VFlatOvalReducer* MvProductBuilder::NewFlatOvalReducer(double height1, double width1, double height2, double width2,
                                                       double offsetHeight, double offsetWidth,
                                                       const std::string& model, std::string className,
                                                       std::string setName) {
  VFlatOvalReducer* reducer = nullptr;
  if (className == "VFlatOvalReducer") {
    // GetLength takes both heights and then both widths, while the constructor takes one section
    // after the other. For 200 x 400 to 150 x 300 (height x width) the calls are GetLength(200,
    // 150, 400, 300) and new VFlatOvalReducer(200, 400, 150, 300). All are doubles, so the
    // compiler will not catch a mix-up.
    const double length = VFlatOvalReducer::GetLength(height1, height2, width1, width2, model);
    reducer = new VFlatOvalReducer(height1, width1, height2, width2, offsetHeight, offsetWidth, length);
  } else {
    // Any other class name, an empty one included, ends here. The length must come from the class
    // being built, as each has its own GetLength.
    const double length = VFlatOvalEccReducer::GetLength(height1, height2, width1, width2, model);
    reducer = new VFlatOvalEccReducer(height1, width1, height2, width2, offsetHeight, offsetWidth, length);
  }
  FinishFlatOvalProduct(reducer, model, std::move(setName), true);
  return reducer;
}

VFlatOvalReducer* MvProductBuilder::NewFlatOvalEccReducer(double height1, double width1, double height2,
                                                          double width2, const std::string& model,
                                                          OffsetType::eType offsetType, double offsetHeight,
                                                          double offsetWidth, std::string setName) {
  const double length = VFlatOvalEccReducer::GetLength(height1, height2, width1, width2, model);
  // This constructor takes the length before the offset type and the offsets, whereas the one
  // called in NewFlatOvalReducer takes it last, after the offsets. Keep the order when copying a
  // call from one method to the other.
  auto* reducer =
      new VFlatOvalEccReducer(height1, width1, height2, width2, length, offsetType, offsetHeight, offsetWidth);
  FinishFlatOvalProduct(reducer, model, std::move(setName), true);
  return reducer;
}

VFlatOvalCircTrans* MvProductBuilder::NewFlatOvalCircTrans(double height1, double width1, double diameter2,
                                                           double offsetHeight, double offsetWidth,
                                                           const std::string& model, std::string className,
                                                           std::string setName) {
  VFlatOvalCircTrans* transition = nullptr;
  if (className == "VFlatOvalCircTrans") {
    // The length depends on the width, the diameter and the model; height1 plays no part in it.
    // The model must therefore be known before the transition is built.
    const double length = VFlatOvalCircTrans::GetLength(width1, diameter2, model);
    transition = new VFlatOvalCircTrans(height1, width1, diameter2, offsetHeight, offsetWidth, length);
  } else {
    const double length = VFlatOvalCircEccTrans::GetLength(width1, diameter2, model);
    transition = new VFlatOvalCircEccTrans(height1, width1, diameter2, offsetHeight, offsetWidth, length);
  }
  FinishFlatOvalProduct(transition, model, std::move(setName), true);
  return transition;
}

VFlatOvalCircTrans* MvProductBuilder::NewFlatOvalCircEccTrans(double height1, double width1, double diameter2,
                                                              OffsetType::eType offsetType, const std::string& model,
                                                              double offsetHeight, double offsetWidth,
                                                              std::string setName) {
  const double length = VFlatOvalCircEccTrans::GetLength(width1, diameter2, model);
  // The class is fixed here, so the length comes from the eccentric rule without looking at a
  // class name. The offset type takes the place right after the diameter, ahead of the length.
  auto* transition =
      new VFlatOvalCircEccTrans(height1, width1, diameter2, offsetType, length, offsetHeight, offsetWidth);
  FinishFlatOvalProduct(transition, model, std::move(setName), true);
  return transition;
}

// Unlike the round transitions, this one gets its length from the caller, so the model has no
// influence on the measures. It also does not ask FinishFlatOvalProduct to set the joints from the
// model's record.
VFlatOvalRectTrans* MvProductBuilder::NewFlatOvalRectTrans(double height1, double width1, double height2,
                                                           double width2, double offsetHeight, double offsetWidth,
                                                           double length, const std::string& model,
                                                           std::string className, std::string setName) {
  VFlatOvalRectTrans* transition =
      className == "VFlatOvalRectTrans"
          ? new VFlatOvalRectTrans(height1, width1, height2, width2, offsetHeight, offsetWidth, length)
          : new VFlatOvalRectEccTrans(height1, width1, height2, width2, offsetHeight, offsetWidth, length);
  FinishFlatOvalProduct(transition, model, std::move(setName));
  return transition;
}

VFlatOvalRectTrans* MvProductBuilder::NewFlatOvalRectEccTrans(double height1, double width1, double height2,
                                                              double width2, OffsetType::eType offsetType,
                                                              double length, const std::string& model,
                                                              double offsetHeight, double offsetWidth,
                                                              std::string setName) {
  // The offset type and length come before the two offsets here, while NewFlatOvalRectTrans passes
  // the offsets first and the length last.
  auto* transition =
      new VFlatOvalRectEccTrans(height1, width1, height2, width2, offsetType, length, offsetHeight, offsetWidth);
  FinishFlatOvalProduct(transition, model, std::move(setName));
  return transition;
}
