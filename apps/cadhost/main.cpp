// cadhost: the command-line stand-in for the CAD host. It loads the HVAC module, runs
// commands as typed on the host's command line and unloads the module at the end.
//
//   cadhost [--install DIR] [--drawing FILE] [--module PATH] [--script FILE | -c "CMD; CMD"]
//   cadhost --version | --help
//
// Exit status: 0 when every command did what it was asked, 1 when a command failed (the
// run goes on with the next command, as the host's script mode does), 2 for bad options,
// a missing installation folder, a module that cannot be loaded or a start-up drawing
// that cannot be opened.

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ExportCommands.h"
#include "HostCommands.h"
#include "ModuleLoader.h"
#include "arx/AcApDocManager.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbMainThread.h"
#include "arx/AcDbRollBack.h"
#include "arx/AcEdCommandLine.h"
#include "arx/AcEdCommandStack.h"
#include "arx/AcEdCommandWords.h"
#include "arx/AcEditor.h"
#include "arx/AcEdInput.h"
#include "arx/AcEdStatusBar.h"
#include "arx/AcRxClass.h"
#include "arx/AcUtText.h"

namespace {

struct Options {
  bool version = false;
  bool help = false;
  std::string install;
  std::string drawing;
  std::string module;
  std::string script;
  std::optional<std::string> inlineCommands;
};

constexpr const char* kUsage =
    "usage: cadhost [--install DIR] [--drawing FILE] [--module PATH] [--script FILE | -c \"CMD; CMD\"]\n"
    "       cadhost --version\n"
    "       cadhost --help\n";

// What --help adds to the usage: the options, and the host's commands one a line, as
// the README's table of them gives them in full.
constexpr const char* kHelp =
    "\n"
    "  --install DIR    the installation folder the module runs in (default: ../data beside cadhost)\n"
    "  --drawing FILE   open the drawing as the only document before the first command\n"
    "  --module PATH    the module to load (default: libMvAcAeroduxEnabler.so beside cadhost)\n"
    "  --script FILE    read the commands from the file (';' lines are comments); -c: from the text\n"
    "  The commands come from standard input when neither is given; a command's prompts\n"
    "  are answered by the words after its name, then by the lines that follow it (a word\n"
    "  with blanks or ';' in double quotes). Exit status 0: every command did what it was\n"
    "  asked; 1: a command failed; 2: the run could not start.\n"
    "\n"
    "Commands of the host:\n"
    "  NEW                        a new drawing in a further document\n"
    "  OPEN file                  open a drawing in a further document\n"
    "  CLOSE                      close the current document\n"
    "  DOCS                       list the open documents\n"
    "  DOC n                      make the n-th document current\n"
    "  SAVE file                  save the drawing in the host's own format\n"
    "  INSERT file                insert a drawing as a block named after the file\n"
    "  WBLOCK file                write the whole drawing to a file through a write-block\n"
    "  DXFIN file                 read a DXF file (R12 to R2018) into a further document\n"
    "  DXFOUT file [version]      write the drawing as DXF (R2000 to R2018; default: as read)\n"
    "  LIST                       list the entities of model space\n"
    "  CLASSES                    list the classes applications registered\n"
    "  COPY, MOVE                 copy or move a selection by a base point and a second point\n"
    "  ROTATE                     turn a selection about a base point by an angle\n"
    "  ERASE                      erase a selection\n"
    "  GRIPS, GRIPMOVE            list an entity's grips; drag one of them by a displacement\n"
    "  EXPLODE handle [...]       break entities into simpler ones\n"
    "  UNDO                       take the last command back\n"
    "  SETVAR name value          set a system variable\n"
    "  GETVAR name                show a system variable\n"
    "  REGEN, REGENALL            regenerate the view in the standard display\n"
    "  HIDE, SHADE                regenerate it with hidden lines removed, or shaded\n"
    "  PLOT file.svg [x,y,z]      plot the view, or the drawing seen along x,y,z, as SVG\n"
    "  PLOTROTATION n             turn plots by n quarter turns (0 to 3)\n"
    "  VPOINT x,y,z               look from the direction\n"
    "  ZOOM Extents | Center x,y [height]   fit the drawing, or centre the view\n"
    "  UCS World | Origin x,y,z   set the user coordinate system\n"
    "  APPLOAD [file], APPUNLOAD  load or unload a module\n"
    "  QUIT, EXIT                 end the run\n"
    "\n"
    "The module adds its own commands (AduxResolution, AduxHide2D and the AERODUX_DEV\n"
    "routines), and the host calls the module's exported functions through PXIMPORT,\n"
    "MODELCHECK, MODELEXPORT, SETTINGSEXPORT, PARTFIELD, EXTDATA, ACTIVATOR and PARTBODY:\n"
    "see \"The stand-in host\" in README.md.\n";

// What went wrong with the options; empty when they can be used.
std::string ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    bool ok = true;
    if (arg == "--version") {
      options.version = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--install") {
      ok = value(options.install);
    } else if (arg == "--drawing") {
      ok = value(options.drawing);
    } else if (arg == "--module") {
      ok = value(options.module);
    } else if (arg == "--script") {
      ok = value(options.script);
    } else if (arg == "-c") {
      std::string text;
      ok = value(text);
      options.inlineCommands = text;
    } else {
      return "unknown option " + arg;
    }
    if (!ok) return "option " + arg + " needs a value";
  }
  if (options.inlineCommands && !options.script.empty()) return "--script and -c cannot be used together";
  return {};
}

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}

