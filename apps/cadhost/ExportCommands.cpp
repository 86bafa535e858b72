/*
 * Turns a typed command into one call of a function that the loaded module exports, and prints the
 * outcome. Run picks the handler by name; the handler checks its words first, then gets the
 * function through Function, calls it with wide texts and answers through Reply or FileResult. A
 * false result travels back through Run, after a message from the handler, a helper or the module.
 * The objects keep no state between commands except the reference to the loader, so the working
 * database is asked for afresh at each call that needs one.
 */
#include "ExportCommands.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "FileNameText.h"
#include "ModuleLoader.h"
#include "PointText.h"
#include "api/PartBodyExport.h"
#include "arx/AcDbDrawingFile.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcEdCommandWords.h"
#include "arx/AcUt.h"
#include "arx/AcUtText.h"
#include "modeler/Body.h"

class AcDbDatabase;

namespace {

// The exported functions' types, as the suite's modules declare them.
using InsertFn = int(AcDbDatabase*, const wchar_t*);
using ModelCheckFn = bool(const void*, const wchar_t*, const wchar_t*, int);
using ModelExportFn = bool(AcDbDatabase*, const wchar_t*);
using SettingsExportFn = bool(const wchar_t*);
using FieldDoubleFn = bool(const wchar_t*, const wchar_t*, double*);
using FieldStringFn = bool(const wchar_t*, const wchar_t*, const wchar_t**);
using FieldVectorFn = bool(const wchar_t*, const wchar_t*, double*, double*, double*);
using GetDataFn = int(AcDbDatabase*, const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t**);
using SetDataFn = int(AcDbDatabase*, const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*);
using DeleteDataFn = int(AcDbDatabase*, const wchar_t*, const wchar_t*, const wchar_t*);
using ActivatorFn = bool(AcDbDatabase*, const wchar_t*, const wchar_t**);
using PartBodyFn = bool(const wchar_t*, double, AModeler::Body**);

std::wstring Wide(const std::string& text) { return acut_detail::Utf8ToWide(text); }

// Asked for at each call and not stored, so a command acts on the drawing that is current when its
// function is called.
AcDbDatabase* Drawing() { return acdbHostApplicationServices()->workingDatabase(); }

// The words of the line, as every command splits them; false when there are not count.
bool SplitWords(const std::string& line, std::size_t count, std::vector<std::string>& words) {
  // The words are filled in even when their number is wrong, so callers use them only after a true
  // result.
  return aced_detail::SplitCommandWords(line, words) && words.size() == count;
}

// Returns false in every case, so that a handler can print the usage and fail in one return
// statement.
bool Usage(const wchar_t* usage) {
  acutPrintf(L"\nUsage: %ls\n", usage);
  return false;
}

// The one file name of an export's line, in double quotes when it holds blanks; false,
// with the usage or the reason, for no name, an empty one, a further word or a name the
// file system would not get as typed.
bool ExportFileName(const std::string& argument, const char* command, const wchar_t* usage, std::size_t words,
                    std::vector<std::string>& typed, std::wstring& path) {
  // Only the first word is checked as a file name; further words, such as the category of
  // MODELCHECK, stay in typed for the caller to check.
  if (!SplitWords(argument, words, typed)) return Usage(usage);
  if (typed[0].empty()) {
    acutPrintf(L"\nInvalid file name: it is empty\n");
    return false;
  }
  return CommandFileName(typed[0], command, path);
}

// std::to_chars without a precision writes the shortest text that reads back as the same double,
// independent of the locale: 42.5 gives "42.5" and 3.0 gives "3". The longest such text has 24
// characters, so 32 are enough; no terminating NUL is written, which is why the string is built
// from the end pointer.
std::wstring NumberText(double value) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return Wide(std::string(text, ec == std::errc() ? end : text));
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// A function's answer, one line: "NAME what", what it gave or did. A failed call's
// reason is on the line before, from the module.
void Reply(const char* name, const std::wstring& what) { acutPrintf(L"\n%ls %ls\n", Wide(name).c_str(), what.c_str()); }

// A written file's result: the file named; false when it was not written (the module
// has said why, naming the file).
bool FileResult(const char* name, bool written, const std::wstring& path) {
  if (written) Reply(name, L"wrote " + path);
  return written;
}

// The products in the root array of a project's JSON text (after a byte-order mark and
// blanks), counted by its commas outside texts and nested values; 0 when the text
// begins no array. Only the import's own reading tells whether the text is valid JSON.
std::size_t RootElements(const std::string& json) {
  // rfind with position 0 tests only the start of the text, so the three bytes of the mark are
  // skipped there and nowhere else.
  std::size_t at = json.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  at = json.find_first_not_of(" \t\r\n", at);
  if (at == std::string::npos || json[at] != '[') return 0;
  std::size_t count = 0;
  // Depth is 1 directly inside the root array. For [{"a":1},{"b":[2,3]}] the comma between the
  // objects is met at depth 1 and counted, the one in [2,3] at depth 3 is not, and the result is 1
  // + 1 = 2.
  int depth = 0;
  bool inText = false;
  bool any = false;
  for (; at < json.size(); ++at) {
    const char c = json[at];
    if (inText) {
      if (c == '\\') {
        // Steps over the escaped character, so that the quote in \" does not end the text and
        // expose its commas and brackets to the count.
        ++at;
      } else if (c == '"') {
        inText = false;
      }
      continue;
    }
    if (c == '"') inText = true;
    if (c == '[' || c == '{') ++depth;
    if (c == ']' || c == '}') --depth;
    // The bracket that closes the root ends the count, before the line that sets any; so "[ ]"
    // leaves any false and gives 0, not 1.
    if (depth == 0) break;
    if (depth == 1 && c == ',') ++count;
    if (!(depth == 1 && (c == '[' || c == ' ' || c == '\t' || c == '\r' || c == '\n'))) any = true;
  }
  return any ? count + 1 : 0;
}

}  // namespace

