// The import of a product-selection project: the JSON text that the suite's selection
// tool hands over, an array of configured products, each becoming a product of the
// class it names, sized by its named parameters, placed, with flows, names, system
// class and a performance diagram of pressure and sound curves. Values are root units
// (mm, l/s, Pa, dB); nothing is converted.
//
// The text arrives in the ANSI code page; it is read as UTF-8 and every text taken from
// it goes back to the ANSI code page ('?' for a character the code page lacks), so an
// escape such as \u00e9 and the character written directly give the same byte.
#pragma once

#include <string_view>

#include "util/MvJson.h"

class MvProduct;
class MvProductTable;

// Adds a product to the table for every element of the root array that yields one and
// answers how many were added. 0 when the text does not parse or its root is no array;
// an element that lacks a required member or holds one of another type is passed over.
int ImportPxProject(std::string_view json, MvProductTable& table);

// The product of one element of the root array, placed and with its flows; null when the
// element yields none. Owned by the caller.
MvProduct* CreateProductFromConfiguration(const rapidjson::Value& element);
// The product of a product configuration, before placement; null when the configuration
// names no product class or yields no product. Owned by the caller.
MvProduct* CreateProductFromConfigDto(const rapidjson::Value& config);
