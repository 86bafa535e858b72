// The flange operations of VRectFlanged that work on a whole product.
#include <array>
#include <string>
#include <utility>

#include "joint/MvJointIterator.h"
#include "product/VRectFlanged.h"
#include "product/VRectFlangedLegs.h"
#include "product/MvProduct.h"
#include "settings/MvRegUnits.h"

namespace {

constexpr RectFlangedStatus kLoose = 1;
constexpr char kOtherName[] = "OTHER";

// The registry decides what a product is, by registered names and parents.
bool IsOfClass(const MvProduct& product, const char* className) {
  // True for the named class and for classes derived from it, unlike IsExactly, which compares the
  // name alone.
  return product.IsKindOf(MvObjectClass::Get(className));
}

bool IsExactly(const MvProduct& product, const char* className) {
  const MvObjectClass* cls = product.IsA();
  return cls && cls->GetName() == className;
}

// The joint met at position walking every entry in index order; null past the end and
// for an empty entry.
MvJoint* JointAtPosition(const MvProduct& product, int position) {
  // Rejects negative positions up front; the walk would otherwise run to the end without a match.
  if (position < 0) return nullptr;
  int count = 0;
  for (MvJointIterator it(&product.joints, false); !it.Done(); it++) {
    // The count rises for empty entries too, so an empty entry holds its position and yields null
    // instead of the next joint.
    if (count++ == position) return it.Joint();
  }
  return nullptr;
}

// Null stands alike for a null product, a position past the end, an empty entry and a joint
// without a flange, so callers need a single test.
VRectFlanged* FlangedAtPosition(MvProduct* product, int position) {
  return product ? VRectFlanged::Cast(JointAtPosition(*product, position)) : nullptr;
}

VRectFlanged* FirstFlanged(MvProduct* product) {
  if (product == nullptr) return nullptr;
  for (MvJointIterator it(&product->joints, false); !it.Done(); it++) {
    if (VRectFlanged* joint = VRectFlanged::Cast(it.Joint())) return joint;
  }
  return nullptr;
}

RectFlangedType TypeOf(VRectFlanged* joint, bool forContinue) {
  if (joint == nullptr) return 0;
  return forContinue ? joint->GetFlangeTypeForContinue() : joint->GetFlangeType();
}

// Where a flange type has been set, the legs of bends and tees must hold it: the leg
// that goes with the joint at position, or every leg (position kEveryJoint). For one
// joint a sharp bend fits "e" for joint 0 and "f" for joint 1, the plain bend rule the
// other way round; a sharp bend goes through both rules, the second reading the legs
// the first has set.
constexpr int kEveryJoint = -1;

// The length is the one that goes with the type just set. A single position of -1 would mean every
// leg, but the single form refuses negative positions before it gets here.
void FitLegs(MvProduct& product, int position, double length) {
  const bool every = position == kEveryJoint;
  if (IsOfClass(product, "VRectSharpBend")) {
    if (every || position == 0) VRectFlangedLegs::FitSharpBendLeg(product, "e", length);
    if (every || position == 1) VRectFlangedLegs::FitSharpBendLeg(product, "f", length);
  }
  if (IsOfClass(product, "VRectBend")) {
    if (every || position == 1) VRectFlangedLegs::FitBendLeg(product, "e", length);
    if (every || position == 0) VRectFlangedLegs::FitBendLeg(product, "f", length);
  }
  // The position is not passed on: even when one joint was changed, each flanged joint of the tee
  // has its leg grown and its flange length set.
  if (IsOfClass(product, "VRectTee")) VRectFlangedLegs::FitTee(product, length);
}

// A tee's flange lengths follow from its legs (FitTee), so setting a type leaves them.
void SetTypeAndLength(VRectFlanged& joint, const MvProduct& product, RectFlangedType type, double length) {
  // Writes the fields directly instead of through SetFlangeType, which would also set a tee's
  // length. That bypasses the lock, so the caller must test it first. The status is left as it is.
  joint.flangeType = type;
  if (!IsOfClass(product, "VRectTee")) joint.flangeLength = length;
}

// The size class of the flange at a position: the table length of its type, else by the
// larger of the two sizes.
int SizeClass(MvProduct& product, int position, double x, double y) {
  const RectFlangedType type = VRectFlanged::GetFlangeTypeFromProduct(&product, position, false);
  // The table length is cut to a whole number, so 20.7 would give 20. A type that has no row gives
  // 0 and does not fall back on the sizes.
  if (type != 0) return static_cast<int>(VRectFlanged::GetCurrentFlangeLengthFromFlangeType(type));
  // Reached when the position has no flanged joint or its type is 0. For sizes 900 and 400 the
  // larger one counts: "BE" gives 30, other countries 20. The limits themselves belong to the
  // smaller class, so 1000 still gives 20.
  const double size = x > y ? x : y;
  if (MvRegUnits::GetCountryName() == "BE") return size <= 800.0 ? 20 : 30;
  if (size <= 1000.0) return 20;
  return size <= 2000.0 ? 30 : 40;
}

}  // namespace

