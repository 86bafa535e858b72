// The root of every model class: its run-time class (IsA, IsKindOf), a factory for a
// fresh object of its class (Make), filing hooks on the typed filer and a copy made
// through them (Clone), named numeric parameters (GetData, SetData through Exchange),
// product-code patterns and visitor dispatch.
//
// Subclasses carry the per-class family through MV_DECLARE_CLASS / MV_DEFINE_CLASS
// (object/MvClassFamily.h). Objects made by Make, Clone, Create or a descriptor's
// CreateMvObject belong to the caller.
#pragma once

#include <map>
#include <string>

#include "object/MvVisitor.h"

class ExchangeMap;
class MvFiler;
class MvObjectClass;

class MvObject {
 public:
  using DataMap = std::map<std::string, double>;
  using PatternMap = std::map<std::string, std::string>;

  MvObject() = default;
  MvObject(const MvObject&) = default;
  MvObject(MvObject&&) = default;
  MvObject& operator=(const MvObject&) = default;
  MvObject& operator=(MvObject&&) = default;

  // Stores each value whose name the object publishes (exact names; others are ignored),
  // then calls SetDefaultData once, also when nothing matched.
  virtual void SetData(const DataMap& data);
  // Empties data and fills it with exactly the published parameters and their values.
  virtual void GetData(DataMap& data);
  // Recomputes the sizes that follow from the parameters; the root has none.
  virtual void SetDefaultData();
  virtual void InFields(MvFiler* filer);
  virtual void OutFields(MvFiler* filer);
  // A new object of the same registered class carrying what OutFields files, read back
  // through the installed field copy; null when the class cannot be made by name or no
  // field copy is installed. Owned by the caller. An exception of OutFields or InFields
  // passes on, the copy freed.
  virtual MvObject* Clone();
  // Adds (key, pattern) to the class's own map unless the key is there already.
  virtual void SetProductCodePattern(std::string key, std::string pattern);
  // A copy of the class's own map.
  virtual PatternMap GetProductCodePatterns();
  // The pattern of the key in the class's own map, or null; the text stays the class's.
  virtual const std::string* FindProductCodePattern(const std::string& key) const;
  // The class's descriptor; null until its ClassInit has run.
  virtual MvObjectClass* IsA() const;
  // A new default object of the class, owned by the caller.
  virtual MvObject* Make();
  virtual MvVisitor::VisitResult AcceptVisitor(MvVisitor* visitor) const;

 protected:
  // Publishes the object's parameters into map; the root publishes none.
  virtual void Exchange(ExchangeMap* map);

 public:
  virtual ~MvObject() = default;

  // True when the object's class is cls or is registered below it.
  bool IsKindOf(const MvObjectClass* cls) const;
  // The registered name of the object's class (files and listings name classes by it);
  // empty while the class is not registered.
  std::string GetClassName() const;

  // The per-class family of the root (see object/MvClassFamily.h).
  static MvObjectClass* gpDesc;
  static PatternMap productCodePatterns;
  static MvObjectClass* ClassInit();
  static MvObjectClass* Desc();
  static MvObject* Create(const char* name);
  static MvObject* Cast(MvObject* object);
  static const MvObject* Cast(const MvObject* object);

  // What Clone carries the fields with: files source's fields out (OutFields) and reads
  // them into target (InFields). The carrier is the filing layer's (MvCopyFields, on its
  // in-memory copy filer) and the module installs it at load; null, the default, while
  // none is installed, and Clone then makes no copy.
  using FieldCopy = void (*)(MvObject& source, MvObject& target);
  static FieldCopy fieldCopy;
};
