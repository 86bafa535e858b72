/*
 * Creates, links and removes run-time classes in the class dictionary, and walks their parent
 * links to test descent and find protocol extensions. Host classes enter through builtinClass with
 * their parent at hand. Application classes enter through newAcRxClass, which links only a parent
 * registered by then; acrxBuildClassHierarchy later links the others by name. Until that is done,
 * the walks stop short of the missing ancestors.
 */
#include "arx/AcRxClass.h"

#include "arx/AcRxDictionary.h"
#include "arx/AcRxRegistryStorage.h"

ACRX_DEFINE_BUILTIN_MEMBERS(AcRxClass, AcRxObject, L"", nullptr)

AcRxClass::AcRxClass(const ACHAR* name, const ACHAR* parentName, int dwgVersion, int maintenanceVersion,
                     int proxyFlags, AcRxPseudoConstructor creator, const ACHAR* dxfName, const ACHAR* appName,
                     AppNameChangeFuncPtr appNameChange, bool builtin)
    : name_(name != nullptr ? name : L""),
      parentName_(parentName != nullptr ? parentName : L""),
      dxfName_(dxfName != nullptr ? dxfName : L""),
      appName_(appName != nullptr ? appName : L""),
      dwgVersion_(dwgVersion),
      maintenanceVersion_(maintenanceVersion),
      proxyFlags_(proxyFlags),
      creator_(creator),
      appNameChange_(appNameChange),
      builtin_(builtin) {}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  if (other == nullptr) return false;
  // The depth bound keeps a parent loop made of unlucky names from hanging the host.
  int depth = 0;
  for (const AcRxClass* c = this; c != nullptr && depth < 1000; c = c->myParent(), ++depth) {
    if (c == other) return true;
  }
  return false;
}

namespace acrx_detail {

AcRxClass* builtinClass(const ACHAR* name, AcRxClass* parent, const ACHAR* dxfName, AcRxPseudoConstructor creator) {
  auto* cls = new AcRxClass(name, parent != nullptr ? parent->name() : L"", 0, 0, 0, creator, dxfName, L"", nullptr,
                            true);
  cls->setParent(parent);
  // Uses the storage itself, since acrxClassDictionary would re-enter acrxSysRegistry() while it
  // is still registering these classes. An entry displaced by atPut comes back to be deleted here;
  // for a new name that is null.
  delete ClassDictionaryStorage().atPut(name, cls);
  return cls;
}

}  // namespace acrx_detail

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVer, int maintVer,
                        int proxyFlags, AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName,
                        const ACHAR* appName, AppNameChangeFuncPtr func) {
  if (className == nullptr || *className == L'\0') return nullptr;
  AcRxDictionary* classes = acrxClassDictionary;
  if (auto* existing = AcRxClass::cast(classes->at(className))) return existing;
  auto* cls = new AcRxClass(className, parentClassName, dwgVer, maintVer, proxyFlags, pseudoConstructor, dxfName,
                            appName, func, false);
  // Looked up before the class is entered, so a class naming itself as parent finds nothing and
  // stays unlinked.
  if (parentClassName != nullptr) cls->setParent(AcRxClass::cast(classes->at(parentClassName)));
  classes->atPut(className, cls);
  return cls;
}

void deleteAcRxClass(AcRxClass* cls) {
  if (cls == nullptr || cls->isBuiltin()) return;
  AcRxDictionary* classes = acrxClassDictionary;
  // cls must point at a live class, as its name is read to check that the dictionary holds this
  // very object.
  if (classes->at(cls->name()) != cls) return;
  // Children are unlinked before the delete, or their parent_ would point at freed memory.
  for (const auto& key : classes->keys()) {
    if (auto* other = AcRxClass::cast(classes->at(key.c_str())); other != nullptr && other->myParent() == cls) {
      other->setParent(nullptr);
    }
  }
  delete classes->remove(cls->name());
}

void acrxBuildClassHierarchy() {
  AcRxDictionary* classes = acrxClassDictionary;
  for (const auto& key : classes->keys()) {
    auto* cls = AcRxClass::cast(classes->at(key.c_str()));
    if (cls == nullptr || cls->isBuiltin()) continue;
    // A parent name that is not registered gives null, which also clears an earlier link.
    auto* parent = AcRxClass::cast(classes->at(cls->parentName().c_str()));
    // queryX walks up without a depth bound, so a class must not become its own parent.
    cls->setParent(parent != cls ? parent : nullptr);
  }
}

AcRxObject* AcRxClass::addX(AcRxClass* protocolClass, AcRxObject* extension) {
  // A first addition creates the slot holding null, which is then what the caller gets back.
  AcRxObject*& slot = extensions_[protocolClass];
  AcRxObject* previous = slot;
  slot = extension;
  return previous;
}

AcRxObject* AcRxClass::delX(AcRxClass* protocolClass) {
  const auto found = extensions_.find(protocolClass);
  if (found == extensions_.end()) return nullptr;
  AcRxObject* previous = found->second;
  extensions_.erase(found);
  return previous;
}

AcRxObject* AcRxClass::queryX(const AcRxClass* protocolClass) const {
  for (const AcRxClass* cls = this; cls != nullptr; cls = cls->myParent()) {
    const auto found = cls->extensions_.find(protocolClass);
    // An entry holding null does not end the search; an ancestor's object is still found.
    if (found != cls->extensions_.end() && found->second != nullptr) return found->second;
  }
  return nullptr;
}
