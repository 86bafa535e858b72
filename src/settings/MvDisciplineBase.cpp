#include "settings/MvDisciplineBase.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <set>

#include "util/MvUtil.h"

MV_DEFINE_CLASS(MvDisciplineBase, "MvDisciplineBase", "MvObject")

const char* MvDisciplineBase::queryGroup() const { return ""; }
const char* MvDisciplineBase::queryDiscipline() const { return ""; }
const char* MvDisciplineBase::querySystemType() const { return ""; }

MvDef::SystemClass MvDisciplineBase::SystemClass() const { return MvDef::eNoSystemClass; }

bool MvDisciplineBase::DefaultDisciplineData(double& value1, double& value2) const {
  value1 = 0.0;
  value2 = 0.0;
  return false;
}

namespace {

// A new object of the class when it is a discipline; any other object is freed.
std::unique_ptr<MvDisciplineBase> MakeDiscipline(MvObjectClass* cls) {
  std::unique_ptr<MvObject> object(cls ? cls->CreateMvObject() : nullptr);
  if (!MvDisciplineBase::Cast(object.get())) return nullptr;
  return std::unique_ptr<MvDisciplineBase>(static_cast<MvDisciplineBase*>(object.release()));
}

bool Matches(const MvDisciplineBase& probe, const char* name, const char* systemType) {
  const char* discipline = probe.queryDiscipline();
  if (std::strcmp(probe.queryGroup(), name) != 0 && std::strcmp(discipline, name) != 0) return false;
  if (*discipline == '\0') return false;
  return !systemType || *systemType == '\0' || std::strcmp(systemType, probe.querySystemType()) == 0;
}

}  // namespace

MvDisciplineBase* MvDisciplineBase::GetDiscipline(const char* name, const char* systemType) {
  if (!name) return nullptr;
  if (MvObjectClass* named = MvObjectClass::Get(name)) {
    // The name may come from a project file: only a discipline class is ever made.
    if (!gpDesc || !named->IsA(gpDesc)) return nullptr;
    return MakeDiscipline(named).release();
  }
  if (!gpDesc) return nullptr;
  std::set<MvObjectClass*> candidates;
  gpDesc->GetSubSequentChildren(candidates);
  for (MvObjectClass* cls : candidates) {
    // Discipline objects hold no state, so the matching probe is the object asked for.
    std::unique_ptr<MvDisciplineBase> probe = MakeDiscipline(cls);
    if (probe && Matches(*probe, name, systemType)) return probe.release();
  }
  return nullptr;
}

MvDisciplineBase* MvDisciplineBase::GetSystemClass(MvDef::SystemClass systemClass) const {
  MvObjectClass* start = IsA();
  if (!start) return nullptr;
  // A system-type class looks among its siblings.
  if (SystemClass() != MvDef::eNoSystemClass && start->GetParent()) start = start->GetParent();
  std::set<MvObjectClass*> candidates;
  start->GetSubSequentChildren(candidates);
  for (MvObjectClass* cls : candidates) {
    std::unique_ptr<MvDisciplineBase> candidate = MakeDiscipline(cls);
    if (candidate && candidate->SystemClass() == systemClass) return candidate.release();
  }
  return nullptr;
}

bool MvDisciplineBase::SupportsMinLength() const { return false; }
bool MvDisciplineBase::SupportsLargeAngles() const { return true; }
double MvDisciplineBase::SupportedLargeAngle() const { return std::numbers::pi; }

bool MvDisciplineBase::calcCircBendLength(double, double, double&) const { return false; }
bool MvDisciplineBase::calcCircReducer(double, double, double, double&) const { return false; }
bool MvDisciplineBase::calcCircTee(double, double, double, double&, double&, double&) const { return false; }

void MvDisciplineBase::GetPossibleAngles(double, std::vector<double>&) const {}

double MvDisciplineBase::EvaluatePolynomial(double x, double y, const std::vector<double>& polynomial) {
  if (polynomial.size() < 2) return 0.0;
  // Stored counts may be anything a data file holds: truncated, saturated, NaN as 0.
  const int degree = RoundToInt(std::trunc(polynomial[0]));
  const int variables = RoundToInt(std::trunc(polynomial[1]));
  std::size_t next = 2;
  // A short coefficient list ends the sum rather than reading past it.
  auto coefficient = [&](double& k) {
    if (next >= polynomial.size()) return false;
    k = polynomial[next++];
    return true;
  };
  double value = 0.0;
  double k = 0.0;
  if (variables < 2) {
    for (int p = degree; p >= 0 && coefficient(k); --p) value += k * std::pow(x, p);
    return value;
  }
  for (int px = degree; px >= 0; --px) {
    for (int py = degree - px; py >= 0; --py) {
      if (!coefficient(k)) return value;
      value += k * std::pow(x, px) * std::pow(y, py);
    }
  }
  return value;
}

