/*
 * Keeps the selector's index, a map from range and class to an inner map of joint groups by name.
 * addMeasure finds or makes the joint group and stores the value both in it and in its sub-index
 * by product id. The inner maps hold plain pointers, so Release must delete the joint groups
 * before an inner map is dropped.
 */
#include "selector/MvSelector.h"

#include "selector/MvProductBuilder.h"
#include "selector/MvSelectorJointGroup.h"

MvSelector::MvSelector(MvProductBuilder* builder) : pBuilder(builder) {}

MvSelector::~MvSelector() { Clear(); }

// Entries without a joint group need no check here, since deleting a null pointer does nothing.
void MvSelector::Release(JointGroups& groups) {
  for (auto& [name, group] : groups) delete group;
  groups.clear();
}

void MvSelector::addMvSelectorJointGroup(const std::string& range, const std::string& className,
                                         const std::string& jointGroupName, MvSelectorJointGroup* jointGroup) {
  std::unique_ptr<JointGroups>& groups = jointGroupIndex[Key(range, className)];
  if (groups == nullptr) groups = std::make_unique<JointGroups>();
  groups->emplace(jointGroupName, jointGroup);
}

MvSelectorJointGroup* MvSelector::getSelectorJointGroup(const std::string& range, const std::string& className,
                                                        const std::string& jointGroupName) const {
  const auto entry = jointGroupIndex.find(Key(range, className));
  // The empty check also guards begin() below, which an empty name dereferences.
  if (entry == jointGroupIndex.end() || entry->second->empty()) return nullptr;
  const JointGroups& groups = *entry->second;
  if (jointGroupName.empty()) return groups.begin()->second;
  const auto group = groups.find(jointGroupName);
  return group != groups.end() ? group->second : nullptr;
}

void MvSelector::addMeasure(const std::string& range, const std::string& className,
                            const std::string& jointGroupName, const std::string& measure, double value,
                            const std::string& code) {
  MvSelectorJointGroup* group = getSelectorJointGroup(range, className, jointGroupName);
  if (group == nullptr) {
    auto fresh = std::make_unique<MvSelectorJointGroup>();
    addMvSelectorJointGroup(range, className, jointGroupName, fresh.get());
    // The second lookup shows whether the index took the new group. If an entry without a joint
    // group holds the name, emplace changed nothing, and fresh still owns the group and frees it
    // on return.
    if (getSelectorJointGroup(range, className, jointGroupName) != fresh.get()) return;
    group = fresh.release();
  }
  group->addValue(measure, value, code);
  // Without a catalogue a size has no product id to be indexed under.
  if (pBuilder != nullptr) group->productIndex(pBuilder->GetProductGroupName(code)).addValue(measure, value, code);
}

void MvSelector::Clear() {
  for (auto& [key, groups] : jointGroupIndex) Release(*groups);
  jointGroupIndex.clear();
}

void MvSelector::Clear(std::set<Key> keys) {
  for (const Key& key : keys) {
    const auto entry = jointGroupIndex.find(key);
    if (entry == jointGroupIndex.end()) continue;
    Release(*entry->second);
    jointGroupIndex.erase(entry);
  }
}
