// The catalogue's queries: records, sizes, measures, set names and the ranking of the
// priority products.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "catalogue/MvCatalogueCodes.h"
#include "selector/MvProductBuilder.h"
#include "joint/MvDimensionGroupManager.h"
#include "settings/MvRegUnits.h"

namespace {

// A field of the product id's record; empty without a record.
std::string RecordField(const MvProductBuilder::GroupInfos& records,
                        const std::string& productId, std::string MvProductBuilder::GroupInfo::*field) {
  // The member pointer lets one lookup serve the getters for set name, description, picture and
  // joint group. Callers cannot tell a missing record from an empty field.
  const auto record = records.find(productId);
  return record != records.end() ? record->second.*field : std::string();
}

// Orders sizes by diameter. A not-a-number diameter (a damaged catalogue) sorts after
// every number, so the sort keeps a strict weak order.
bool DiameterBefore(const std::pair<double, std::string>& a, const std::pair<double, std::string>& b) {
  // With a plain less-than, a not-a-number would count as equal to every number, which breaks the
  // ordering the sort relies on. Here 100, NaN, 80 sorts to 80, 100, NaN, and two NaNs count as
  // equal.
  return !std::isnan(a.first) && (std::isnan(b.first) || a.first < b.first);
}

}  // namespace

std::string MvProductBuilder::GetProductGroupName(const std::string& dimensionId) const {
  // lower_bound, not find: of several links the first one read names the product.
  const auto link = dimensionProducts.lower_bound(dimensionId);
  // When the id has no link, lower_bound stops at the next greater key, so the key itself must be
  // compared before the link is used.
  if (link != dimensionProducts.end() && link->first == dimensionId) return link->second;
  // The part before the first "- " is taken as the name: "AB- 100" gives "AB". Without that
  // separator find returns npos and the whole id is returned.
  if (MvRegUnits::GetCountryName() == "US") return dimensionId.substr(0, dimensionId.find("- "));
  return std::string(CatalogueCode(MvCatalogueCodeRole::FallbackProductId));
}

// The pointer leads into the table itself, so changes made through it alter the catalogue's
// record, and it must not be used after that record is gone. Null means the id is unknown.
MvProductBuilder::GroupInfo* MvProductBuilder::GetGroupInfo(GroupInfos& table,
                                                            const std::string& productId) {
  const auto record = table.find(productId);
  return record != table.end() ? &record->second : nullptr;
}

std::string MvProductBuilder::GetSetName(const std::string& productId) const {
  return RecordField(groupInfos, productId, &GroupInfo::setName);
}

std::string MvProductBuilder::GetProductDescription(const std::string& productId) const {
  return RecordField(groupInfos, productId, &GroupInfo::description);
}

std::string MvProductBuilder::GetProductPicture(const std::string& productId) const {
  return RecordField(groupInfos, productId, &GroupInfo::picture);
}

std::string MvProductBuilder::GetJointGroupName(const std::string& productId) const {
  return RecordField(groupInfos, productId, &GroupInfo::jointGroupName);
}

std::string MvProductBuilder::GetTypeDescription(const std::string& className) const {
  const auto found = typeDescriptions.find(className);
  return found != typeDescriptions.end() ? found->second : std::string();
}

MvDimensionGroup* MvProductBuilder::GetDimensionGroup(const std::string& name) const {
  return pDimensionGroups->GetGroup(name);
}

const std::vector<double>* MvProductBuilder::GetParams(const std::string& dimensionId) const {
  const auto found = dimensionParams.find(dimensionId);
  return found != dimensionParams.end() ? &found->second : nullptr;
}

// A minimum of zero accepts any list that exists, even an empty one. Callers see null both for an
// unknown id and for a list that is too short.
const std::vector<double>* MvProductBuilder::GetParams(const std::string& dimensionId, int minCount) const {
  const std::vector<double>* params = GetParams(dimensionId);
  // As an unsigned count, a negative minimum is one no list reaches.
  if (params == nullptr || params->size() < static_cast<std::uint32_t>(minCount)) return nullptr;
  return params;
}

std::string MvProductBuilder::GetIndexingParameterName(const std::string& className) const {
  const auto measures = classMeasures.find(className);
  if (measures == classMeasures.end()) return std::string();
  // The first measure marked as indexing wins. An unknown class and a class without such a measure
  // both give an empty name.
  for (const MeasureInfo& measure : measures->second)
    if (measure.indexing) return measure.name;
  return std::string();
}

// Names are appended in the order of the class's measures, so a position in a list that started
// empty matches the measure's index. An unknown class returns false and leaves the list untouched.
bool MvProductBuilder::GetMeasureNames(const std::string& className, std::vector<std::string>& names) const {
  const auto measures = classMeasures.find(className);
  if (measures == classMeasures.end()) return false;
  for (const MeasureInfo& measure : measures->second) names.push_back(measure.name);
  return true;
}

void MvProductBuilder::GetDimensionIds(const std::string& productId, std::vector<std::string>& ids) const {
  const auto [first, last] = productDimensions.equal_range(productId);
  for (auto link = first; link != last; ++link) ids.push_back(link->second);
}

void MvProductBuilder::GetGroupCodes(const std::string& productId, std::vector<std::string>& ids) const {
  for (const auto& [linkedId, dimensionId] : productDimensions)
    if (linkedId == productId) ids.push_back(dimensionId);
}

void MvProductBuilder::GetAllDimensionIds(std::vector<std::string>& ids) const {
  for (const auto& [productId, dimensionId] : productDimensions) ids.push_back(dimensionId);
}

