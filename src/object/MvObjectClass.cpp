#include "object/MvObjectClass.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

#include "object/MvObject.h"

MvObjectClass* MvObjectClass::pMainObject = nullptr;
std::list<MvObjectClass*> MvObjectClass::looseClasses;
std::vector<MvObjectClass*> MvObjectClass::duplicateClasses;
std::unordered_map<std::string, MvObjectClass*, MvObjectClass::NameHash, std::equal_to<>>
    MvObjectClass::linkedByName;

MvObjectClass::MvObjectClass() = default;

MvObjectClass::~MvObjectClass() = default;

void MvObjectClass::AddClass(const char* className, const char* parentClassName) {
  name = className ? className : "";
  parentName = parentClassName ? parentClassName : "";
  if (name == "MvObject") {
    // A second root is never entered; it is only kept so DestroyClasses can free it.
    if (!pMainObject) {
      pMainObject = this;
      linkedByName.insert_or_assign(name, this);
    } else {
      duplicateClasses.push_back(this);
    }
    return;
  }
  looseClasses.push_back(this);
}

void MvObjectClass::BuildHierarchy() {
  if (!pMainObject) return;
  // Each step takes the earliest loose descriptor that can be placed: set aside when its
  // name is linked already, else linked when its parent is. Placing one only ever makes
  // more placeable, so the placeable ones are kept in a queue ordered by their place in
  // the loose list, and linking a name wakes exactly the descriptors that wait for it
  // (as their parent or as their own name).
  std::vector<std::list<MvObjectClass*>::iterator> entries;
  entries.reserve(looseClasses.size());
  for (auto it = looseClasses.begin(); it != looseClasses.end(); ++it) entries.push_back(it);
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // Who waits for a name: the first waiter's slot per name, then a chain through
  // nextWaiter (slot 2i waits by its parent name, 2i + 1 by its own name). The keys view
  // names of loose descriptors, which outlive this call.
  std::unordered_map<std::string_view, std::size_t> firstWaiter;
  firstWaiter.reserve(entries.size() * 2);
  std::vector<std::size_t> nextWaiter(entries.size() * 2, kNone);
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> placeable;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MvObjectClass* loose = *entries[i];
    if (Linked(loose->name) || Linked(loose->parentName)) {
      placeable.push(i);
      continue;
    }
    for (const std::size_t slot : {2 * i, 2 * i + 1}) {
      const std::string_view key = slot % 2 ? loose->name : loose->parentName;
      auto [head, added] = firstWaiter.try_emplace(key, slot);
      if (!added) {
        nextWaiter[slot] = head->second;
        head->second = slot;
      }
    }
  }
  std::vector<bool> placed(entries.size(), false);
  while (!placeable.empty()) {
    const std::size_t i = placeable.top();
    placeable.pop();
    if (placed[i]) continue;
    placed[i] = true;
    MvObjectClass* loose = *entries[i];
    looseClasses.erase(entries[i]);
    // A second descriptor of a name already in the tree must not be linked; its class
    // still refers to it, so it is set aside rather than freed.
    if (Linked(loose->name)) {
      duplicateClasses.push_back(loose);
      continue;
    }
    Linked(loose->parentName)->AddChild(loose);
    if (const auto woken = firstWaiter.find(loose->name); woken != firstWaiter.end()) {
      for (std::size_t slot = woken->second; slot != kNone; slot = nextWaiter[slot]) {
        if (!placed[slot / 2]) placeable.push(slot / 2);
      }
    }
  }
}

void MvObjectClass::AddChild(MvObjectClass* other) {
  children.push_back(other);
  other->parent = this;
  linkedByName.insert_or_assign(other->name, other);
}

MvObjectClass* MvObjectClass::Linked(std::string_view className) {
  const auto found = linkedByName.find(className);
  return found == linkedByName.end() ? nullptr : found->second;
}

bool MvObjectClass::IsChild(std::string childName) const {
  return std::any_of(children.begin(), children.end(),
                     [&](const MvObjectClass* child) { return child->name == childName; });
}

MvObjectClass* MvObjectClass::Get(const char* className) {
  if (!className || !pMainObject) return nullptr;
  return Linked(className);
}

MvObjectClass* MvObjectClass::Get(std::string className) {
  // Only linked descriptors have children, and a linked name is unique in the tree: the
  // one of that name is in this subtree when this lies on its way up to the root.
  if (!IsLinked()) return name == className ? this : nullptr;
  MvObjectClass* found = Linked(className);
  for (const MvObjectClass* c = found; c; c = c->parent) {
    if (c == this) return found;
  }
  return nullptr;
}

void MvObjectClass::GetChildrenAtLevel(int level, std::vector<MvObjectClass*>& result) {
  if (level < 0) return;
  for (MvObjectClass* child : children) {
    if (level == 0) {
      result.push_back(child);
    } else {
      child->GetChildrenAtLevel(level - 1, result);
    }
  }
}

void MvObjectClass::GetSubSequentChildren(std::set<MvObjectClass*>& result) {
  result.insert(this);
  for (MvObjectClass* child : children) child->GetSubSequentChildren(result);
}

bool MvObjectClass::IsA(const MvObjectClass* other) const {
  if (!other) return false;
  if (IsLinked() && other->IsLinked()) {
    // Linked names are unique, so the same name is the same descriptor.
    for (const MvObjectClass* c = this; c; c = c->parent) {
      if (c == other) return true;
    }
    return false;
  }
  for (const MvObjectClass* c = this; c; c = c->parent) {
    if (c->name == other->name) return true;
  }
  return false;
}

bool MvObjectClass::IsKindOf(const MvObjectClass* other) const {
  if (!other) return false;
  if (IsLinked() && other->IsLinked()) return this == other;
  return name == other->name;
}

MvObject* MvObjectClass::CreateMvObject() {
  return prototype ? prototype->Make() : nullptr;
}

void MvObjectClass::SetPrototype(MvObject* object) { prototype.reset(object); }

void MvObjectClass::Destroy() {
  for (MvObjectClass* child : children) {
    child->Destroy();
    Discard(child);
  }
  children.clear();
}

void MvObjectClass::Discard(MvObjectClass* descriptor) {
  if (descriptor->descriptorSlot && *descriptor->descriptorSlot == descriptor) {
    *descriptor->descriptorSlot = nullptr;
  }
  delete descriptor;
}

void MvObjectClass::DestroyClasses() {
  linkedByName.clear();
  for (MvObjectClass* loose : looseClasses) Discard(loose);
  looseClasses.clear();
  for (MvObjectClass* duplicate : duplicateClasses) Discard(duplicate);
  duplicateClasses.clear();
  if (pMainObject) {
    pMainObject->Destroy();
    Discard(pMainObject);
    pMainObject = nullptr;
  }
}
