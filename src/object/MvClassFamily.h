// The per-class family every model class carries, written once.
//
// In the class body:      MV_DECLARE_CLASS(VCircBend)
// In the class's source:  MV_DEFINE_CLASS(VCircBend, "VCircBend", "VProduct")
//
// The pair gives the class its statics gpDesc (its registry descriptor, null until
// ClassInit runs; not owned) and productCodePatterns (its own map, shared with no other
// class), the static ClassInit, Desc, Create and Cast, and the overrides IsA, Make,
// AcceptVisitor, GetProductCodePatterns, FindProductCodePattern and SetProductCodePattern.
// The registered name
// and the registry parent are given separately from the C++ names because a few classes
// register under another name or below a class that is not their C++ base.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "object/MvObject.h"
#include "object/MvObjectClass.h"
#include "object/MvVisitorImpl.h"

namespace MvClassFamily {

// Registers X on the first call: a new descriptor with the names, stored in X::gpDesc
// before the prototype (a default X, owned by the descriptor) is made. Later calls only
// answer the descriptor.
template <class X>
MvObjectClass* Init(const char* name, const char* parentName) {
  if (X::gpDesc) return X::gpDesc;
  auto* descriptor = new MvObjectClass;
  descriptor->AddClass(name, parentName);
  X::gpDesc = descriptor;
  descriptor->SetDescriptorSlot(&X::gpDesc);
  descriptor->SetPrototype(new X());
  return X::gpDesc;
}

// True when the object's registered class is X or registered below X. An object or a
// class without a descriptor is of no registered class.
template <class X>
bool IsOfRegisteredClass(const MvObject* object) {
  const MvObjectClass* own = object ? object->IsA() : nullptr;
  return own && own->IsA(X::gpDesc);
}

// The object as an X when the registry says it is one and it really is one in C++ (the
// registry parents of a few classes are not their C++ bases); else null.
template <class X>
X* Cast(MvObject* object) {
  return IsOfRegisteredClass<X>(object) ? dynamic_cast<X*>(object) : nullptr;
}

template <class X>
const X* Cast(const MvObject* object) {
  return IsOfRegisteredClass<X>(object) ? dynamic_cast<const X*>(object) : nullptr;
}

// A new object of the class registered under name, typed as X, owned by the caller. An
// object that is not an X is deleted and null is answered, as for an unknown or null
// name or a class without a prototype.
template <class X>
X* Create(const char* name) {
  MvObjectClass* descriptor = MvObjectClass::Get(name);
  MvObject* object = descriptor ? descriptor->CreateMvObject() : nullptr;
  if (!object) return nullptr;
  X* typed = dynamic_cast<X*>(object);
  if (typed && X::gpDesc && !IsOfRegisteredClass<X>(object)) typed = nullptr;
  if (!typed) delete object;
  return typed;
}

// Adds (key, pattern) to a class's map unless the key is there already. A catalogue
// registers the ids of a class in ascending order, so the end is where a new one goes
// (only a hint: an id out of order still lands in its place).
inline void AddPattern(std::map<std::string, std::string>& patterns, std::string key, std::string pattern) {
  patterns.emplace_hint(patterns.end(), std::move(key), std::move(pattern));
}

// The pattern of the key in a class's map, or null.
inline const std::string* FindPattern(const std::map<std::string, std::string>& patterns, const std::string& key) {
  const auto found = patterns.find(key);
  return found == patterns.end() ? nullptr : &found->second;
}

}  // namespace MvClassFamily

// The statics of the family, declared in the class body.
#define MV_DECLARE_CLASS_STATICS(X)                              \
 public:                                                         \
  static MvObjectClass* gpDesc;                                  \
  static std::map<std::string, std::string> productCodePatterns; \
  static MvObjectClass* ClassInit();                             \
  static MvObjectClass* Desc();                                  \
  static X* Create(const char* name);                            \
  static X* Cast(MvObject* object);                              \
  static const X* Cast(const MvObject* object);

// The whole family of a class below MvObject. Leaves the class body in public access.
#define MV_DECLARE_CLASS(X)                                                          \
  MV_DECLARE_CLASS_STATICS(X)                                                        \
  void SetProductCodePattern(std::string key, std::string pattern) override;        \
  std::map<std::string, std::string> GetProductCodePatterns() override;             \
  const std::string* FindProductCodePattern(const std::string& key) const override; \
  MvObjectClass* IsA() const override;                                               \
  MvObject* Make() override;                                                         \
  MvVisitor::VisitResult AcceptVisitor(MvVisitor* visitor) const override;

#define MV_DEFINE_CLASS(X, NAME, PARENT)                                                 \
  MvObjectClass* X::gpDesc = nullptr;                                                    \
  std::map<std::string, std::string> X::productCodePatterns;                             \
  MvObjectClass* X::ClassInit() { return MvClassFamily::Init<X>(NAME, PARENT); }         \
  MvObjectClass* X::Desc() { return gpDesc; }                                            \
  X* X::Create(const char* name) { return MvClassFamily::Create<X>(name); }              \
  X* X::Cast(MvObject* object) { return MvClassFamily::Cast<X>(object); }                \
  const X* X::Cast(const MvObject* object) { return MvClassFamily::Cast<X>(object); } \
  void X::SetProductCodePattern(std::string key, std::string pattern) {                  \
    MvClassFamily::AddPattern(productCodePatterns, std::move(key), std::move(pattern));  \
  }                                                                                      \
  std::map<std::string, std::string> X::GetProductCodePatterns() {                       \
    return productCodePatterns;                                                          \
  }                                                                                      \
  const std::string* X::FindProductCodePattern(const std::string& key) const {           \
    return MvClassFamily::FindPattern(productCodePatterns, key);                         \
  }                                                                                      \
  MvObjectClass* X::IsA() const { return gpDesc; }                                       \
  MvObject* X::Make() { return new X(); }                                                \
  MvVisitor::VisitResult X::AcceptVisitor(MvVisitor* visitor) const {                    \
    return DispatchVisit<X>(this, visitor);                                              \
  }
