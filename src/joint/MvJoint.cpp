/*
 * Gives joints their common behaviour: filing of placement, hard flag and system type, comparing
 * and spreading the system type, and the test whether two joints face each other. The dimension
 * and width answers here are those of a joint without a shape. The system type is filed only from
 * a certain filer version on, and reading and writing ask the same method about it so that they
 * agree.
 */
#include "joint/MvJoint.h"

#include <cctype>

#include "filing/MvFiler.h"
#include "joint/MvJointPList.h"
#include "util/MvGe.h"

MV_DEFINE_CLASS(MvJoint, "MvJoint", "MvObject")

namespace {

// Version from which a joint record carries its system type.
constexpr int kSystemTypeVersion = 600;

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  // Texts of different length never match; two empty ones do.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    // ASCII only: the locale must not change which system types match.
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    if (lower(ca) != lower(cb)) return false;
  }
  return true;
}

}  // namespace

void MvJoint::InFields(MvFiler* filer) {
  filer->ReadItem(&situation);
  filer->ReadItem(&hard);
  // With an older filer the system type is not read and keeps its present value.
  if (FileExtraSystemClassData(filer)) filer->ReadItem(&systemType);
}

void MvJoint::OutFields(MvFiler* filer) {
  filer->WriteItem(situation);
  filer->WriteItem(hard);
  if (FileExtraSystemClassData(filer)) filer->WriteItem(systemType);
}

void MvJoint::InExtraFields(MvFiler*) {}

void MvJoint::OutExtraFields(MvFiler*) {}

MvDimension* MvJoint::GetDimension() { return nullptr; }

double MvJoint::GetWidth() { return 0.0; }

void MvJoint::GetListInfo(std::string& out) {
  // The assignment discards what out held. With no system type the text ends in the space.
  out = GetClassName();
  out += ' ';
  out += systemType;
}

bool MvJoint::FileExtraSystemClassData(MvFiler* filer) {
  // A null filer counts as one without the system type.
  return filer && filer->GetVersion() >= kSystemTypeVersion;
}

std::string MvJoint::GetSystemType() { return systemType; }

void MvJoint::TransferSystemType(MvJointPList* joints, MvJoint* source) {
  if (!source) return;
  const std::string type = source->GetSystemType();
  // A source without a type never wipes the types already set.
  if (type.empty()) return;
  // Without a list only this joint takes the type; with one, this joint changes only if the list
  // holds it.
  if (!joints) {
    systemType = type;
    return;
  }
  // Every entry, by its own index: a list may skip indices (soft joints sit high).
  for (const auto& [index, joint] : joints->GetEntries()) {
    if (joint != nullptr) joint->systemType = type;
  }
}

bool MvJoint::MatchSystemType(const MvJoint& other) const {
  return EqualIgnoringCase(systemType, other.systemType);
}

bool MvJoint::MatchSystemType(const std::string& type) const {
  return EqualIgnoringCase(systemType, type);
}

double MvJoint::DistanceTo(const MvJoint& other) const {
  // Only the origins count; the directions of the joints play no part.
  return situation.origin.distanceTo(other.situation.origin);
}

double MvJoint::DistanceTo(const AcGePoint3d& point) const {
  return situation.origin.distanceTo(point);
}

// Each joint's opposite placement slides along its own x axis by the distance between the two
// joints. It must land on the other joint and, once turned back, equal the other's opposite
// placement. For origins at x 0 and x 10, the first one's opposite axis must point along +x and
// the second one's along -x. Joints set off sideways fail, because the slide ends elsewhere.
bool MvJoint::IsPossiblePairTo(const MvJoint& other) const {
  const double d = DistanceTo(other);
  const MvSituation a = situation.Opposite();
  const MvSituation b = other.situation.Opposite();
  MvSituation movedA = a;
  movedA.origin = MvGe::Polar(a.origin, a.xAxis, d);
  MvSituation movedB = b;
  movedB.origin = MvGe::Polar(b.origin, b.xAxis, d);
  movedA.SetOpposite();
  movedB.SetOpposite();
  // Both directions must hold, so the answer does not depend on which joint is asked.
  return movedA.IsEqualTo(b, 0) && movedB.IsEqualTo(a, 0);
}
