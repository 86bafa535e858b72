/*
 * Keeps the flange state of one rectangular joint and answers questions about flange types from
 * the class's constant tables. Setting a type also takes over its table length, and both setters
 * give way to the lock. Records are read in the order type, length, status, lock, with old type
 * numbers converted on the way. The country queries search lists that end with type 0 and compare
 * each entry before testing for that end, so type 0 itself is found. The current type is shared by
 * the whole process and feeds the default constructor; changing it leaves existing joints as they
 * are.
 */
#include "product/VRectFlanged.h"

#include <algorithm>

#include "filing/MvFiler.h"
#include "settings/MvRegUnits.h"

MV_DEFINE_CLASS(VRectFlanged, "VRectFlanged", "MvRectJoint")

RectFlangedType VRectFlanged::eCurrentRectFlangedType = 0;

namespace {

// Version from which a flange record holds status and lock, and from which old type
// numbers are converted only in "DK".
constexpr int kStatusAndLockVersion = 407;
constexpr RectFlangedStatus kLoose = 1;
constexpr double kDefaultThickness = 12.5;
// Upper bound of the country queries: a type above it is refused before a table is searched, so a
// new higher type number needs this raised too.
constexpr RectFlangedType kHighestType = 81;

// How an old type number reads today: the new type and whether it was a loose variant.
struct OldTypeConversion {
  RectFlangedType oldType;
  RectFlangedType newType;
  bool loose;  // false: the status is kept
};

// No new type appears here as an old type, so converting a type twice gives the same type as
// converting it once. The entries with false are also the ones whose names ConvertOldNameToNew
// renames.
constexpr OldTypeConversion kOldTypes[] = {
    {2, 1, true},   {14, 11, true}, {15, 12, true}, {16, 13, true}, {19, 18, true},
    {21, 20, true}, {55, 78, false}, {56, 79, false}, {57, 80, false}, {58, 78, true},
    {59, 79, true}, {60, 80, true}, {77, 53, true},
};

// The first row of a type wins. Callers must handle null, because SetFlangeType accepts types that
// have no row.
const _FlangeInfo* RowOfType(RectFlangedType type) {
  for (const _FlangeInfo& row : VRectFlanged::FlangeInfo) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

const _FlangeInfo* RowOfName(const std::string& name) {
  for (const _FlangeInfo& row : VRectFlanged::FlangeInfo) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

double ThicknessOf(RectFlangedType type) {
  const _FlangeInfo* row = RowOfType(type);
  return row ? row->thickness : kDefaultThickness;
}

bool IsDenmark() { return MvRegUnits::GetCountryName() == "DK"; }

// The countries that share the German flange families.
bool HasGermanFlanges(const std::string& country) { return country == "DE" || country == "RO" || country == "BG"; }

// Walks a list ended by 0: true when the type comes before the end.
bool ListAllows(const std::vector<RectFlangedType>& list, RectFlangedType type) {
  for (const RectFlangedType entry : list) {
    if (entry == type) return true;
    if (entry == 0) return false;
  }
  return false;
}

bool Contains(const std::vector<RectFlangedType>& list, RectFlangedType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

// Compares the exact class name, so a class derived from the opening does not count; a null joint
// answers false.
bool IsExactlyOpening(const MvRectJoint* joint) {
  const MvObjectClass* cls = joint ? joint->IsA() : nullptr;
  return cls && cls->GetName() == "VRectOpening";
}

}  // namespace

VRectFlanged::VRectFlanged() : VRectFlanged(eCurrentRectFlangedType) {}

// The lock starts as false, so the setter takes effect here. During construction the calls reach
// this class's own versions, even when a derived joint is being built.
VRectFlanged::VRectFlanged(RectFlangedType type) { SetFlangeType(type); }

void VRectFlanged::InFields(MvFiler* filer) {
  MvRectJoint::InFields(filer);
  InExtraFields(filer);
}

void VRectFlanged::OutFields(MvFiler* filer) {
  MvRectJoint::OutFields(filer);
  OutExtraFields(filer);
}

void VRectFlanged::InExtraFields(MvFiler* filer) {
  filer->ReadInt(&flangeType);
  filer->ReadDouble(&flangeLength);
  // Such a record ends after the length, so reading on would consume what follows it. Type 14
  // comes out as type 11 and loose; type 55 comes out as 78 with the status untouched. The lock
  // keeps its value as well.
  if (filer->GetVersion() < kStatusAndLockVersion) {
    ConvertOldFlangetypeToNew(flangeType, flangeStatus);
    return;
  }
  filer->ReadInt(&flangeStatus);
  // Must follow the status read, because a loose variant overrides the status: a stored type 2
  // with status 0 becomes type 1 with status 1.
  if (IsDenmark()) ConvertOldFlangetypeToNew(flangeType, flangeStatus);
  filer->ReadBoolean(&locked);
}

// The order must match InExtraFields, which reads the four values back one by one.
void VRectFlanged::OutExtraFields(MvFiler* filer) {
  filer->WriteInt(flangeType);
  filer->WriteDouble(flangeLength);
  filer->WriteInt(flangeStatus);
  filer->WriteBoolean(locked);
}

MvObject* VRectFlanged::Clone() { return new VRectFlanged(*this); }

// Calls MvJoint's version directly, passing over MvRectJoint's level.
void VRectFlanged::GetListInfo(std::string& out) { MvJoint::GetListInfo(out); }

// The status is not checked again here, so a loose status set for the earlier type stays. To have
// the country rule applied to a new type, set the type first and the status after it.
void VRectFlanged::SetFlangeType(RectFlangedType type) {
  if (locked) return;
  flangeType = type;
  flangeLength = InternalGetFlangeLength();
}

void VRectFlanged::SetFlangeStatus(RectFlangedStatus status) {
  if (locked) return;
  if (status == kLoose && !LooseAllowedForCountryAndType(MvRegUnits::GetCountryName(), flangeType)) return;
  flangeStatus = status;
}

RectFlangedStatus VRectFlanged::GetFlangeStatus() { return flangeStatus; }

void VRectFlanged::LockFlange(bool lock) { locked = lock; }

bool VRectFlanged::IsFlangeLocked() { return locked; }

RectFlangedType VRectFlanged::GetFlangeType() { return flangeType; }

RectFlangedType VRectFlanged::GetFlangeTypeForContinue() {
  // This rule holds in every country, while the profile rules below depend on the current one. In
  // "DE", type 31 continues as 11; elsewhere it stays 31.
  if (flangeType == 2 || flangeType == 3) return 1;
  if (HasGermanFlanges(MvRegUnits::GetCountryName())) {
    if (flangeType == 29 || flangeType == 31) return 11;
    if (flangeType == 33) return 12;
    if (flangeType == 35) return 13;
  }
  return flangeType;
}

double VRectFlanged::GetFlangeLength() { return flangeLength; }

double VRectFlanged::GetFlangeThickness() { return ThicknessOf(flangeType); }

std::string VRectFlanged::GetFlangeTypeAsString(bool withStatus) {
  std::string name = GetFlangeTypeAsString(flangeType);
  if (withStatus && flangeStatus == kLoose) name += "-LOOSE";
  return name;
}

double VRectFlanged::InternalGetFlangeLength() { return GetCurrentFlangeLengthFromFlangeType(flangeType); }

void VRectFlanged::ConvertOldFlangetypeToNew(RectFlangedType& type, RectFlangedStatus& status) {
  for (const OldTypeConversion& conversion : kOldTypes) {
    if (conversion.oldType != type) continue;
    type = conversion.newType;
    if (conversion.loose) status = kLoose;
    return;
  }
  // Reached only by types that need no conversion. In "DK" the status is kept, since the
  // conversion there also runs on current records whose status has just been read.
  if (!IsDenmark()) status = 0;
}

std::string VRectFlanged::GetFlangeTypeAsString(RectFlangedType type) {
  if (const _FlangeInfo* row = RowOfType(type)) return row->name;
  // The "DK" answer dereferences the row of type 1, so the flange table must keep that row.
  return IsDenmark() ? RowOfType(1)->name : "OTHER";
}

RectFlangedType VRectFlanged::GetFlangeEnumFromString(const std::string& name) {
  if (const _FlangeInfo* row = RowOfName(ConvertOldNameToNew(name))) return row->type;
  return IsDenmark() ? 1 : 0;
}

std::string VRectFlanged::ConvertOldNameToNew(const std::string& name) {
  for (const OldTypeConversion& conversion : kOldTypes) {
    if (conversion.loose) continue;
    // Both lookups are used without a null check, so the table must keep rows for types 55 to 57
    // and 78 to 80.
    if (name == RowOfType(conversion.oldType)->name) return RowOfType(conversion.newType)->name;
  }
  return name;
}

RectFlangedType VRectFlanged::GetCurrentFlangeType() { return eCurrentRectFlangedType; }

void VRectFlanged::SetCurrentFlangeType(RectFlangedType type) { eCurrentRectFlangedType = type; }

double VRectFlanged::GetCurrentFlangeLengthFromFlangeType(RectFlangedType type) {
  const _FlangeInfo* row = RowOfType(type);
  return row ? MvRegUnits::MeasureValue(row->length) : 0.0;
}

double VRectFlanged::GetCurrentFlangeLength() { return GetCurrentFlangeLengthFromFlangeType(eCurrentRectFlangedType); }

double VRectFlanged::GetCurrentFlangeThickness() { return ThicknessOf(eCurrentRectFlangedType); }

const _CountryInfo& VRectFlanged::GetCountryInfoForCountry(const std::string& country) {
  const std::vector<_CountryInfo>& table = CountryInfo();
  if (!country.empty()) {
    for (const _CountryInfo& row : table) {
      if (row.country == country) return row;
    }
  }
  // The last row stands for no match, and its reference looks like any other. Callers that must
  // tell an unknown country apart compare row.country with the code they asked for.
  return table.back();
}

bool VRectFlanged::CountrySupportsIndividualFlanges(const std::string& country) {
  return GetCountryInfoForCountry(country).individualFlanges;
}

bool VRectFlanged::FlangetypeForCountry(RectFlangedType type, const std::string& country) {
  if (country.empty() || type < 0 || type > kHighestType) return false;
  const _CountryInfo& row = GetCountryInfoForCountry(country);
  if (row.country != country) return false;
  for (const _CountryFlange& offered : row.types) {
    if (offered.type == type) return true;
    if (offered.type == 0) return false;
  }
  return false;
}

const _ClassFlanges* VRectFlanged::FindClassEntry(const std::string& country, const std::string& className) {
  for (const _FlangeForClassCountryAndJointInfo& block : FlangeForClassCountryAndJointInfo()) {
    if (block.country != country) continue;
    for (const _ClassFlanges& entry : block.entries) {
      // An empty class name matches everything, so the default entry has to come last in its
      // block; an entry behind it would not be reached.
      if (entry.className.empty() || entry.className == className) return &entry;
    }
    return nullptr;
  }
  return nullptr;
}

bool VRectFlanged::FlangetypeForCountryClassAndJoint(RectFlangedType type, const std::string& country,
                                                     const std::string& className, int jointIndex) {
  // The joint index is checked even for countries whose answer does not depend on the joint, so
  // index 4 is refused everywhere.
  if (country.empty() || type < 0 || type > kHighestType || jointIndex < 0 || jointIndex > 3) return false;
  if (!CountrySupportsIndividualFlanges(country)) return FlangetypeForCountry(type, country);
  const _ClassFlanges* entry = FindClassEntry(country, className);
  return entry && ListAllows(entry->allowed[static_cast<std::size_t>(jointIndex)], type);
}

bool VRectFlanged::LooseAllowedForCountryAndType(const std::string& country, RectFlangedType type) {
  if (country.empty()) return false;
  const _CountryInfo& row = GetCountryInfoForCountry(country);
  if (row.country != country) return false;
  for (const _CountryFlange& offered : row.types) {
    if (offered.type == type) return offered.loose;
  }
  return false;
}

bool VRectFlanged::IsValidConnection(VRectFlanged* a, VRectFlanged* b) {
  if (!a || !b) return true;
  const RectFlangedType ta = a->GetFlangeType();
  const RectFlangedType tb = b->GetFlangeType();
  // The order of these tests matters: type 53 is refused even against another 53 or type 0, and
  // only then does type 0 accept any partner.
  if (ta == 53 || tb == 53) return false;
  if (ta == 0 || tb == 0) return true;
  const auto standardAndVariant = [](RectFlangedType x, RectFlangedType y) { return x == 1 && (y == 2 || y == 3); };
  // Covers 1 with 2 and 1 with 3 in either order. The pair 2 and 3 is not covered and goes on to
  // the country's groups.
  if (standardAndVariant(ta, tb) || standardAndVariant(tb, ta)) return true;
  if (ta == tb) return true;
  const std::string country = MvRegUnits::GetCountryName();
  for (const _ValidConnections& row : ValidConnections()) {
    if (row.country != country) continue;
    for (const std::vector<RectFlangedType>& group : row.groups) {
      // The first group holding ta decides alone. If a group held 11 and 18, then 11 against 18
      // would pass and 11 against 20 would fail without a look at later groups.
      if (Contains(group, ta)) return Contains(group, tb);
    }
    return false;
  }
  return false;
}

bool VRectFlanged::IsValidConnection(MvRectJoint* a, MvRectJoint* b) {
  VRectFlanged* fa = VRectFlanged::Cast(a);
  VRectFlanged* fb = VRectFlanged::Cast(b);
  // The arguments are VRectFlanged pointers, so this picks the other overload and does not
  // recurse.
  if (fa && fb) return IsValidConnection(fa, fb);
  const VRectFlanged* considered = nullptr;
  if (fa && IsExactlyOpening(b)) {
    considered = fa;
  } else if (fb && IsExactlyOpening(a)) {
    considered = fb;
  }
  if (!considered) return true;
  return Contains(OpeningFlangeTypes(), considered->flangeType);
}