// The match is exact, in capitals. A name added here needs its branch in Run as well, or the
// command fails there without a message.
bool ExportCommands::Knows(const std::string& name) {
  static const std::set<std::string> names = {"PXIMPORT",  "MODELCHECK", "MODELEXPORT", "SETTINGSEXPORT",
                                              "PARTFIELD", "EXTDATA",    "ACTIVATOR",   "PARTBODY"};
  return names.count(name) != 0;
}

// The cast is unchecked: F has to agree with the function's real signature in the module, since a
// wrong parameter list would compile and go wrong only at the call. Callers return at once on
// null, as the message is already printed.
template <class F>
F* ExportCommands::Function(const char* name) const {
  auto* function = reinterpret_cast<F*>(module_.Symbol(name));
  if (function == nullptr) acutPrintf(L"\nThe module exports no %ls\n", Wide(name).c_str());
  return function;
}

// MODELEXPORT and SETTINGSEXPORT share one handler, which therefore gets the name too. A name that
// Knows refuses falls through to false without a message.
bool ExportCommands::Run(const std::string& name, const std::string& argument) const {
  if (name == "PXIMPORT") return Import(argument);
  if (name == "MODELCHECK") return ModelCheck(argument);
  if (name == "MODELEXPORT" || name == "SETTINGSEXPORT") return FileExport(name, argument);
  if (name == "PARTFIELD") return PartField(argument);
  if (name == "EXTDATA") return ExtendedData(argument);
  if (name == "ACTIVATOR") return Activator(argument);
  if (name == "PARTBODY") return PartBody(argument);
  return false;
}

// Reads the project file, checks it, counts its products and passes the whole text to the module.
// The command succeeds only when at least one product went in and no fewer than the count of the
// root array.
bool ExportCommands::Import(const std::string& argument) const {
  std::vector<std::string> typed;
  std::wstring path;
  if (!ExportFileName(argument, "PXIMPORT", L"PXIMPORT file.json (a name with blanks in double quotes)", 1, typed,
                      path)) {
    return false;
  }
  const std::string& name = typed[0];
  std::error_code ec;
  // The overload with an error code does not throw; a name that cannot be examined counts as no
  // folder here and gets its message from the read below.
  if (std::filesystem::is_directory(name, ec)) {
    acutPrintf(L"\n%ls is a folder, not a project file\n", path.c_str());
    return false;
  }
  // Looked up before the file is read, so a module without the import is reported without loading
  // a project that may be large.
  auto* insert = Function<InsertFn>("AeroduxInsertProductsFromPXProject");
  if (insert == nullptr) return false;
  std::wstring json;
  std::size_t products = 0;
  {
    // The narrow text lives only in this block, so its memory is released before the module runs
    // with the wide copy.
    std::string text;
    std::wstring error;
    if (acdb_detail::ReadWholeFile(path, text, error) != Acad::eOk) {
      acutPrintf(L"\nCannot read project: %ls\n", error.c_str());
      return false;
    }
    // Checked before the conversion, so bytes that are not UTF-8 are reported and never reach the
    // module as altered text.
    if (!acut_detail::IsValidUtf8(text)) {
      acutPrintf(L"\nCannot read %ls: it is not UTF-8 text\n", path.c_str());
      return false;
    }
    // Counted on the UTF-8 bytes: the brackets, quotes and commas looked for are ASCII and cannot
    // occur inside a multi-byte character.
    products = RootElements(text);
    json = Wide(text);
  }
  const int inserted = insert(Drawing(), json.c_str());
  if (inserted <= 0) {
    Reply("PXIMPORT", L"inserted no product");
    return false;
  }
  // A project imported in part fails, and the host takes back what it inserted: the
  // mended project can then be imported again without doubling the products.
  if (static_cast<std::size_t>(inserted) < products) {
    Reply("PXIMPORT", L"refused " + NumberText(static_cast<double>(products - static_cast<std::size_t>(inserted))) +
                          L" of " + NumberText(static_cast<double>(products)) + L" products; none is inserted");
    return false;
  }
  Reply("PXIMPORT", L"inserted " + NumberText(inserted) + (inserted == 1 ? L" product" : L" products"));
  return true;
}

