#include "ExportCommands.h"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "FileNameText.h"
#include "ModuleLoader.h"
#include "PointText.h"
#include "arx/AcDbHostApplicationServices.h"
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

AcDbDatabase* Drawing() { return acdbHostApplicationServices()->workingDatabase(); }

// The first count - 1 words of the line and the rest of it (blanks inside kept) as the
// last; false when there are fewer than count.
bool SplitWords(const std::string& line, std::size_t count, std::vector<std::string>& words) {
  words.clear();
  std::size_t at = line.find_first_not_of(" \t");
  while (at != std::string::npos && words.size() + 1 < count) {
    const std::size_t end = line.find_first_of(" \t", at);
    words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? end : line.find_first_not_of(" \t", end);
  }
  if (at != std::string::npos) words.push_back(line.substr(at));
  return words.size() == count;
}

bool Usage(const wchar_t* usage) {
  acutPrintf(L"\nUsage: %ls\n", usage);
  return false;
}

std::wstring NumberText(double value) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return Wide(std::string(text, ec == std::errc() ? end : text));
}

// "NAME result" and, when there is one, the value.
void PrintResult(const char* name, int result, const std::wstring& value = L"", bool quoted = false) {
  const wchar_t* quote = quoted ? L"\"" : L"";
  acutPrintf(L"\n%ls %d%ls%ls%ls%ls\n", Wide(name).c_str(), result, value.empty() && !quoted ? L"" : L" ", quote,
             value.c_str(), quote);
}

// A written file's result: printed; false when it was not written (the module has said
// why, naming the file).
bool FileResult(const char* name, bool written) {
  PrintResult(name, written ? 1 : 0);
  return written;
}

}  // namespace

bool ExportCommands::Knows(const std::string& name) {
  static const std::set<std::string> names = {"PXIMPORT",  "MODELCHECK", "MODELEXPORT", "SETTINGSEXPORT",
                                              "PARTFIELD", "EXTDATA",    "ACTIVATOR",   "PARTBODY"};
  return names.count(name) != 0;
}

template <class F>
F* ExportCommands::Function(const char* name) const {
  auto* function = reinterpret_cast<F*>(module_.Symbol(name));
  if (function == nullptr) acutPrintf(L"\nThe module exports no %ls\n", Wide(name).c_str());
  return function;
}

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

