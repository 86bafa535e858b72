/*
 * Scans a command line from left to right, for its words or for the semicolon that ends a command.
 * Both functions pair a quote with the next one, but SplitCommandWords refuses an unpaired quote
 * while FindCommandSeparator reads past it.
 */
#include "arx/AcEdCommandWords.h"

namespace aced_detail {

namespace {
constexpr const char* kBlanks = " \t";
}  // namespace

bool SplitCommandWords(std::string_view text, std::vector<std::string>& words) {
  words.clear();
  std::size_t at = 0;
  while ((at = text.find_first_not_of(kBlanks, at)) != std::string_view::npos) {
    if (text[at] == '"') {
      const std::size_t close = text.find('"', at + 1);
      // Only a blank or the end of the text may follow the closing quote: "a b"c is refused.
      if (close == std::string_view::npos ||
          (close + 1 < text.size() && text[close + 1] != ' ' && text[close + 1] != '\t')) {
        return false;
      }
      words.emplace_back(text.substr(at + 1, close - at - 1));
      at = close + 1;
    } else {
      const std::size_t end = text.find_first_of(kBlanks, at);
      const std::string_view word = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
      if (word.find('"') != std::string_view::npos) return false;
      words.emplace_back(word);
      // After the last word this is npos, from which the next search finds nothing.
      at = end;
    }
  }
  return true;
}

std::size_t FindCommandSeparator(std::string_view text, std::size_t from) {
  for (std::size_t at = from; at < text.size(); ++at) {
    // A quote that no other closes quotes nothing: the commands after it still part.
    if (text[at] == '"') {
      const std::size_t close = text.find('"', at + 1);
      // The loop's own increment then steps past the closing quote.
      if (close != std::string_view::npos) at = close;
    } else if (text[at] == ';') {
      return at;
    }
  }
  return std::string_view::npos;
}

}  // namespace aced_detail
