#include "arx/AcEdInputSource.h"

#include <istream>

namespace {

std::string Trim(const std::string& s) {
  const char* space = " \t\r\n";
  const auto first = s.find_first_not_of(space);
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(space);
  return s.substr(first, last - first + 1);
}

}  // namespace

AcEdInputSource AcEdInputSource::FromInline(const std::string& text) {
  AcEdInputSource source;
  std::string::size_type start = 0;
  while (start <= text.size()) {
    auto end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    source.pending_.push_back(Trim(text.substr(start, end - start)));
    start = end + 1;
  }
  // A trailing ';' does not stand for an empty answer.
  if (!source.pending_.empty() && source.pending_.back().empty()) source.pending_.pop_back();
  return source;
}

std::optional<std::string> AcEdInputSource::NextLine() {
  if (!pending_.empty()) {
    std::string line = std::move(pending_.front());
    pending_.pop_front();
    return line;
  }
  if (in_ == nullptr) return std::nullopt;
  // A line of a script that begins with ';' is a comment: it is no command and no answer.
  std::string line;
  do {
    if (!std::getline(*in_, line)) return std::nullopt;
    line = Trim(line);
  } while (line.starts_with(';'));
  return line;
}

void AcEdInputSource::PushFront(std::string line) { pending_.push_front(Trim(line)); }