void MvProductBuilder::GetProductIds(const std::string& className, std::vector<std::string>& ids,
                                     const std::string& setName) const {
  const auto [first, last] = classProducts.equal_range(className);
  // A product without a record has an empty set name, so it is dropped when a set is asked for but
  // kept when none is. The order of the range is preserved, and NewFlatOvalConnector relies on the
  // first id.
  for (auto product = first; product != last; ++product)
    if (setName.empty() || GetSetName(product->second) == setName) ids.push_back(product->second);
}

void MvProductBuilder::GetProductIds(const std::string& className, std::vector<std::string>& ids) const {
  GetProductIds(className, ids, std::string());
}

bool MvProductBuilder::GetProductNames(std::vector<std::string>& names) const {
  for (const auto& [productId, record] : groupInfos) names.push_back(productId);
  return !names.empty();
}

void MvProductBuilder::GetSetList(std::vector<std::string>& names) const {
  names.insert(names.end(), setNames.begin(), setNames.end());
}

// Appends the product's sizes by rising diameter and returns the id of the size with the given
// diameter, or an empty string. diameterIndex works both ways: with a record it is overwritten by
// the search below, without one the caller's value is used.
std::string MvProductBuilder::GetDimensionIds(const std::string& productId, std::vector<std::string>& ids,
                                              int& diameterIndex, double diameter) const {
  const auto record = groupInfos.find(productId);
  if (record != groupInfos.end()) {
    diameterIndex = -1;
    const auto measures = classMeasures.find(record->second.className);
    if (measures == classMeasures.end()) return std::string();
    const std::vector<MeasureInfo>& names = measures->second;
    // The search stops at the first measure whose name starts with "dia": for measures "length"
    // and "diameter" the index becomes 1.
    for (std::size_t i = 0; i < names.size() && diameterIndex < 0; ++i)
      if (names[i].name.starts_with("dia")) diameterIndex = static_cast<int>(i);
    if (diameterIndex < 0) return std::string();
  }
  std::string result;
  std::vector<std::pair<double, std::string>> sizes;
  const auto [first, last] = productDimensions.equal_range(productId);
  for (auto link = first; link != last; ++link) {
    const std::vector<double>* params = GetParams(link->second, diameterIndex);
    // GetParams was asked for diameterIndex values, one fewer than needed: for index 2 a list of
    // two passes there but has no element 2. This test skips such a size.
    if (params == nullptr || diameterIndex < 0 || params->size() <= static_cast<std::size_t>(diameterIndex))
      continue;
    const double value = (*params)[static_cast<std::size_t>(diameterIndex)];
    sizes.emplace_back(value, link->second);
    // The match is exact, without tolerance, and if several sizes have this diameter the last one
    // linked is returned.
    if (value == diameter) result = link->second;
  }
  std::stable_sort(sizes.begin(), sizes.end(), DiameterBefore);
  // A dimension linked more than once is listed once, at its first place in the sorted order.
  std::set<std::string> appended;
  for (const auto& [value, dimensionId] : sizes)
    if (appended.insert(dimensionId).second) ids.push_back(dimensionId);
  return result;
}

// Collects the matching products keyed by priority, so they come out in rising priority. Raised
// priorities are written back to groupInfos and stay in force for later calls.
void MvProductBuilder::GetPriorityProducts(const std::string& setName, const std::string& className,
                                           const std::string& jointGroupName, std::vector<std::string>& productIds) {
  std::map<std::int32_t, std::string> collected;  // priority -> product id
  for (auto& [productId, record] : groupInfos) {
    const std::string* effectiveClass = &record.className;
    const std::string* effectiveJointGroup = &record.jointGroupName;
    const auto alias = classAliases.lower_bound(record.className);
    const bool aliased = alias != classAliases.end() && alias->first == record.className;
    if (aliased) {
      effectiveClass = &alias->second;
      // Pointing at the requested value makes the joint group test below succeed, so an aliased
      // class asked for without a joint group matches whatever its record says.
      if (jointGroupName.empty()) effectiveJointGroup = &jointGroupName;
    }
    if (record.setName != setName || *effectiveClass != className || *effectiveJointGroup != jointGroupName ||
        record.priority <= 0)
      continue;
    if (aliased) {
      // A priority at the top of the range cannot be raised past a taken one; such a
      // product stays out rather than overflow.
      while (collected.contains(record.priority) && record.priority < std::numeric_limits<std::int32_t>::max())
        ++record.priority;
    }
    // emplace keeps the entry already there, so a product without an alias whose priority is taken
    // is left out.
    collected.emplace(record.priority, productId);
  }
  for (const auto& [priority, productId] : collected) productIds.push_back(productId);
}

void MvProductBuilder::GetProductTypes(const std::string& setName,
                                       std::vector<std::pair<std::string, std::string>>& kinds) {
  std::set<std::pair<std::string, std::string>> withChoice;
  // A kind is ranked once: after its first ranking its priorities are all distinct, so a
  // second one would give the same products and raise nothing.
  std::set<std::pair<std::string, std::string>> ranked;
  for (const auto& [productId, record] : groupInfos) {
    if (record.setName != setName || record.priority <= 0) continue;
    if (!ranked.emplace(record.className, record.jointGroupName).second) continue;
    std::vector<std::string> products;
    // This may raise priorities in the table being walked, but it neither adds nor removes
    // records, so the loop stays valid.
    GetPriorityProducts(setName, record.className, record.jointGroupName, products);
    if (products.size() > 1) withChoice.emplace(record.className, record.jointGroupName);
  }
  // Only kinds with at least two ranked products get here, ordered by class and then joint group.
  kinds.insert(kinds.end(), withChoice.begin(), withChoice.end());
}
