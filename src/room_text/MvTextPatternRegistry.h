// The process-wide registry of the text controllers' patterns, shared by every open
// drawing: patterns by a key from 0, owned by the registry. A controller holds only the
// keys of its patterns and releases them when it is read again or destroyed, so no two
// controllers share a pattern. Used on the host's main thread only; not locked.
#pragma once

#include <map>
#include <memory>

#include "room_text/MvTextPattern.h"

using TextPatternTable = std::map<int, std::unique_ptr<MvTextPattern>>;

// The registry itself, made empty at load.
TextPatternTable& ModuleTextPatternTable();

// Keeps the pattern under the smallest key from 0 not in use (keys stay below
// 99,999,999) and gives that key; -1, the pattern deleted, when every key is taken or
// the pattern is null.
int RegisterTextPattern(std::unique_ptr<MvTextPattern> pattern);
// A new empty pattern, registered; its key goes into key (-1 and null when none is free).
MvTextPattern* NewRegisteredTextPattern(int& key);
// The pattern of the key, the registry's; null for a key not in use.
MvTextPattern* FindTextPattern(int key);
// Deletes the pattern of the key and frees the key; nothing for a key not in use.
void ReleaseTextPattern(int key);
// A copy of the pattern's items made through its record, owned by the caller and not
// registered; its name stays empty, as the record carries none. Null for no pattern.
std::unique_ptr<MvTextPattern> CopyTextPattern(const MvTextPattern* pattern);
