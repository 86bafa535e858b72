/*
 * Moves a product by its centre with the cursor and, once the point is confirmed, turns a typed
 * axis letter into the rotation rule that follows as nextRule.
 */
#include "dataproduct/insertion/MvInsertionRuleCenterRotate.h"

#include <cwctype>

#include "arx/AcEdInput.h"
#include "dataproduct/insertion/MvInsertionRuleRotation.h"
#include "product/MvProduct.h"

bool MvInsertionRuleCenterRotate::Update(const AcGePoint3d& point, MvProduct* product, MvInsertionJig*, bool accepted,
                                         bool* done) {
  product->SetCenter(point);
  if (!accepted) return true;
  acedInitGet(0, L"X Y Z");
  // The buffer starts empty, so an answer that leaves it untouched reaches the default case.
  wchar_t answer[256] = L"";
  acedGetKword(L"Select axis to rotate around <None>/X/Y/Z:", answer, 256);
  switch (std::towupper(static_cast<std::wint_t>(answer[0]))) {
    case L'X':
      // The second vector is the next axis in the cycle X, Y, Z, so it is perpendicular to the
      // turn axis.
      nextRule = std::make_shared<MvInsertionRuleRotation>(point, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
      break;
    case L'Y':
      nextRule = std::make_shared<MvInsertionRuleRotation>(point, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
      break;
    case L'Z':
      nextRule = std::make_shared<MvInsertionRuleRotation>(point, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis);
      break;
    default:
      if (done != nullptr) *done = true;
  }
  return true;
}
