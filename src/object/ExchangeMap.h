// The table of an object's published numeric parameters for one GetData or SetData
// call: parameter name to the address of a double field of the object.
//
// Names compare exactly and walk in byte order. The map owns nothing: it is valid only
// while the object that filled it lives, and no object stores one.
#pragma once

#include <map>
#include <string>

class ExchangeMap {
 public:
  using Items = std::map<std::string, double*>;
  using Values = std::map<std::string, double>;

  // A map of the published fields' addresses.
  ExchangeMap() = default;
  // A map that enters the published fields' values into values (not owned) instead of
  // their addresses, the first value of a name kept; its own items stay empty. Reading
  // the parameters out then fills one table instead of two.
  explicit ExchangeMap(Values& values) : values(&values) {}

  const Items& GetItems() const { return items; }
  // The field published under exactly this name, or null.
  double* Find(const std::string& name) const;

 private:
  friend void AddExchangeItem(ExchangeMap* map, std::string name, double* field);
  Items items;
  Values* values = nullptr;
};

// Enters (name, field) unless the name is there already: the first field entered under a
// name stays, so a subclass cannot re-point a name its parent published.
void AddExchangeItem(ExchangeMap* map, std::string name, double* field);
