#include "object/ExchangeMap.h"

double* ExchangeMap::Find(const std::string& name) const {
  auto it = items.find(name);
  return it == items.end() ? nullptr : it->second;
}

void AddExchangeItem(ExchangeMap* map, std::string name, double* field) {
  if (!map) return;
  // Classes mostly publish their names in order, so the end is tried first (only a hint:
  // a name out of order still lands in its place, and a name held already stays).
  if (map->values)
    map->values->emplace_hint(map->values->end(), std::move(name), *field);
  else
    map->items.emplace_hint(map->items.end(), std::move(name), field);
}
