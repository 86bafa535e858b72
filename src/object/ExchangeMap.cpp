#include "object/ExchangeMap.h"

double* ExchangeMap::Find(const std::string& name) const {
  auto it = items.find(name);
  return it == items.end() ? nullptr : it->second;
}

void AddExchangeItem(ExchangeMap* map, std::string name, double* field) {
  if (!map) return;
  map->items.emplace(std::move(name), field);
}
