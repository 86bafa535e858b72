/*
 * Splits command lines by the Windows runtime's quoting rules and starts programs with the result.
 * _spawnv joins argv into one line, splits it again and converts each argument to UTF-8 for
 * posix_spawn. The program file comes from cmdname alone; argv[0] only supplies the start of the
 * line.
 */
#include "win/WinProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "win/WinCodePage.h"
#include "win/WinPath.h"

extern char** environ;

namespace win {

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> args;
  std::size_t i = 0;
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  // The program name: up to the first blank outside quotes, quotes removed, backslashes kept.
  {
    std::string name;
    bool quoted = false;
    for (; i < line.size() && (quoted || !isBlank(line[i])); ++i) {
      if (line[i] == '"') quoted = !quoted;
      else name.push_back(line[i]);
    }
    args.push_back(std::move(name));
  }
  for (;;) {
    while (i < line.size() && isBlank(line[i])) ++i;
    // Trailing blanks add no argument, whereas a pair of quotes with nothing between them adds an
    // empty one.
    if (i >= line.size()) return args;
    std::string arg;
    bool quoted = false;
    while (i < line.size() && (quoted || !isBlank(line[i]))) {
      // The run is counted first because its meaning depends on what follows. Before a quote each
      // pair gives one backslash, and an odd one left over makes the quote literal: three
      // backslashes and a quote give \".
      std::size_t slashes = 0;
      while (i < line.size() && line[i] == '\\') ++slashes, ++i;
      if (i < line.size() && line[i] == '"') {
        arg.append(slashes / 2, '\\');
        if (slashes % 2 == 1) {
          arg.push_back('"');
        } else if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
          arg.push_back('"');  // "" inside quotes is one literal quote
          ++i;
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        arg.append(slashes, '\\');
        if (i < line.size() && (quoted || !isBlank(line[i]))) arg.push_back(line[i++]);
      }
    }
    args.push_back(std::move(arg));
  }
}

}  // namespace win

std::intptr_t _spawnv(int mode, const char* cmdname, const char* const* argv) {
  if (cmdname == nullptr || argv == nullptr || argv[0] == nullptr || (mode != _P_WAIT && mode != _P_NOWAIT)) {
    errno = EINVAL;
    return -1;
  }
  std::string commandLine;
  for (const char* const* arg = argv; *arg != nullptr; ++arg) {
    if (arg != argv) commandLine.push_back(' ');
    commandLine += *arg;
  }
  std::vector<std::string> args = win::SplitCommandLine(commandLine);
  for (std::string& arg : args) arg = win::WideToUtf8(win::AnsiToWide(arg));
  std::vector<char*> childArgv;
  // These pointers lead into the strings of args, which must stay unchanged until posix_spawn
  // returns.
  for (std::string& arg : args) childArgv.push_back(arg.data());
  childArgv.push_back(nullptr);

  const std::string program = win::HostPath(cmdname);
  pid_t pid = 0;
  // posix_spawn returns its error code instead of setting errno, and it does not search PATH.
  if (const int rc = posix_spawn(&pid, program.c_str(), nullptr, nullptr, childArgv.data(), environ); rc != 0) {
    errno = rc;
    return -1;
  }
  if (mode == _P_NOWAIT) return pid;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A signal may interrupt the wait while the child still runs, so EINTR means waiting again.
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
