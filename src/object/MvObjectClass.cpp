#include "object/MvObjectClass.h"

#include <algorithm>

#include "object/MvObject.h"

MvObjectClass* MvObjectClass::pMainObject = nullptr;
std::list<MvObjectClass*> MvObjectClass::looseClasses;
std::vector<MvObjectClass*> MvObjectClass::duplicateClasses;

MvObjectClass::MvObjectClass() = default;

MvObjectClass::~MvObjectClass() = default;

void MvObjectClass::AddClass(const char* className, const char* parentClassName) {
  name = className ? className : "";
  parentName = parentClassName ? parentClassName : "";
  if (name == "MvObject") {
    // A second root is never entered; it is only kept so DestroyClasses can free it.
    if (!pMainObject) {
      pMainObject = this;
    } else {
      duplicateClasses.push_back(this);
    }
    return;
  }
  looseClasses.push_back(this);
}

void MvObjectClass::BuildHierarchy() {
  if (!pMainObject) return;
  bool changed = true;
  while (changed && !looseClasses.empty()) {
    changed = false;
    for (auto it = looseClasses.begin(); it != looseClasses.end(); ++it) {
      MvObjectClass* loose = *it;
      // A second descriptor of a name already in the tree must not be linked; its class
      // still refers to it, so it is set aside rather than freed.
      if (pMainObject->Get(loose->name)) {
        looseClasses.erase(it);
        duplicateClasses.push_back(loose);
        changed = true;
        break;
      }
      if (MvObjectClass* parentClass = pMainObject->Get(loose->parentName)) {
        looseClasses.erase(it);
        parentClass->AddChild(loose);
        changed = true;
        break;
      }
    }
  }
}

void MvObjectClass::AddChild(MvObjectClass* other) {
  if (IsChild(other->name)) return;
  children.push_back(other);
  other->parent = this;
}

bool MvObjectClass::IsChild(std::string childName) const {
  return std::any_of(children.begin(), children.end(),
                     [&](const MvObjectClass* child) { return child->name == childName; });
}

MvObjectClass* MvObjectClass::Get(const char* className) {
  if (!className || !pMainObject) return nullptr;
  return pMainObject->Get(std::string(className));
}

MvObjectClass* MvObjectClass::Get(std::string className) {
  if (name == className) return this;
  for (MvObjectClass* child : children) {
    if (MvObjectClass* found = child->Get(className)) return found;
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
  for (const MvObjectClass* c = this; c; c = c->parent) {
    if (c->name == other->name) return true;
  }
  return false;
}

bool MvObjectClass::IsKindOf(const MvObjectClass* other) const {
  return other && name == other->name;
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
