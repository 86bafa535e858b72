// A run-time class of the host: its name, parent, creator and filing identity (DXF
// name, application name, proxy flags, drawing versions). Classes live in the class
// dictionary (acrxClassDictionary), which owns them; deleteAcRxClass removes and
// deletes one.
#pragma once

#include <map>
#include <string>

#include "arx/AcRxObject.h"

class AcRxClass;

using AcRxPseudoConstructor = AcRxObject* (*)();
using AppNameChangeFuncPtr = void (*)(const AcRxClass* cls, ACHAR*& newAppName, int saveVer);

class AcRxClass : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxClass)

  AcRxClass(const ACHAR* name, const ACHAR* parentName, int dwgVersion, int maintenanceVersion, int proxyFlags,
            AcRxPseudoConstructor creator, const ACHAR* dxfName, const ACHAR* appName,
            AppNameChangeFuncPtr appNameChange, bool builtin);
  AcRxClass(const AcRxClass&) = delete;
  AcRxClass& operator=(const AcRxClass&) = delete;

  const ACHAR* name() const { return name_.c_str(); }
  // The parent once known: resolved at creation when the parent is registered already,
  // else by acrxBuildClassHierarchy. Null for the root.
  AcRxClass* myParent() const { return parent_; }
  const std::wstring& parentName() const { return parentName_; }
  const ACHAR* dxfName() const { return dxfName_.c_str(); }
  const ACHAR* appName() const { return appName_.c_str(); }
  int proxyFlags() const { return proxyFlags_; }
  int dwgVersion() const { return dwgVersion_; }
  int maintenanceVersion() const { return maintenanceVersion_; }
  AppNameChangeFuncPtr appNameCallbackPtr() const { return appNameChange_; }
  // Classes of the host itself; they cannot be deleted.
  bool isBuiltin() const { return builtin_; }

  // A new object of this class from its creator (the caller owns it); null when the
  // class has none.
  AcRxObject* create() const { return creator_ != nullptr ? creator_() : nullptr; }
  // True when this class is other or one of its descendants.
  bool isDerivedFrom(const AcRxClass* other) const;

  void setParent(AcRxClass* parent) { parent_ = parent; }

  // Protocol extension: an object that adds the protocol of protocolClass to this class
  // and its descendants. The class does not own the object; adding replaces and gives
  // the object added before (null for none), deleting removes and gives it.
  AcRxObject* addX(AcRxClass* protocolClass, AcRxObject* extension);
  AcRxObject* delX(AcRxClass* protocolClass);
  // The object of protocolClass added to this class or else to its nearest ancestor;
  // null for none.
  AcRxObject* queryX(const AcRxClass* protocolClass) const;

 private:
  std::wstring name_;
  std::wstring parentName_;
  std::wstring dxfName_;
  std::wstring appName_;
  AcRxClass* parent_ = nullptr;  // not owned; the class dictionary owns every class
  int dwgVersion_;
  int maintenanceVersion_;
  int proxyFlags_;
  AcRxPseudoConstructor creator_;
  AppNameChangeFuncPtr appNameChange_;
  bool builtin_;
  std::map<const AcRxClass*, AcRxObject*> extensions_;  // not owned
};

// Registers a new class in the class dictionary and gives it (owned by the dictionary).
// A name that is registered already gives the class registered under it, unchanged.
// A null or empty name gives null.
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVer, int maintVer,
                        int proxyFlags = 0, AcRxPseudoConstructor pseudoConstructor = nullptr,
                        const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr,
                        AppNameChangeFuncPtr func = nullptr);
// Removes the class from the class dictionary and deletes it; the parent link of its
// children is cleared until the next acrxBuildClassHierarchy. Built-in classes and
// classes not in the dictionary are left alone.
void deleteAcRxClass(AcRxClass* cls);
// Links every registered class to the class registered under its parent's name.
void acrxBuildClassHierarchy();

namespace acrx_detail {
// Registers one of the host's own classes (called once, from its desc()).
AcRxClass* builtinClass(const ACHAR* name, AcRxClass* parent, const ACHAR* dxfName, AcRxPseudoConstructor creator);
}  // namespace acrx_detail

// Defines desc() and isA() of a host class registered under its C++ name.
#define ACRX_DEFINE_BUILTIN_MEMBERS(CLASS, PARENT, DXFNAME, CREATOR)                       \
  AcRxClass* CLASS::desc() {                                                              \
    static AcRxClass* const cls = acrx_detail::builtinClass(L## #CLASS, PARENT::desc(), DXFNAME, CREATOR); \
    return cls;                                                                           \
  }                                                                                       \
  AcRxClass* CLASS::isA() const { return CLASS::desc(); }
