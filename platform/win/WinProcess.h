// Starting a program, as the runtime library's _spawnv does, without a shell.
//
// As on Windows, the argument texts are joined with single blanks into one command line,
// and the new program receives the arguments that the Windows runtime would parse from
// that line (SplitCommandLine): blanks separate arguments outside double quotes, the
// quotes themselves are removed, and backslashes are literal except before a quote. So an
// argument text written as "\"a b\"" arrives as the one argument a b, as the programs
// written for Windows expect. The texts are narrow ANSI text and arrive as UTF-8; the
// program path goes through win::HostPath. The program is started with posix_spawn and
// the parent's environment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int _P_WAIT = 0;
constexpr int _P_NOWAIT = 1;

// _P_WAIT: runs the program to its end and returns its exit code. _P_NOWAIT: returns at
// once with the new process's id; the caller may wait for it (waitpid) or leave it, in
// which case it is reaped when this process ends. -1 with errno set when the program
// cannot be started (ENOENT, EACCES, ...) or the arguments are bad (EINVAL; other modes
// are not supported).
std::intptr_t _spawnv(int mode, const char* cmdname, const char* const* argv);

namespace win {
// The arguments the Windows runtime parses from a command line.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
}  // namespace win
