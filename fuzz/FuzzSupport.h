// What the fuzz targets share: the classes a reader needs registered, and a scratch file
// for the readers that take a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Registers the model classes and the host classes of the module once per process, as
// the module's start-up does, and points CADHOST_HOME at a folder of this process so
// that no reader touches the user's settings.
void RegisterClasses();

// Writes the bytes to this process's scratch file (the same file every call) and gives
// its path. A second name gives a second file.
std::string ScratchFile(const std::uint8_t* data, std::size_t size, const std::string& name = "input");

// A folder of this process, made on first use, removed at exit.
const std::string& ScratchFolder();

}  // namespace fuzz

// The entry point each target defines, as libFuzzer calls it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