bool VRectFlanged::FlangetypeForCountryClassAndJoint(RectFlangedType type, const std::string& country,
                                                     MvProduct* product, int jointIndex) {
  // The empty name makes the class search land on the default entry. Passing a std::string picks
  // the overload that takes a class name, so this does not call itself.
  const std::string className = product && product->IsRectangular() ? product->GetClassName() : std::string();
  return FlangetypeForCountryClassAndJoint(type, country, className, jointIndex);
}

RectFlangedType VRectFlanged::GetFlangeTypeFromProduct(MvProduct* product, int position, bool forContinue) {
  return TypeOf(FlangedAtPosition(product, position), forContinue);
}

RectFlangedType VRectFlanged::GetFlangeTypeFromProduct(MvProduct* product, bool forContinue) {
  return TypeOf(FirstFlanged(product), forContinue);
}

RectFlangedStatus VRectFlanged::GetFlangeStatusFromProduct(MvProduct* product, int position) {
  VRectFlanged* joint = FlangedAtPosition(product, position);
  return joint ? joint->GetFlangeStatus() : 0;
}

bool VRectFlanged::IsFlangeLockedOnProduct(MvProduct* product, int position) {
  VRectFlanged* joint = FlangedAtPosition(product, position);
  return joint && joint->IsFlangeLocked();
}

void VRectFlanged::LockFlangeOnProduct(MvProduct* product, int position, bool lock) {
  if (VRectFlanged* joint = FlangedAtPosition(product, position)) joint->LockFlange(lock);
}

void VRectFlanged::SetFlangeStatusOnProduct(MvProduct* product, int position, RectFlangedStatus status) {
  // The joint's own setter holds both rules: a locked joint, and a loose status the
  // current country does not allow for the joint's type, are left alone.
  if (VRectFlanged* joint = FlangedAtPosition(product, position)) joint->SetFlangeStatus(status);
}

double VRectFlanged::GetFlangeLengthFromProduct(MvProduct* product) {
  VRectFlanged* joint = FirstFlanged(product);
  return joint ? GetCurrentFlangeLengthFromFlangeType(joint->GetFlangeType()) : 0.0;
}

void VRectFlanged::SetCurrentFlangeTypeFromProduct(MvProduct* product, int position, bool forContinue) {
  // FirstFlanged only tests whether the product has a flange at all; the type then comes from the
  // given position.
  if (FirstFlanged(product)) SetCurrentFlangeType(GetFlangeTypeFromProduct(product, position, forContinue));
}

void VRectFlanged::SetCurrentFlangeTypeFromProduct(MvProduct* product, bool forContinue) {
  if (VRectFlanged* joint = FirstFlanged(product)) SetCurrentFlangeType(TypeOf(joint, forContinue));
}

bool VRectFlanged::CopyFlangeData(MvProduct* target, MvProduct* source) {
  // The class pointers must be the same, so a product and one of a derived class do not match.
  if (target == nullptr || source == nullptr || target->IsA() != source->IsA()) return false;
  // Compares hard joints alone, while the walk below also steps over soft joints. The lists may
  // therefore differ in length, and the walk stops at the end of the shorter one.
  if (target->joints.NumberOfHardJoints() != source->joints.NumberOfHardJoints()) return false;
  MvJointIterator to(&target->joints, false);
  MvJointIterator from(&source->joints, false);
  for (; !to.Done() && !from.Done(); to++, from++) {
    VRectFlanged* targetJoint = VRectFlanged::Cast(to.Joint());
    VRectFlanged* sourceJoint = VRectFlanged::Cast(from.Joint());
    // Plain assignment, not the setters, so a locked target is overwritten as well. The pointer
    // comparison skips a joint copied onto itself, as when both arguments are the same product.
    if (targetJoint && sourceJoint && targetJoint != sourceJoint) *targetJoint = *sourceJoint;
  }
  return true;
}

void VRectFlanged::SetFlangeTypeOnProduct(MvProduct* product, int position, RectFlangedType type) {
  if (product == nullptr || IsExactly(*product, "VLowImpulsRect")) return;
  // The position doubles as the joint index of the class table, so positions above 3 are refused
  // and nothing changes.
  if (!FlangetypeForCountryClassAndJoint(type, MvRegUnits::GetCountryName(), product, position)) return;
  VRectFlanged* target = FlangedAtPosition(product, position);
  if (target == nullptr || target->IsFlangeLocked()) return;
  const double length = GetCurrentFlangeLengthFromFlangeType(type);
  // The type must be stored before the legs are fitted, since changing the legs may rebuild the
  // joints and leave target pointing at an old one.
  SetTypeAndLength(*target, *product, type, length);
  FitLegs(*product, position, length);
}