// Command names are case-insensitive; the host's "_" (untranslated) and "." (built-in)
// prefixes select the same command.
std::string CommandName(const std::string& line) {
  std::string name = line.substr(0, line.find_first_of(" \t"));
  while (!name.empty() && (name.front() == '_' || name.front() == '.')) name.erase(0, 1);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name;
}

// Why the script cannot be run as lines of UTF-8 text; empty when it can. A script saved
// as UTF-16 (Notepad's "Unicode") would otherwise run as lines of bytes with NULs among
// them, each an unknown command. The stream is left at its start.
std::string ScriptRefusal(std::istream& in) {
  char head[2] = {1, 1};
  in.read(head, sizeof head);
  in.clear();
  in.seekg(0);
  const std::string_view first(head, sizeof head);
  if (first == "\xFF\xFE" || first == "\xFE\xFF") return "it is UTF-16 text; save it as UTF-8";
  // Without a mark, UTF-16 text shows itself by a NUL beside its first character.
  if ((head[0] == '\0') != (head[1] == '\0')) {
    return "it looks like UTF-16 text (a NUL beside its first character); save it as UTF-8";
  }
  return {};
}

// Said once the library is mapped, before its start-up runs, so that what the module
// reports at start-up follows the line that names it.
void AnnounceLoaded(const std::string& path) {
  std::printf("cadhost: loaded %s\n", path.c_str());
  std::fflush(stdout);
}

enum class CommandOutcome { kDone, kFailed, kUnknown };

// The command line: the host's own commands, the module loader's and the registered ones.
class CommandLine {
 public:
  CommandLine(HostCommands& host, ModuleLoader& module) : host_(host), module_(module), exports_(module) {}

  // Runs one line. The editor reactors are told commandWillStart before a command and
  // commandEnded or commandFailed after it, unknownCommand for a name that is none. A
  // command during which the input ended failed: a prompt of it was cancelled.
  CommandOutcome Run(const std::string& line) {
    const std::string name = CommandName(line);
    const std::wstring wide = acut_detail::Utf8ToWide(name);
    AcEditor* editor = acedEditor;
    if (!Knows(name, wide)) {
      if (editor != nullptr) editor->notify([&](AcEditorReactor& r) { r.unknownCommand(wide.c_str()); });
      return CommandOutcome::kUnknown;
    }
    if (editor != nullptr) editor->notify([&](AcEditorReactor& r) { r.commandWillStart(wide.c_str()); });
    const AcEdInputSource* input = acedInputSource();
    const bool endedBefore = input != nullptr && input->Ended();
    bool done = RunKnown(name, wide, line);
    if (input != nullptr && input->Ended() && !endedBefore) {
      std::printf("%s was cancelled: the input ended at its prompt\n", name.c_str());
      done = false;
    }
    if (editor != nullptr) {
      editor->notify([&](AcEditorReactor& r) {
        if (done) {
          r.commandEnded(wide.c_str());
        } else {
          r.commandFailed(wide.c_str());
        }
      });
    }
    return done ? CommandOutcome::kDone : CommandOutcome::kFailed;
  }

 private:
  // wide is the name as the command stack holds names.
  bool Knows(const std::string& name, const std::wstring& wide) const {
    return name == "APPLOAD" || name == "APPUNLOAD" || HostCommands::Knows(name) || ExportCommands::Knows(name) ||
           acedRegCmds->lookupCmd(wide.c_str()) != nullptr;
  }