bool ExportCommands::Import(const std::string& argument) const {
  std::wstring path;
  if (!CommandFileName(argument, "PXIMPORT", path)) return false;
  auto* insert = Function<InsertFn>("AeroduxInsertProductsFromPXProject");
  if (insert == nullptr) return false;
  std::ifstream file(argument, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  if (!file || file.bad()) {
    acutPrintf(L"\nCannot read %ls\n", path.c_str());
    return false;
  }
  PrintResult("PXIMPORT", insert(Drawing(), Wide(text.str()).c_str()));
  return true;
}

bool ExportCommands::ModelCheck(const std::string& argument) const {
  std::vector<std::string> words;
  std::wstring path;
  if (!SplitWords(argument, 2, words)) return Usage(L"MODELCHECK report.xml category");
  if (!CommandFileName(words[0], "MODELCHECK", path)) return false;
  auto* check = Function<ModelCheckFn>("AeroduxModelCheck");
  if (check == nullptr) return false;
  return FileResult("MODELCHECK", check(nullptr, path.c_str(), Wide(words[1]).c_str(), 0));
}

bool ExportCommands::FileExport(const std::string& name, const std::string& argument) const {
  std::wstring path;
  if (!CommandFileName(argument, name.c_str(), path)) return false;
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
  return FileResult(name.c_str(), written);
}

bool ExportCommands::PartField(const std::string& argument) const {
  std::vector<std::string> words;
  if (!SplitWords(argument, 3, words) || words[0].size() != 1) return Usage(L"PARTFIELD D|S|V handle path");
  const std::wstring handle = Wide(words[1]);
  const std::wstring path = Wide(words[2]);
  switch (words[0][0]) {
    case 'D':
    case 'd': {
      auto* field = Function<FieldDoubleFn>("AeroduxGetPartFieldDouble");
      if (field == nullptr) return false;
      double value = 0.0;
      const bool answer = field(handle.c_str(), path.c_str(), &value);
      PrintResult("PARTFIELD", answer, answer ? NumberText(value) : L"");
      return true;
    }
    case 'S':
    case 's': {
      auto* field = Function<FieldStringFn>("AeroduxGetPartFieldString");
      if (field == nullptr) return false;
      const wchar_t* text = nullptr;
      const bool answer = field(handle.c_str(), path.c_str(), &text);
      PrintResult("PARTFIELD", answer, text ? text : L"", true);
      return true;
    }
    case 'V':
    case 'v': {
      auto* field = Function<FieldVectorFn>("AeroduxGetPartFieldVector");
      if (field == nullptr) return false;
      double x = 0.0, y = 0.0, z = 0.0;
      const bool answer = field(handle.c_str(), path.c_str(), &x, &y, &z);
      PrintResult("PARTFIELD", answer, NumberText(x) + L"," + NumberText(y) + L"," + NumberText(z));
      return true;
    }
    default:
      return Usage(L"PARTFIELD D|S|V handle path");
  }
}

bool ExportCommands::ExtendedData(const std::string& argument) const {
  constexpr const wchar_t* kUsage = L"EXTDATA GET|SET|DEL handle group key [value]";
  std::vector<std::string> words;
  const std::string action = argument.substr(0, argument.find_first_of(" \t"));
  const bool set = action == "SET" || action == "set";
  if (!SplitWords(argument, set ? 5 : 4, words)) return Usage(kUsage);
  const std::wstring handle = Wide(words[1]);
  const std::wstring group = Wide(words[2]);
  const std::wstring key = Wide(words[3]);
  if (set) {
    auto* store = Function<SetDataFn>("AeroduxSetExtendedData");
    if (store == nullptr) return false;
    PrintResult("EXTDATA", store(Drawing(), handle.c_str(), group.c_str(), key.c_str(), Wide(words[4]).c_str()));
    return true;
  }
  if (action == "GET" || action == "get") {
    auto* read = Function<GetDataFn>("AeroduxGetExtendedData");
    if (read == nullptr) return false;
    const wchar_t* value = nullptr;
    const int result = read(Drawing(), handle.c_str(), group.c_str(), key.c_str(), &value);
    PrintResult("EXTDATA", result, value ? value : L"", true);
    return true;
  }
  if (action == "DEL" || action == "del") {
    auto* remove = Function<DeleteDataFn>("AeroduxDeleteExtendedData");
    if (remove == nullptr) return false;
    PrintResult("EXTDATA", remove(Drawing(), handle.c_str(), group.c_str(), key.c_str()));
    return true;
  }
  return Usage(kUsage);
}

bool ExportCommands::Activator(const std::string& argument) const {
  std::vector<std::string> words;
  if (!SplitWords(argument, 1, words) || words[0].find_first_of(" \t") != std::string::npos) {
    return Usage(L"ACTIVATOR handle");
  }
  auto* activator = Function<ActivatorFn>("AeroduxGetActivatorHandle");
  if (activator == nullptr) return false;
  const wchar_t* text = nullptr;
  const bool found = activator(Drawing(), Wide(words[0]).c_str(), &text);
  PrintResult("ACTIVATOR", found, text ? text : L"", true);
  return true;
}

bool ExportCommands::PartBody(const std::string& argument) const {
  std::vector<std::string> words;
  double resolution = 0.0;
  if (!SplitWords(argument, 2, words) || !ParseNumberText(words[1], resolution)) {
    return Usage(L"PARTBODY handle resolution");
  }
  auto* partBody = Function<PartBodyFn>("AeroduxGetPartBody");
  if (partBody == nullptr) return false;
  AModeler::Body* body = nullptr;
  const bool built = partBody(Wide(words[0]).c_str(), resolution, &body);
  std::wstring size;
  if (body != nullptr) {
    size = NumberText(body->faceCount()) + L" faces, " + NumberText(body->vertexCount()) + L" vertices";
  }
  // The body was made by the modeler's allocator, which its delete gives it back to.
  delete body;
  PrintResult("PARTBODY", built, size);
  return true;
}
