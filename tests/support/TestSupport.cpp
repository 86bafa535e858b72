/*
 * Gives tests temporary folders, child processes, whole-file reads and writes, and environment
 * variables that are put back. RunProcess is the base for the rest: RunChildTest uses it to start
 * this same program again for a single test, and RunInCountry prepares a folder and the
 * environment that such a child inherits.
 */
#include "support/TestSupport.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace aerodux::test {

TempDir::TempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp writes the chosen letters over the Xs in place, so pattern is the real path
  // afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form reports failures without throwing, as a destructor should.
  std::filesystem::remove_all(path_, ec);
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingFolder) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  // A child that reads its input gets end of file at once instead of waiting on the terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", 0, 0);
  if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());

  std::vector<char*> argv;
  // The pointers refer to the caller's strings, which outlive the spawn; the list must end with a
  // null.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Must come before the read loop: while this process held the write end, read would never see
  // end of file.
  close(pipeFds[1]);
  ProcessResult result;
  if (rc != 0) {
    close(pipeFds[0]);
    result.output = "spawn failed";
    return result;
  }
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  // Waits only after the output is drained, since a child blocked on a full pipe would never exit.
  // A child killed by a signal leaves exitCode at its initial value.
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

std::string BinPath(const std::string& name) { return std::string(AERODUX_BIN_DIR) + "/" + name; }

std::string ReadFileBytes(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string, just like an empty one.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
  // Copied before the change below, which may invalidate getenv's pointer. An unset variable
  // leaves old_ without a value, so the destructor unsets it rather than making it empty.
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  if (value) {
    setenv(name_.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

ScopedEnv::~ScopedEnv() {
  if (old_) {
    setenv(name_.c_str(), old_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

bool RunChildTest(const std::string& fullName, std::string* output) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const ProcessResult result =
      RunProcess(self, {"--gtest_also_run_disabled_tests", "--gtest_filter=" + fullName});
  if (output != nullptr) *output = result.output;
  // The exit code alone is not enough: a filter that matches no test also exits with 0, so the
  // summary has to count one passed test.
  return result.exitCode == 0 && result.output.find("[  PASSED  ] 1 test") != std::string::npos;
}

bool RunInCountry(const std::string& suite, const std::string& country, std::string* output) {
  TempDir install("country");
  std::filesystem::create_directories(install / "Db");
  WriteFileBytes(install / "Application.txt", country + "\r\n");
  // Declared after install, so both variables are restored before the folder is removed. For suite
  // X and country SE the child runs X.DISABLED_SE, which ordinary runs skip.
  ScopedEnv folder("CADHOST_INSTALL", install.path().string());
  ScopedEnv parent(kParentInstallVariable, install.path().string());
  return RunChildTest(suite + ".DISABLED_" + country, output);
}

}  // namespace aerodux::test
