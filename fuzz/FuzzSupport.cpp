/*
 * Gives the fuzz targets one scratch folder for each process and a one-time class registration.
 * The process id in the folder name keeps parallel runs from overwriting each other's inputs.
 * Folder and registration hang on function-local statics, so the first call does the work, and
 * RegisterClasses creates the folder on its way.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "module/MvAcApplication.h"
#include "object/MvBuildAllClasses.h"

namespace fuzz {

namespace {

struct Scratch {
  Scratch() {
    path = (std::filesystem::temp_directory_path() / ("aerodux-fuzz-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(path);
  }
  ~Scratch() {
    // With an error code remove_all reports failure without throwing, which would end the program
    // inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

}  // namespace

const std::string& ScratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

void RegisterClasses() {
  static const bool registered = [] {
    const std::string home = ScratchFolder() + "/home";
    std::filesystem::create_directories(home);
    ::setenv("CADHOST_HOME", home.c_str(), 1);
    MvAcRegisterHostClasses();
    MvBuildAllClasses();
    return true;
  }();
  (void)registered;
}

std::string ScratchFile(const std::uint8_t* data, std::size_t size, const std::string& name) {
  const std::string path = ScratchFolder() + "/" + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // A missing or partly written input would pass for a clean run, so it aborts.
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  return path;
}

}  // namespace fuzz