// The categories of the model check: 1 intersections, 2 remote connections, fit and
// dimensions, 3 unconnected products, 4 terminal sound, 5 hole location, 0 for 2 to 5.
bool ExportCommands::ModelCheck(const std::string& argument) const {
  constexpr const wchar_t* kUsage = L"MODELCHECK report.xml category (0 to 5; a name with blanks in double quotes)";
  std::vector<std::string> typed;
  std::wstring path;
  if (!ExportFileName(argument, "MODELCHECK", kUsage, 2, typed, path)) return false;
  // The length is tested first, so an empty word is refused before its first character is read,
  // and "10" is refused as well as "6".
  if (typed[1].size() != 1 || typed[1][0] < '0' || typed[1][0] > '5') {
    acutPrintf(L"\nMODELCHECK has no category \"%ls\"\n", Wide(typed[1]).c_str());
    return Usage(kUsage);
  }
  auto* check = Function<ModelCheckFn>("AeroduxModelCheck");
  if (check == nullptr) return false;
  // The category goes to the module as text, not as a number; the range check above is what limits
  // it to a single digit.
  return FileResult("MODELCHECK", check(nullptr, path.c_str(), Wide(typed[1]).c_str(), 0), path);
}

// Run calls this with one of two names only, so the else branch stands for SETTINGSEXPORT. That
// export takes just the path, while the model export is given the drawing too.
bool ExportCommands::FileExport(const std::string& name, const std::string& argument) const {
  std::vector<std::string> typed;
  std::wstring path;
  const std::wstring usage = Wide(name) + L" file.xml (a name with blanks in double quotes)";
  if (!ExportFileName(argument, name.c_str(), usage.c_str(), 1, typed, path)) return false;
  bool written = false;
  if (name == "MODELEXPORT") {
    auto* modelExport = Function<ModelExportFn>("AeroduxModelExport");
    if (modelExport == nullptr) return false;
    written = modelExport(Drawing(), path.c_str());
  } else {
    auto* settingsExport = Function<SettingsExportFn>("AeroduxProjectSettingsExport");
    if (settingsExport == nullptr) return false;
    written = settingsExport(path.c_str());
  }
  return FileResult(name.c_str(), written, path);
}

// The letter chooses both the exported function and the type of its result, so each case has its
// own lookup and its own output variables. The handle and path are passed as typed; whether they
// name anything is left to the module, whose false becomes the "no number", "no text" or "no
// vector" reply and fails the command.
bool ExportCommands::PartField(const std::string& argument) const {
  std::vector<std::string> words;
  if (!SplitWords(argument, 3, words) || words[0].size() != 1) {
    return Usage(L"PARTFIELD D|S|V handle path (a path with blanks in double quotes)");
  }
  const std::wstring handle = Wide(words[1]);
  const std::wstring path = Wide(words[2]);
  const std::wstring asked = path + L" of " + handle;
  switch (words[0][0]) {
    case 'D':
    case 'd': {
      auto* field = Function<FieldDoubleFn>("AeroduxGetPartFieldDouble");
      if (field == nullptr) return false;
      double value = 0.0;
      const bool answer = field(handle.c_str(), path.c_str(), &value);
      Reply("PARTFIELD", asked + (answer ? L" = " + NumberText(value) : L": no number"));
      return answer;
    }
    case 'S':
    case 's': {
      auto* field = Function<FieldStringFn>("AeroduxGetPartFieldString");
      if (field == nullptr) return false;
      const wchar_t* text = nullptr;
      const bool answer = field(handle.c_str(), path.c_str(), &text);
      // The text is copied into the reply at once and the pointer is not freed here. A true answer
      // with a null pointer shows as an empty text in quotes.
      Reply("PARTFIELD", asked + (answer ? L" = " + Quoted(text ? text : L"") : L": no text"));
      return answer;
    }
    case 'V':
    case 'v': {
      auto* field = Function<FieldVectorFn>("AeroduxGetPartFieldVector");
      if (field == nullptr) return false;
      double x = 0.0, y = 0.0, z = 0.0;
      const bool answer = field(handle.c_str(), path.c_str(), &x, &y, &z);
      Reply("PARTFIELD",
            asked + (answer ? L" = " + NumberText(x) + L"," + NumberText(y) + L"," + NumberText(z) : L": no vector"));
      return answer;
    }
    default:
      return Usage(L"PARTFIELD D|S|V handle path");
  }
}

