/*
 * Hands out input lines one at a time from a queue and, once the queue is empty, from an optional
 * stream. FromInline fills the queue with the whole text at once and leaves in_ null, while
 * PushFront and PushWords put text at its head, ahead of whatever still waits. NextLine sets
 * ended_ when it is asked for a line and neither has one left.
 */
#include "arx/AcEdInputSource.h"

#include <istream>

#include "arx/AcEdCommandWords.h"

namespace {

std::string Trim(const std::string& s) {
  const char* space = " \t\r\n";
  const auto first = s.find_first_not_of(space);
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(space);
  return s.substr(first, last - first + 1);
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

AcEdInputSource AcEdInputSource::FromInline(const std::string& text) {
  AcEdInputSource source;
  std::string::size_type start = 0;
  // The <= gives one last piece after a final separator: "a;" yields "a" and an empty piece that
  // is dropped below, while "a;;" keeps one empty answer.
  while (start <= text.size()) {
    auto end = aced_detail::FindCommandSeparator(text, start);
    if (end == std::string::npos) end = text.size();
    source.pending_.push_back({Trim(text.substr(start, end - start))});
    start = end + 1;
  }
  // A trailing ';' does not stand for an empty answer.
  if (!source.pending_.empty() && source.pending_.back().text.empty()) source.pending_.pop_back();
  return source;
}

std::optional<std::string> AcEdInputSource::NextLine(bool* typedWord) {
  if (typedWord != nullptr) *typedWord = false;
  if (!pending_.empty()) {
    Line line = std::move(pending_.front());
    pending_.pop_front();
    if (typedWord != nullptr) *typedWord = line.word;
    return std::move(line.text);
  }
  // A line of a script that begins with ';' is a comment: it is no command and no answer.
  std::string line;
  do {
    if (in_ == nullptr || !std::getline(*in_, line)) {
      ended_ = true;
      return std::nullopt;
    }
    if (first_ && line.starts_with(kUtf8Mark)) line.erase(0, kUtf8Mark.size());
    first_ = false;
    line = Trim(line);
  } while (line.starts_with(';'));
  return line;
}

void AcEdInputSource::PushFront(std::string line) { pending_.push_front({Trim(line)}); }

void AcEdInputSource::PushWords(const std::vector<std::string>& words) {
  // Walked backwards because push_front reverses: for A B, B goes in first and A ends at the head.
  for (auto it = words.rbegin(); it != words.rend(); ++it) pending_.push_front({*it, true});
}