void VRectFlanged::SetFlangeTypeOnProduct(MvProduct* product, RectFlangedType type) {
  if (product == nullptr || IsExactly(*product, "VLowImpulsRect")) return;
  const std::string country = MvRegUnits::GetCountryName();
  const double length = GetCurrentFlangeLengthFromFlangeType(type);
  for (MvJointIterator it(&product->joints, false); !it.Done(); it++) {
    VRectFlanged* joint = VRectFlanged::Cast(it.Joint());
    if (joint == nullptr || joint->IsFlangeLocked()) continue;
    // The index counts the same entries as the positions of the single form. A joint that does not
    // allow the type is skipped, and the others still take it.
    if (FlangetypeForCountryClassAndJoint(type, country, product, it.Index())) {
      SetTypeAndLength(*joint, *product, type, length);
    }
  }
  // Kept out of the loop because SetData may rebuild the joint list, which the iterator is still
  // walking there.
  FitLegs(*product, kEveryJoint, length);
}

double VRectFlanged::GetInOutLength(VRectFlanged* joint, const std::string& country, MvProduct* product) {
  if (joint == nullptr) return 0.0;
  if (!CountrySupportsIndividualFlanges(country) || product == nullptr || !product->IsRectangular()) {
    return joint->GetFlangeLength();
  }
  const _ClassFlanges* entry = FindClassEntry(country, product->GetClassName());
  if (entry == nullptr) return joint->GetFlangeLength();
  const RectFlangedType type = joint->GetFlangeType();
  for (const _InOutLength& pair : entry->inOutLengths) {
    // The pair of type 0 ends the list and also answers for types not found before it, so it has
    // to stay last.
    if (pair.type == type || pair.type == 0) return pair.length;
  }
  return 0.0;
}

void VRectFlanged::GenerateFlangeCodes(MvProduct* product, std::string& code0, std::string& code1,
                                       std::string& code2, std::string& code3) {
  // The references are gathered in an array so one loop can fill them by joint position; the
  // exchange for tees and dovetails comes after all four are filled.
  const std::array<std::string*, 4> codes = {&code0, &code1, &code2, &code3};
  for (int position = 0; position < 4; ++position) {
    std::string& code = *codes[static_cast<std::size_t>(position)];
    code = GetFlangeTypeAsString(GetFlangeTypeFromProduct(product, position, false));
    // Must come before the clearing below, which would remove the name this test looks for.
    if (position == 0 && code == kOtherName && product && product->model == kAkModelCode) code = "AK20";
    if (code == kOtherName) code.clear();
    // Added after the clearing, so a loose flange without a name still yields "P".
    if (GetFlangeStatusFromProduct(product, position) == kLoose) code += "P";
  }
  // The loop copes with a null product, whose types and statuses read as 0, but the class name
  // needs a real one.
  if (product == nullptr) return;
  const std::string className = product->GetClassName();
  // These are exact names, so a class derived from a tee keeps the plain order. For a tee, code1
  // ends up with the flange of position 2 and code2 with that of position 1.
  if (className == "VRectTee" || className == "VRectRadiusTee" || className == "VRectSharpRadiusTee") {
    std::swap(code1, code2);
  } else if (className == "VRectDovetail" || className == "VRectSharpDovetail") {
    std::swap(code0, code1);
  }
}

int VRectFlanged::GenerateFlangeCodeV1(MvProduct* product) {
  if (product == nullptr) return 0;
  return SizeClass(*product, 0, product->GetData("a"), product->GetData("b"));
}

int VRectFlanged::GenerateFlangeCodeV2(MvProduct* product) {
  if (product == nullptr) return 0;
  std::pair<const char*, const char*> sizes(nullptr, nullptr);
  // Later matches replace earlier ones, so where a class is kin to several of these names the last
  // test that applies decides, the reducer before all others.
  if (IsOfClass(*product, "VRectStraight") || IsOfClass(*product, "VRectSBend")) sizes = {"a", "b"};
  for (const char* name : {"VRectBend", "VRectSharpBend", "VRectBranch", "VRectTee", "VRectYBranch"}) {
    if (IsOfClass(*product, name)) sizes = {"a", "d"};
  }
  if (IsOfClass(*product, "VRectReducer")) sizes = {"c", "d"};
  const double x = sizes.first ? product->GetData(sizes.first) : 0.0;
  const double y = sizes.second ? product->GetData(sizes.second) : 0.0;
  // Comes before the flange is looked at: without any size the answer is 0 even when the second
  // joint carries a flange. One size other than 0 is enough to go on.
  if (x == 0.0 && y == 0.0) return 0;
  return SizeClass(*product, 1, x, y);
}

int VRectFlanged::GenerateFlangeCodeV3(MvProduct* product) {
  if (product == nullptr) return 0;
  // Only tees and Y-branches, with their derived classes, have sizes for the third joint; other
  // products end with 0 at the test below.
  const bool hasBranch = IsOfClass(*product, "VRectTee") || IsOfClass(*product, "VRectYBranch");
  const double x = hasBranch ? product->GetData("a") : 0.0;
  const double y = hasBranch ? product->GetData("h") : 0.0;
  if (x == 0.0 && y == 0.0) return 0;
  return SizeClass(*product, 2, x, y);
}
