// Circular reductions: the chain of reducers, with short straights where two ends of one
// gender would meet, that leads from a larger circular end down to a smaller one.
#include <memory>
#include <string>
#include <vector>

#include "selector/MvSelector.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircEnd.h"
#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"
#include "joint/VTransferEnd.h"
#include "product/MvProduct.h"
#include "products/circular/VCircExcReducer.h"
#include "products/circular/VCircReducer.h"
#include "products/circular/VCircStraight.h"
#include "settings/MvContextSystem.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvDisciplineVent.h"
#include "system/edit/MvSystemResolver.h"

namespace {

// Joint groups of the reducers asked for: female major end and male minor end, two male
// ends, and from a transfer end to a transfer end or to a circular end.
constexpr char kFemaleMale[] = "FeMa";
constexpr char kMaleMale[] = "MaMa";
constexpr char kTransferTransfer[] = "TeTe";
constexpr char kTransferCircular[] = "TeCe";

// Further reducers after the first, at most.
constexpr int kStepLimit = 100;

using Owned = std::unique_ptr<MvProduct>;

// The diameters at joints 0 and 1 of a reducer; 0 for anything else.
double Major(MvProduct* reducer) {
  const VCircReducer* typed = VCircReducer::Cast(reducer);
  return typed != nullptr ? typed->GetMajorDiameter() : 0.0;
}
double Minor(MvProduct* reducer) {
  const VCircReducer* typed = VCircReducer::Cast(reducer);
  return typed != nullptr ? typed->GetMinorDiameter() : 0.0;
}

// The requests of one reduction down to the small diameter, and the chain they fill. The
// chain's products belong to the caller; what is asked and not taken is destroyed here.
class Reduction {
 public:
  Reduction(MvSelector* selector, MvObjectClass* reducerClass, double smallDiameter, std::vector<MvProduct*>& chain)
      : selector(selector), reducerClass(reducerClass), smallDiameter(smallDiameter), chain(chain) {}

  // A reducer of the class from the diameter towards the small one, in the joint group.
  Owned Reducer(double from, const std::string& jointGroup) const {
    return Owned(selector->NewProduct(reducerClass, "diameter1", from, "diameter2", smallDiameter, "", jointGroup,
                                      "", ""));
  }
  // A straight of the diameter at its minimum length.
  Owned Straight(double diameter) const {
    Owned straight(selector->NewProduct(VCircStraight::gpDesc, diameter, "", "", "", ""));
    if (straight != nullptr) straight->SetLength(straight->MinLength());
    return straight;
  }
  // A catalogue reducer that starts at the diameter and does not go below the small one.
  bool Usable(MvProduct* reducer, double from) const {
    return VCircReducer::Cast(reducer) != nullptr && !reducer->GetDimensionName().empty() &&
           Major(reducer) == from && Minor(reducer) >= smallDiameter;
  }
  // The chain takes the product; answers it.
  MvProduct* Append(Owned product) {
    chain.push_back(product.release());
    return chain.back();
  }
  void Empty() {
    for (MvProduct* product : chain) delete product;
    chain.clear();
  }
  // A straight piece of the small diameter, where the small end is male.
  void EndAt(MvJoint* smallJoint) {
    if (VCircMale::Cast(smallJoint) == nullptr) return;
    if (Owned straight = Straight(smallDiameter)) Append(std::move(straight));
  }
  double SmallDiameter() const { return smallDiameter; }

 private:
  MvSelector* selector;
  MvObjectClass* reducerClass;
  double smallDiameter;
  std::vector<MvProduct*>& chain;
};

// A male big end takes a reducer with a female major end; where none reaches the small
// diameter from there, a straight (whose ends are female) and a reducer with two male
// ends. None when neither can be made.
Owned FromMaleEnd(Reduction& reduction, double bigDiameter, bool preferMaleMaleReach) {
  Owned reducer = reduction.Reducer(bigDiameter, kFemaleMale);
  if (preferMaleMaleReach && reducer != nullptr && Minor(reducer.get()) > reduction.SmallDiameter()) {
    // A female-male reducer that stops short gives way to a male-male one that reaches.
    const Owned probe = reduction.Reducer(bigDiameter, kMaleMale);
    if (probe != nullptr && Major(probe.get()) == bigDiameter && Minor(probe.get()) == reduction.SmallDiameter())
      reducer->productSizeName.clear();
  }
  if (reduction.Usable(reducer.get(), bigDiameter)) return reducer;
  reducer.reset();
  Owned straight = reduction.Straight(bigDiameter);
  if (straight == nullptr) return nullptr;
  reduction.Append(std::move(straight));
  reducer = reduction.Reducer(bigDiameter, kMaleMale);
  if (reduction.Usable(reducer.get(), bigDiameter)) return reducer;
  reduction.Empty();
  return nullptr;
}

// A reducer with two male ends into a female big end, when one can be used.
Owned FromFemaleEnd(const Reduction& reduction, double bigDiameter) {
  Owned reducer = reduction.Reducer(bigDiameter, kMaleMale);
  return reduction.Usable(reducer.get(), bigDiameter) ? std::move(reducer) : nullptr;
}

// The discipline of the current system is one of the pipe disciplines.
bool InPipeSystem() {
  const MvContextSystem* system = MvContextSystem::GetCurrentSystem();
  if (system == nullptr) return false;
  const std::unique_ptr<MvDisciplineBase> discipline(system->Discipline());
  return discipline != nullptr && MvDisciplineVent::Cast(discipline.get()) == nullptr;
}

}  // namespace