  // False when the command failed. A registered command has no way to say it failed:
  // it reports on the command line and counts as done, unless the end of the input
  // cancelled one of its prompts.
  bool RunKnown(const std::string& name, const std::wstring& wide, const std::string& line) {
    const auto space = line.find_first_of(" \t");
    const auto start = space == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", space);
    const std::string argument = start == std::string::npos ? "" : line.substr(start);
    if (name == "APPLOAD") return AppLoad(argument);
    if (name == "APPUNLOAD") return AppUnload();
    // The words after the name of a command that asks for what it acts on answer its
    // prompts, as the host's space ends an answer; what it leaves is the next input.
    if (HostCommands::TakesAnswers(name)) return AnswerPrompts(name, argument) && host_.Run(name, "");
    if (HostCommands::Knows(name)) return host_.Run(name, argument);
    if (ExportCommands::Knows(name)) return exports_.Run(name, argument);
    const AcEdCommand* cmd = acedRegCmds->lookupCmd(wide.c_str());
    // A module that was unloaded can leave its commands registered; their code is gone.
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(cmd->function), &info) == 0) {
      std::printf("Command \"%s\" belongs to a module that is not loaded.\n", name.c_str());
      return false;
    }
    if (!AnswerPrompts(name, argument)) return false;
    cmd->function();
    return true;
  }

  // Makes the words of the command's line the answers to its next prompts; false, with a
  // message, for quotes that do not split into words.
  static bool AnswerPrompts(const std::string& name, const std::string& argument) {
    std::vector<std::string> words;
    if (!aced_detail::SplitCommandWords(argument, words)) {
      std::printf("The line of %s has a double quote that does not close a word\n", name.c_str());
      return false;
    }
    if (AcEdInputSource* input = acedInputSource(); input != nullptr) input->PushWords(words);
    return true;
  }

  // APPLOAD [path] loads a module (the one unloaded last by default).
  bool AppLoad(const std::string& argument) {
    std::vector<std::string> words;
    if (!aced_detail::SplitCommandWords(argument, words) || words.size() > 1) {
      std::printf("Usage: APPLOAD [file] (a name with blanks in double quotes)\n");
      return false;
    }
    const std::string path = words.empty() ? lastModule_ : words[0];
    if (module_.IsLoaded()) {
      std::printf("cadhost: %s is loaded already\n", module_.Path().c_str());
      return false;
    }
    if (!module_.Load(path, AnnounceLoaded)) {
      std::printf("cadhost: %s\n", module_.error().c_str());
      return false;
    }
    return true;
  }

  // APPUNLOAD unloads the loaded module; with none loaded there is nothing to do.
  bool AppUnload() {
    if (!module_.IsLoaded()) return true;
    if (AnyHoldsApplicationObjects()) {
      // Unloading unmaps the module's code, which those objects still run on.
      std::printf("cadhost: an open drawing holds objects of %s; CLOSE it before unloading\n",
                  module_.Path().c_str());
      return false;
    }
    lastModule_ = module_.Path();
    module_.Unload();
    std::printf("cadhost: unloaded %s\n", lastModule_.c_str());
    return true;
  }

  static bool AnyHoldsApplicationObjects() {
    for (const AcApDocument* doc : acDocManager->documents()) {
      if (HoldsApplicationObjects(doc->database())) return true;
    }
    return false;
  }

  // Whether the drawing holds objects of classes an application registered.
  static bool HoldsApplicationObjects(const AcDbDatabase* drawing) {
    for (const AcDbObjectId& id : drawing->objectIds()) {
      const AcDbObject* object = id.stub()->object;
      const AcRxClass* cls = object != nullptr ? object->isA() : nullptr;
      if (cls != nullptr && !cls->isBuiltin()) return true;
    }
    return false;
  }

  HostCommands& host_;
  ModuleLoader& module_;
  ExportCommands exports_;
  std::string lastModule_;
};

CommandLine* gCommandLine = nullptr;

// The status bar has no screen here: its changes go to standard error, apart from the
// command line's output.
void ShowStatusBar(const AcEdStatusBarState& state) {
  if (state.meterShown) {
    std::fprintf(stderr, "status bar: %s %d of %d..%d\n", acut_detail::WideToUtf8(state.label).c_str(), state.pos,
                 state.minPos, state.maxPos);
  } else {
    std::fprintf(stderr, "status bar: restored\n");
  }
}

// acedCommandS runs its command line here, inside the running command; false when the
// line named no command or the command failed.
bool ExecuteNested(const std::wstring& line) {
  return gCommandLine != nullptr && gCommandLine->Run(acut_detail::WideToUtf8(line)) == CommandOutcome::kDone;
}

