/*
 * Parses the list line by line straight into the caller's records, so pairs ahead of a bad line
 * stay appended when it throws.
 */
#include "MvSubClassList.h"

#include <sstream>
#include <stdexcept>

#include "room_text/MvSubClasses.h"

namespace MvSubClassList {

void Read(const std::string& text, MvSubClasses& subClasses) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Stripped before the empty test, so a blank "\r\n" line is skipped too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
      throw std::runtime_error("line " + std::to_string(number) + ": a class name, a tab and a sub-class name");
    }
    // Later tabs stay in the sub-class name.
    subClasses.records.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
}

}  // namespace MvSubClassList