bool MvSystemResolver::GetCircReduction(MvJoint* bigJoint, MvJoint* smallJoint, MvSelector* selector,
                                        std::vector<MvProduct*>& chain, bool) {
  MvCircJoint* big = MvCircJoint::Cast(bigJoint);
  MvCircJoint* small = MvCircJoint::Cast(smallJoint);
  if (big == nullptr || small == nullptr || selector == nullptr) return false;
  const double bigDiameter = big->dimension.GetWidth();
  Reduction reduction(selector, VCircReducer::gpDesc, small->dimension.GetWidth(), chain);

  std::string jointGroup = kFemaleMale;
  // Pipe ends of a pipe system are of none of the kinds below: their reducer is asked
  // without a joint group and taken as it comes.
  Owned reducer = InPipeSystem() ? reduction.Reducer(bigDiameter, "") : nullptr;
  if (VCircMale::Cast(big) != nullptr) {
    reducer = FromMaleEnd(reduction, bigDiameter, true);
  } else if (VCircFemale::Cast(big) != nullptr) {
    reducer = FromFemaleEnd(reduction, bigDiameter);
  } else if (VCircEnd::Cast(big) != nullptr) {
    reducer = reduction.Reducer(bigDiameter, kMaleMale);
  } else if (VTransferEnd::Cast(big) != nullptr) {
    jointGroup = VTransferEnd::Cast(small) != nullptr ? kTransferTransfer : kTransferCircular;
    reducer = reduction.Reducer(bigDiameter, jointGroup);
    if (!reduction.Usable(reducer.get(), bigDiameter)) reducer.reset();
  }
  if (reducer == nullptr) return false;

  MvProduct* last = reduction.Append(std::move(reducer));
  for (int counter = 0; Minor(last) > reduction.SmallDiameter() && counter <= kStepLimit; ++counter) {
    const double from = Minor(last);
    Owned next = reduction.Reducer(from, jointGroup);
    if (!reduction.Usable(next.get(), from) && jointGroup != kTransferTransfer) {
      Owned straight = reduction.Straight(from);
      if (straight == nullptr) break;
      reduction.Append(std::move(straight));
      // Taken as it comes: the loop's progress test below ends a reducer that leads
      // nowhere.
      next = reduction.Reducer(from, kMaleMale);
    }
    if (next == nullptr) break;
    last = reduction.Append(std::move(next));
    if (Minor(last) >= from) break;
  }
  reduction.EndAt(small);
  return true;
}

bool MvSystemResolver::GetCircExcReduction(MvJoint* bigJoint, MvJoint* smallJoint, MvSelector* selector,
                                           std::vector<MvProduct*>& chain) {
  MvCircJoint* big = MvCircJoint::Cast(bigJoint);
  MvCircJoint* small = MvCircJoint::Cast(smallJoint);
  if (big == nullptr || small == nullptr || selector == nullptr) return false;
  const double bigDiameter = big->dimension.GetWidth();
  Reduction reduction(selector, VCircExcReducer::gpDesc, small->dimension.GetWidth(), chain);

  Owned reducer;
  if (VCircMale::Cast(big) != nullptr) {
    reducer = FromMaleEnd(reduction, bigDiameter, false);
  } else if (VCircFemale::Cast(big) != nullptr) {
    reducer = FromFemaleEnd(reduction, bigDiameter);
  }
  if (reducer == nullptr) return false;

  MvProduct* last = reduction.Append(std::move(reducer));
  for (int counter = 0; Minor(last) > reduction.SmallDiameter() && counter <= kStepLimit; ++counter) {
    const double from = Minor(last);
    Owned next = reduction.Reducer(from, kFemaleMale);
    if (!reduction.Usable(next.get(), from)) {
      Owned straight = reduction.Straight(from);
      if (straight == nullptr) break;
      next = reduction.Reducer(from, kMaleMale);
      if (!reduction.Usable(next.get(), from)) break;
      reduction.Append(std::move(straight));
    }
    // Only a reducer that makes progress joins the chain.
    if (Minor(next.get()) >= from) break;
    last = reduction.Append(std::move(next));
  }
  reduction.EndAt(small);
  return true;
}