// The failed commands of a run: how many, and the first one's name for the summary.
struct FailureCount {
  int count = 0;
  std::string first;
  void Add(const std::string& name) {
    if (count++ == 0) first = name;
  }
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const std::string error = ParseOptions(argc, argv, options); !error.empty()) {
    std::fprintf(stderr, "cadhost: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (options.help) {
    std::printf("%s%s", kUsage, kHelp);
    return 0;
  }
  if (options.version) {
    std::printf("cadhost %s\n", AERODUX_VERSION);
    return 0;
  }
  const auto binDir = ExecutableDir();
  if (options.module.empty()) options.module = (binDir / "libMvAcAeroduxEnabler.so").string();
  if (options.install.empty()) options.install = (binDir.parent_path() / "data").string();
  std::error_code ec;
  if (!std::filesystem::is_directory(options.install, ec)) {
    std::fprintf(stderr, "cadhost: the installation folder %s does not exist\n", options.install.c_str());
    return 2;
  }
  // The module finds its installation folder through its own file name; the platform
  // layer reports the module as lying in this folder.
  setenv("CADHOST_INSTALL", options.install.c_str(), 1);

  std::ifstream scriptFile;
  std::optional<AcEdInputSource> source;
  if (options.inlineCommands) {
    source = AcEdInputSource::FromInline(*options.inlineCommands);
  } else if (!options.script.empty()) {
    scriptFile.open(options.script, std::ios::binary);
    if (!scriptFile) {
      std::fprintf(stderr, "cadhost: cannot open script %s\n", options.script.c_str());
      return 2;
    }
    if (const std::string refusal = ScriptRefusal(scriptFile); !refusal.empty()) {
      std::fprintf(stderr, "cadhost: cannot run script %s: %s\n", options.script.c_str(), refusal.c_str());
      return 2;
    }
    source.emplace(scriptFile);
  } else {
    source.emplace(std::cin);
  }

  // The tests ask for the check that the host's objects are opened and closed on this
  // thread only (a worker that opens one aborts the run, naming the object).
  if (const char* check = std::getenv("CADHOST_CHECK_THREADS"); check != nullptr && *check != '\0') {
    acdbCheckMainThread(true);
  }
  ModuleLoader module;
  if (!module.Load(options.module, AnnounceLoaded)) {
    std::fprintf(stderr, "cadhost: %s\n", module.error().c_str());
    return 2;
  }

  // A write beyond the file size limit (ulimit -f) fails with "File too large" like any
  // other failed write, so the writer keeps the old file and removes its temporary one;
  // the default action would end the host part-way through the write.
  std::signal(SIGXFSZ, SIG_IGN);
  acedSetInputSource(&*source);
  acedSetStatusBarObserver(ShowStatusBar);
  acedInstallBreakHandler();
  FailureCount failures;
  bool drawingOpened = true;
  {
    HostCommands host;
    CommandLine commandLine(host, module);
    gCommandLine = &commandLine;
    acedSetCommandExecutor(ExecuteNested);
    if (!options.drawing.empty()) drawingOpened = host.OpenAlone(options.drawing);
    // Lines that a command sent for execution come before the next line of input.
    auto nextLine = [&]() -> std::optional<std::string> {
      if (auto sent = acDocManager->takePendingLine()) return acut_detail::WideToUtf8(*sent);
      return source->NextLine();
    };
    while (drawingOpened) {
      const auto line = nextLine();
      if (!line) break;
      if (line->empty()) continue;
      const std::string name = CommandName(*line);
      if (name == "QUIT" || name == "EXIT") break;
      // Each command is one step of UNDO.
      const int closed = host.ClosedCount();
      AcDbDatabase* drawing = host.Drawing();
      drawing->undoLog().beginGroup(acut_detail::Utf8ToWide(name));
      if (name == "UNDO") drawing->undoLog().endGroup();
      // A command that fails leaves the drawing as it was, whatever it had changed.
      AcDbRollBack rollBack(*drawing);
      const CommandOutcome outcome = commandLine.Run(*line);
      // A command that closed the document took its group along.
      if (host.ClosedCount() == closed) {
        rollBack.keepIf(outcome != CommandOutcome::kFailed);
        drawing->undoLog().endGroup();
      } else {
        rollBack.forget();
      }
      if (outcome == CommandOutcome::kUnknown) std::printf("Unknown command \"%s\".\n", name.c_str());
      if (outcome != CommandOutcome::kDone) failures.Add(name);
      std::fflush(stdout);
    }
    acedSetCommandExecutor(nullptr);
    gCommandLine = nullptr;
  }
  acedSetInputSource(nullptr);
  acedSetStatusBarObserver(nullptr);

  if (module.IsLoaded()) {
    const std::string path = module.Path();
    module.Unload();
    std::printf("cadhost: unloaded %s\n", path.c_str());
  }
  std::fflush(stdout);
  if (!drawingOpened) {
    std::fprintf(stderr, "cadhost: cannot open the drawing %s\n", options.drawing.c_str());
    return 2;
  }
  if (failures.count > 0) {
    std::fprintf(stderr, "cadhost: %d command%s failed, the first %s\n", failures.count,
                 failures.count == 1 ? "" : "s", failures.first.c_str());
    return 1;
  }
  return 0;
}
