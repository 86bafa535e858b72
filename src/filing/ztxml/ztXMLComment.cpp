/*
 * Reads and writes comments, and keeps notes per thread that spare repeated searches for a missing
 * "-->". A failed search records where it began, and a later Parse on the same text asks
 * KnownUnclosed before searching. The notes count only while an UnclosedCommentScope is open; the
 * outermost one clears them at both ends.
 */
#include "filing/ztxml/ztXMLComment.h"

#include <cstdint>
#include <string_view>

#include "filing/ztxml/ztXMLChars.h"

namespace ztXML {
namespace {

// What the open scopes on this thread know: in the text ending at `tEnd`, no "-->"
// follows `tFrom`. Kept as addresses, compared only within that one text.
thread_local int tScopes = 0;
thread_local const void* tEnd = nullptr;
thread_local std::uintptr_t tFrom = 0;

void Forget() {
  tEnd = nullptr;
  tFrom = 0;
}

bool KnownUnclosed(const void* from, const void* end) {
  return tScopes > 0 && end == tEnd && reinterpret_cast<std::uintptr_t>(from) >= tFrom;
}

void RememberUnclosed(const void* from, const void* end) {
  // With no scope open nothing would clear the note, and a later text could come to lie at the
  // same address.
  if (tScopes == 0) return;
  const auto at = reinterpret_cast<std::uintptr_t>(from);
  // Within one text the start only moves down: after failed searches from offsets 100 and then 40,
  // the text from 40 on is known to hold no closing.
  if (end != tEnd || at < tFrom) {
    tEnd = end;
    tFrom = at;
  }
}

}  // namespace

namespace detail {

UnclosedCommentScope::UnclosedCommentScope() {
  if (tScopes++ == 0) Forget();
}

UnclosedCommentScope::~UnclosedCommentScope() {
  if (--tScopes == 0) Forget();
}

}  // namespace detail

template <class S>
int BasicComment<S>::GetType() const {
  return kCommentType;
}

template <class S>
bool BasicComment<S>::Parse(const Char*& cursor, const Char* end, const Ptr&) {
  if (end - cursor < 2) {
    cursor = end;
    return false;
  }
  cursor += 2;
  detail::SkipSpace(cursor, end);
  if (KnownUnclosed(cursor, end)) return false;
  const std::basic_string_view<Char> rest(cursor, static_cast<std::size_t>(end - cursor));
  const Char closing[] = {Char('-'), Char('-'), Char('>')};
  const auto found = rest.find(closing, 0, 3);
  if (found == rest.npos) {
    RememberUnclosed(cursor, end);
    return false;
  }
  // For "<!-- a -->" the rest is "a -->" and found is 2, so the name is "a " with its trailing
  // blank, and the cursor moves on by 5.
  this->name.assign(cursor, found);
  cursor += found + 3;
  return true;
}

template <class S>
auto BasicComment<S>::Write(Ostream& os, bool indent, int depth) const -> Ostream& {
  this->WriteLineBreak(os, indent, depth);
  for (const char c : {'<', '!', '-', '-', ' '}) os.put(Char(c));
  os << this->name;
  for (const char c : {'-', '-', '>'}) os.put(Char(c));
  return os;
}

template class BasicComment<std::string>;

}  // namespace ztXML
