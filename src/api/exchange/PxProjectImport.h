// The import of a product-selection project: the JSON text that the suite's selection
// tool hands over, an array of configured products, each becoming a product of the
// class it names, sized by its named parameters, placed, with flows, names, system
// class and a performance diagram of pressure and sound curves. Values are root units
// (mm, l/s, Pa, dB); nothing is converted.
//
// The text is read as UTF-8 (a byte-order mark before it is passed over) and every text
// taken from it goes to the ANSI code page, so an escape such as \u00e9 and the
// character written directly give the same byte; a text the code page cannot hold whole
// refuses its element rather than being changed.
//
// An element is checked as the command line checks what is typed: numbers finite and
// within +-1e15, cross-section sizes positive, lengths not negative, measures numbers,
// texts without NUL, a class that names a product one can place, a direction that is
// neither zero nor along the normal. Each refusal is one line: the text as a whole (a
// parse error with RapidJSON's message and byte offset, a root that is no array or is
// empty) or "Product [i] refused: " and the element's field as a JSON path with what is
// wrong with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/MvJson.h"

class MvProduct;
class MvProductTable;

// Adds a product to the table for every element of the root array that yields one and
// answers how many were added. 0 when the text does not parse or its root is no array;
// an element that is refused is passed over. Each refusal is appended to refusals when
// it is given. The text of the first is UTF-8, of the second the ANSI code page.
int ImportPxProjectUtf8(std::string_view utf8, MvProductTable& table, std::vector<std::string>* refusals = nullptr);
int ImportPxProject(std::string_view json, MvProductTable& table, std::vector<std::string>* refusals = nullptr);

// The product of one element of the root array, placed and with its flows; null when the
// element yields none. Owned by the caller.
MvProduct* CreateProductFromConfiguration(const rapidjson::Value& element);
// The product of a product configuration, before placement; null when the configuration
// names no product class or yields no product. Owned by the caller.
MvProduct* CreateProductFromConfigDto(const rapidjson::Value& config);
