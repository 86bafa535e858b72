/*
 * Keeps patterns in one process-wide ordered map, where registering fills the first free key and
 * releasing a key makes it available for reuse.
 */
#include "room_text/MvTextPatternRegistry.h"

#include "filing/MvCopyFiler.h"

namespace {
constexpr int kKeyLimit = 99999999;
}  // namespace

int RegisterTextPattern(std::unique_ptr<MvTextPattern> pattern) {
  if (pattern == nullptr) return -1;
  TextPatternTable& table = ModuleTextPatternTable();
  // The keys are ordered: the first gap from 0 is the smallest free key.
  int key = 0;
  // With keys 0, 1 and 3 in use, the walk stops at 3 because key has reached 2, which is given
  // out.
  for (auto it = table.begin(); it != table.end() && it->first == key && key < kKeyLimit; ++it) ++key;
  if (key >= kKeyLimit) return -1;
  table.emplace(key, std::move(pattern));
  return key;
}

MvTextPattern* NewRegisteredTextPattern(int& key) {
  auto pattern = std::make_unique<MvTextPattern>();
  MvTextPattern* made = pattern.get();
  key = RegisterTextPattern(std::move(pattern));
  // On failure the pattern was deleted together with the argument, so made dangles and must not be
  // returned.
  return key < 0 ? nullptr : made;
}

MvTextPattern* FindTextPattern(int key) {
  TextPatternTable& table = ModuleTextPatternTable();
  const auto it = table.find(key);
  return it == table.end() ? nullptr : it->second.get();
}

void ReleaseTextPattern(int key) { ModuleTextPatternTable().erase(key); }

std::unique_ptr<MvTextPattern> CopyTextPattern(const MvTextPattern* pattern) {
  if (pattern == nullptr) return nullptr;
  MvCopyFiler filer;
  pattern->OutFields(&filer);
  auto copy = std::make_unique<MvTextPattern>();
  if (copy->InFields(&filer) != MvDef::eOk) return nullptr;
  return copy;
}
