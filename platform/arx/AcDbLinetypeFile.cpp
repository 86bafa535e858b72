// Reading of linetype files (the host's LIN syntax) into a drawing's linetype table.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbLinetypeTable.h"
#include "win/WinCodePage.h"
#include "win/WinFind.h"
#include "win/WinPath.h"
#include "win/WinWholeFile.h"

namespace {

// One parsed definition; the dashes stay empty until its pattern line has been read.
struct LinetypeDefinition {
  std::wstring name;
  std::wstring description;
  std::vector<double> dashes;
};

// Folds character by character. Both the requested name and the names in the file pass through
// here, which makes their match ignore case.
std::wstring Folded(std::wstring_view text) {
  std::wstring folded(text);
  for (wchar_t& ch : folded) ch = win::FoldCase(ch);
  return folded;
}

// Takes a carriage return off the end too, so files with CRLF line ends parse the same. The result
// is a view into the caller's text and lives no longer than it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// The dash lengths of a pattern line after its "A,": numbers separated by commas.
// Elements of complex linetypes ("[...]") are not drawn by this host and are skipped.
std::vector<double> Dashes(std::string_view list) {
  std::vector<double> dashes;
  while (!list.empty()) {
    const size_t comma = list.find(',');
    // Copied into a string because strtod needs a terminating null, which a view lacks.
    const std::string item(Trimmed(list.substr(0, comma)));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    if (item.empty() || item.front() == '[') continue;
    char* end = nullptr;
    const double value = std::strtod(item.c_str(), &end);
    // An item that does not start with a number is dropped. The later pieces of a bracketed
    // element go this way: "[BOX,S=.1]" is split at its comma, and "S=.1]" is no number. The list
    // ".5,-.25" gives 0.5 and -0.25.
    if (end != item.c_str()) dashes.push_back(value);
  }
  return dashes;
}

// Every definition of the file: a header line followed by its pattern line. A header
// without a pattern line defines nothing.
std::vector<LinetypeDefinition> Definitions(const std::string& text) {
  std::vector<LinetypeDefinition> found;
  // While this is true, the last entry of found is a header still waiting for its pattern line.
  bool pending = false;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = Trimmed(std::string_view(text).substr(start, end - start));
    start = end + 1;
    // Blank lines and ";" comments leave pending alone, so they may stand between a header and its
    // pattern.
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '*') {
      if (pending) found.pop_back();  // the header before had no pattern line
      const size_t comma = line.find(',');
      // The count is comma - 1 because the "*" is skipped: in "*DASHED,Dashes" the comma is at 7,
      // and 6 characters give "DASHED". Without a comma, npos takes the rest of the line.
      const std::string_view name = Trimmed(line.substr(1, comma == std::string_view::npos ? comma : comma - 1));
      const std::string_view description =
          comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
      found.push_back({win::AnsiToWide(name), win::AnsiToWide(description), {}});
      pending = !name.empty();
      // A header without a name is removed at once, and its pattern line is then passed over
      // because nothing is pending.
      if (!pending) found.pop_back();
    } else if (pending && (line.front() == 'A' || line.front() == 'a') && line.size() > 1 && line[1] == ',') {
      found.back().dashes = Dashes(line.substr(2));
      pending = false;
    } else if (pending) {
      found.pop_back();
      pending = false;
    }
  }
  if (pending) found.pop_back();
  return found;
}

}  // namespace

// ltName is a pattern and may load several linetypes. The result is eOk as soon as one definition
// matches, even if the table already had it, and eKeyNotFound if none does.
Acad::ErrorStatus AcDbDatabase::loadLineTypeFile(const ACHAR* ltName, const ACHAR* fileName) {
  if (ltName == nullptr || fileName == nullptr) return Acad::eInvalidInput;
  std::string text;
  if (win::ReadWholeFile(win::HostPath(win::WideToAnsi(fileName)), text) != win::WholeFileStatus::kRead) {
    return Acad::eFileNotFound;
  }
  const std::wstring pattern = Folded(ltName);
  AcDbLinetypeTable* table = nullptr;
  if (Acad::ErrorStatus es = getSymbolTable(table, AcDb::kForWrite); es != Acad::eOk) return es;
  bool matched = false;
  for (const LinetypeDefinition& definition : Definitions(text)) {
    if (!win::MatchesFilePattern(pattern, Folded(definition.name))) continue;
    matched = true;
    // A linetype already in the table is kept as it is. This also makes the first of two
    // definitions with the same name win.
    if (table->has(definition.name.c_str())) continue;
    auto* record = new AcDbLinetypeTableRecord;
    record->setName(definition.name.c_str());
    record->setComments(definition.description.c_str());
    // The count has to come first, as setDashLengthAt refuses an index beyond it.
    record->setNumDashes(static_cast<int>(definition.dashes.size()));
    for (size_t i = 0; i < definition.dashes.size(); ++i) {
      record->setDashLengthAt(static_cast<int>(i), definition.dashes[i]);
    }
    if (table->add(record) != Acad::eOk) {
      // The table takes ownership only when add succeeds; until then the record is this function's
      // to delete. An added record is closed instead.
      delete record;
      continue;
    }
    record->close();
  }
  table->close();
  return matched ? Acad::eOk : Acad::eKeyNotFound;
}
