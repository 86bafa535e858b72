// The drawing's tree of dynamic-geometry definitions: under the named-object entry
// "ADUX_DYNAMIC_GEOMETRY" a root DynamicGeometryDictionary, levels of further
// dictionaries by key, and at the last level the leaves by their instance's InstanceID.
// Every function gives its object open for write (the caller closes it) or null; keys
// compare without regard to case.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "arx/AcDbObjectId.h"

class AcDbDatabase;
class AcDbDictionary;
class DynamicGeometryDictionary;
class DynamicGeometryLeaf;

inline constexpr const wchar_t* kDynamicGeometryRootKey = L"ADUX_DYNAMIC_GEOMETRY";

// The root of the database's tree, made when missing; null when the named-object
// dictionary cannot be opened or its entry is of another class.
DynamicGeometryDictionary* MvAcGetDynamicGeometryRoot(AcDbDatabase* database);
// The entry under key in parent (open for write), made when missing: a new level is
// empty, without title, and treats its elements as hard-owned; a new leaf holds a
// default definition. Null when the entry is of another class or cannot be added.
DynamicGeometryDictionary* MvAcGetOrAddDynamicGeometryDictionary(AcDbDictionary* parent, const std::wstring& key);
DynamicGeometryLeaf* MvAcGetOrAddDynamicGeometryLeaf(AcDbDictionary* parent, const std::wstring& key);

// The leaves of the database's tree, depth first in key order.
std::vector<AcDbObjectId> MvAcDynamicGeometryLeaves(AcDbDatabase* database);

// Puts a leaf of another drawing's tree into the destination's tree under the same keys,
// missing levels made with the source's titles; a leaf the destination holds under those
// keys already stands for it, so definitions shared by key are not doubled. Gives the
// destination's leaf (null when the leaf is in no tree or cannot be copied) and appends
// a pair (source, destination) for each level and the leaf to mapped.
AcDbObjectId MvAcCopyDynamicGeometryLeaf(AcDbObjectId leaf, AcDbDatabase* destination,
                                         std::vector<std::pair<AcDbObjectId, AcDbObjectId>>& mapped);
