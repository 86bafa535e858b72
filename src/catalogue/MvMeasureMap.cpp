/*
 * Allocates an empty map on construction, so Add and GetMap can dereference it.
 */
#include "catalogue/MvMeasureMap.h"

MvMeasureMap::MvMeasureMap() : pMap(std::make_unique<std::map<std::string, double>>()) {}

MvMeasureMap::~MvMeasureMap() = default;

void MvMeasureMap::Add(std::string name, double value) { pMap->emplace(std::move(name), value); }
