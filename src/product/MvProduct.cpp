/*
 * Moves a product's published parameters in and out as name-to-value maps and answers questions
 * about its shape, model and lining. The by-name and product-to-product setters both end in the
 * map setter, which stores the values and then rebuilds the joints. The shape queries look at the
 * classes of those joints, so their answers depend on the joints having been built.
 */
#include "product/MvProduct.h"

#include <cmath>
#include <numbers>

#include "calc/MvDiagram.h"
#include "settings/MvAcMain.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "joint/MvRectJoint.h"
#include "object/ExchangeMap.h"
#include "settings/MvDisciplineBase.h"
#include "settings/MvProjectSettings.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(MvProduct, "MvProduct", "MvObject")

namespace {
// Set names of the maker's lined double-wall series begin with these.
constexpr std::string_view kDoubleWallPrefix = MvSeriesCircDoubleWall1;
constexpr std::string_view kFlatOvalDoubleWallPrefix = MvSeriesFlatOvalDoubleWallPrefix;
// Lining type of breakable lined products.
constexpr int kBreakableLiningType = 2;

bool BeginsWith(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

template <class JointClass>
bool AnyJointOf(const MvJointPList& joints) {
  for (const auto& [index, joint] : joints.GetEntries())
    if (MvClassFamily::IsOfRegisteredClass<JointClass>(joint)) return true;
  return false;
}
}  // namespace

MvProduct::MvProduct() : extendedData(std::make_unique<MvExtendedDataManager>()) {}

MvProduct::~MvProduct() {
  joints.PurgeAll();
}

void MvProduct::SetData(const DataMap& data) {
  // Dropped before any value changes, so bodies kept for the old shape cannot pass for the new
  // one.
  bodyKey = 0;
  MvObject::SetData(data);
  // Must follow the base call, because the joints are rebuilt from the values just stored.
  UpdateJointStructure();
}

void MvProduct::GetData(DataMap& data) { MvObject::GetData(data); }

void MvProduct::SetDefaultData() {
  if (!HasLiningType()) return;
  const MvProjectSettings& settings = MvAcMain::ProjSettings();
  // Being breakable outranks the set name: a breakable flat-oval product gets the fixed type,
  // whatever the project settings say.
  if (IsBreakable())
    liningType = kBreakableLiningType;
  else if (BeginsWith(setName, kFlatOvalDoubleWallPrefix))
    liningType = settings.defaultLiningType;
  else
    liningType = settings.doubleWallLiningType;
}

MvObject* MvProduct::Clone() {
  MvObject* copy = nullptr;
  try {
    copy = MvObject::Clone();
  } catch (const MvDef::ErrorStatus&) {
    return nullptr;
  }
  // The cast gives null for a null copy, which is then returned as it is.
  if (auto* product = dynamic_cast<MvProduct*>(copy)) product->keepUnadjusted = keepUnadjusted;
  return copy;
}

void MvProduct::GetParams(std::vector<MvParamHolder*>& params) {
  DataMap data;
  MvObject::GetData(data);
  // Pointers already in the vector are overwritten or cut off without being deleted, so it should
  // own nothing on entry.
  params.resize(data.size());
  std::size_t i = 0;
  for (const auto& [name, value] : data) {
    // Angles are stored in radians: pi / 2 is handed out as 90.
    const double shown = name == "angle" ? value * 180.0 / std::numbers::pi : value;
    params[i++] = new MvParamHolder{name, shown};
  }
}

void MvProduct::CreateGuid() { guid = NewGuidString(); }

double MvProduct::GetData(const std::string& name) {
  DataMap data;
  GetData(data);
  auto found = data.find(name);
  return found == data.end() ? 0.0 : found->second;
}

void MvProduct::SetData(const std::string& name, double value) {
  DataMap data;
  GetData(data);
  // An unknown name changes no value, yet the whole map is still applied and the joints are
  // rebuilt.
  if (auto found = data.find(name); found != data.end()) found->second = value;
  SetData(data);
}

void MvProduct::SetData(MvProduct* other) {
  DataMap data;
  other->GetData(data);
  SetData(data);
}

void MvProduct::InitializeExchangeValues() {
  ExchangeMap map;
  Exchange(&map);
  // Writes straight through the registered field pointers, so neither the joints nor bodyKey
  // follow until SetData runs.
  for (const auto& [name, field] : map.GetItems()) *field = 0.0;
}

std::string MvProduct::GetModelName() {
  const std::string name = GetDimensionName();
  if (name.find(model) != std::string::npos) return model;
  constexpr std::size_t kMaxModelLength = 8;
  // The name is cut at the first dash, else the first space, if that lies at index 8 or less:
  // "ABC-160" gives "ABC", while "ABCDEFGHIJ-160" stays whole.
  std::size_t p = name.find('-');
  if (p == std::string::npos || p > kMaxModelLength) p = name.find(' ');
  if (p == std::string::npos || p > kMaxModelLength) p = name.size();
  return name.substr(0, p);
}

bool MvProduct::HasLiningType() {
  return MvRegUnits::GetCountryName() == "US" &&
         (BeginsWith(setName, kDoubleWallPrefix) || BeginsWith(setName, kFlatOvalDoubleWallPrefix));
}

// Circular is what remains, so a product without joints counts as circular too.
bool MvProduct::IsCircular() const { return !IsRectangular() && !IsFlatOval(); }
bool MvProduct::IsRectangular() const { return AnyJointOf<MvRectJoint>(joints); }
bool MvProduct::IsFlatOval() const { return AnyJointOf<MvFlatOvalJoint>(joints); }

bool MvProduct::GetFirstConnectedId(MvProductId& otherId) const {
  const MvProductConnection* first = connections.GetAt(0);
  if (!first) return false;
  otherId = first->otherProductId;
  return true;
}