bool ExportCommands::ExtendedData(const std::string& argument) const {
  constexpr const wchar_t* kUsage =
      L"EXTDATA GET|SET|DEL handle group key [value] (a value with blanks in double quotes)";
  std::vector<std::string> words;
  // The action is read from the raw line before the split, because it decides how many words are
  // right: five for SET, four for the others. Without a blank the whole argument is the action.
  // Only all capitals or all small letters match, so "Get" ends in the usage.
  const std::string action = argument.substr(0, argument.find_first_of(" \t"));
  const bool set = action == "SET" || action == "set";
  if (!SplitWords(argument, set ? 5 : 4, words)) return Usage(kUsage);
  const std::wstring handle = Wide(words[1]);
  const std::wstring group = Wide(words[2]);
  const std::wstring key = Wide(words[3]);
  const std::wstring named = group + L"/" + key + L" of " + handle;
  if (set) {
    auto* store = Function<SetDataFn>("AeroduxSetExtendedData");
    if (store == nullptr) return false;
    const std::wstring value = Wide(words[4]);
    // The extended-data functions return an int, of which only zero counts as failure.
    const bool stored = store(Drawing(), handle.c_str(), group.c_str(), key.c_str(), value.c_str()) != 0;
    Reply("EXTDATA", named + (stored ? L" set to " + Quoted(value) : L": not set"));
    return stored;
  }
  if (action == "GET" || action == "get") {
    auto* read = Function<GetDataFn>("AeroduxGetExtendedData");
    if (read == nullptr) return false;
    const wchar_t* value = nullptr;
    const bool found = read(Drawing(), handle.c_str(), group.c_str(), key.c_str(), &value) != 0;
    // The quotes tell an empty value, shown as "", from a missing one, which is answered with "no
    // value".
    Reply("EXTDATA", named + (found ? L" = " + Quoted(value ? value : L"") : L": no value"));
    return found;
  }
  if (action == "DEL" || action == "del") {
    auto* remove = Function<DeleteDataFn>("AeroduxDeleteExtendedData");
    if (remove == nullptr) return false;
    const bool removed = remove(Drawing(), handle.c_str(), group.c_str(), key.c_str()) != 0;
    Reply("EXTDATA", named + (removed ? L" deleted" : L": not deleted"));
    return removed;
  }
  return Usage(kUsage);
}

bool ExportCommands::Activator(const std::string& argument) const {
  std::vector<std::string> words;
  if (!SplitWords(argument, 1, words)) return Usage(L"ACTIVATOR handle");
  auto* activator = Function<ActivatorFn>("AeroduxGetActivatorHandle");
  if (activator == nullptr) return false;
  const wchar_t* text = nullptr;
  const std::wstring handle = Wide(words[0]);
  const bool found = activator(Drawing(), handle.c_str(), &text);
  // Unlike a field's text, the handle found is shown without quotes.
  Reply("ACTIVATOR", L"of " + handle + (found ? L" = " + std::wstring(text ? text : L"") : L": none"));
  return found;
}

bool ExportCommands::PartBody(const std::string& argument) const {
  // The range the module's function builds at as asked: it would build any other
  // resolution at its default instead.
  const std::wstring usage = L"PARTBODY handle resolution (a whole number from " +
                             NumberText(kPartBodyMinResolution) + L" to " + NumberText(kPartBodyMaxResolution) + L")";
  std::vector<std::string> words;
  double resolution = 0.0;
  if (!SplitWords(argument, 2, words) || !ParseNumberText(words[1], resolution)) return Usage(usage.c_str());
  // Written as a negated range test so that a NaN, which fails both comparisons, is refused too.
  // The floor test then refuses fractions: 16.5 lies in the range but is not whole.
  if (!(resolution >= kPartBodyMinResolution && resolution <= kPartBodyMaxResolution) ||
      resolution != std::floor(resolution)) {
    acutPrintf(L"\nResolution %ls is out of range\n", Wide(words[1]).c_str());
    return Usage(usage.c_str());
  }
  auto* partBody = Function<PartBodyFn>("AeroduxGetPartBody");
  if (partBody == nullptr) return false;
  AModeler::Body* body = nullptr;
  const std::wstring handle = Wide(words[0]);
  const bool built = partBody(handle.c_str(), resolution, &body);
  std::wstring size;
  // The counts are read before the body is deleted. Without a body the size stays empty, and
  // deleting the null pointer does nothing.
  if (body != nullptr) {
    size = NumberText(body->faceCount()) + L" faces, " + NumberText(body->vertexCount()) + L" vertices";
  }
  // The body was made by the modeler's allocator, which its delete gives it back to.
  delete body;
  Reply("PARTBODY", L"of " + handle + (built ? L": " + size : L": no body"));
  return built;
}
