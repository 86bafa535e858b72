#include "system/edit/MvSystemEditor.h"

#include "product/MvProduct.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"

namespace {

template <class Straight>
bool BothAre(const MvProduct* a, const MvProduct* b) {
  return MvClassFamily::IsOfRegisteredClass<Straight>(a) && MvClassFamily::IsOfRegisteredClass<Straight>(b);
}

}  // namespace

bool MvSystemEditor::DivideSoftJoints(AcGePoint3d, AcGePoint3d, MvProduct* straight, MvProduct* clone,
                                      MvProductTable*) {
  return BothAre<VCircStraight>(straight, clone) || BothAre<VRectStraight>(straight, clone) ||
         BothAre<VFlatOvalStraight>(straight, clone);
}
