// An open set of named, typed values: the properties of a room. Names compare without
// regard to the case of A to Z (the runtime's _stricmp: "Name", "NAME" and "name" are one
// property), and the name as first stored stays the key. Every property carries a text,
// a double and an integer slot; its type says which one is its value, and only that one
// is filed.
//
// The record, through any typed filer, in three blocks with no version of their own: Int
// count of Integer properties and per property String name, Int value; the same for the
// Double properties (Double values) and the String properties (String values); each in
// name order.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "filing/MvDef.h"

class MvFiler;

class MvPropertyStorage {
 public:
  enum StorageType : int { None = 0, Integer = 1, Double = 2, String = 3 };
  // The rule of a Set.
  enum AssignType : int {
    UpdateOnly = 0,      // write a property that exists; never make one
    CreateOrUpdate = 1,  // make the property when absent, else overwrite it
    CreateOnly = 2,      // make the property when absent; leave one that exists
  };

  struct Property {
    std::string stringValue;
    double doubleValue = 0.0;
    std::int32_t integerValue = 0;
    StorageType type = None;
  };

  MvPropertyStorage() = default;
  MvPropertyStorage(const MvPropertyStorage&) = default;
  // Goes through an in-memory copy filer: only each property's typed slot comes across.
  // Gives a copy of the assigned storage.
  MvPropertyStorage operator=(const MvPropertyStorage& other);

  bool Exists(const std::string& name) const;
  // None for an absent name.
  StorageType GetType(const std::string& name) const;
  // The slot of that kind, whatever the property's type; 0.0, 0 and the empty text for an
  // absent name.
  double GetValueDouble(const std::string& name) const { return GetProperty(name).doubleValue; }
  int GetValueInteger(const std::string& name) const { return GetProperty(name).integerValue; }
  std::string GetValueString(const std::string& name) const { return GetProperty(name).stringValue; }
  // The names as first stored, in byte order.
  std::set<std::string> GetPropertyNames() const;

  // Writes the value into the slot of its kind when the rule allows; a property made
  // here gets the value's type, one that exists keeps its type. True when written.
  bool Set(const std::string& name, const std::string& value, AssignType assign);
  bool Set(const std::string& name, int value, AssignType assign);
  bool Set(const std::string& name, double value, AssignType assign);

  // Empties the storage and reads the record; the first failed item's status is
  // answered and the storage then holds the properties read before it.
  virtual MvDef::ErrorStatus InFields(MvFiler* filer);
  // As InFields, for a record that OutFields wrote: one whose names do not stand in
  // ascending order within their block, or whose name stands twice, is damaged and
  // refused (eRecordRefused), since reading it would make another set of properties.
  MvDef::ErrorStatus InFieldsAsWritten(MvFiler* filer);
  virtual void OutFields(MvFiler* filer) const;

 protected:
  // Whether a value of the kind may be written under the name by the rule; makes the
  // property when absent and allowed.
  bool ReadyToSet(const std::string& name, StorageType kind, AssignType assign);
  // The property of the name, made of the kind when absent.
  Property& AddProperty(const std::string& name, StorageType kind);
  // The property of the name, or for an absent name one shared empty property.
  const Property& GetProperty(const std::string& name) const;

 private:
  MvDef::ErrorStatus Read(MvFiler* filer, bool asWritten);

 private:
  struct NameLess {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  std::map<std::string, Property, NameLess> properties;
};
