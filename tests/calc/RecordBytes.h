// Helpers for the record tests of the diagram kinds: expected bytes written out by hand,
// and records written to and read from a binary file.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing/MvFileFiler.h"
#include "support/TestSupport.h"

namespace record_bytes {

// Little-endian items as the binary filer stores them.
struct Bytes {
  std::string data;
  Bytes& Int(int v) {
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xff));
    return *this;
  }
  Bytes& Bool(bool v) { return Int(v ? 1 : 0); }
  Bytes& Double(double v) {
    unsigned long long bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) data.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
    return *this;
  }
};

// Writes through the binary filer and answers the file's bytes.
template <class Write>
std::string FileBytes(Write write) {
  aerodux::test::TempDir dir;
  const std::string path = (dir / "record.bin").string();
  {
    MvFileFiler filer;
    EXPECT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    write(filer);
    filer.Close();
    EXPECT_EQ(filer.Status(), MvDef::eOk);
  }
  return aerodux::test::ReadFileBytes(path);
}

template <class Read>
void ReadBytes(const std::string& bytes, Read read) {
  aerodux::test::TempDir dir;
  const auto path = dir / "record.bin";
  aerodux::test::WriteFileBytes(path, bytes);
  MvFileFiler filer;
  ASSERT_EQ(filer.SetFileName(path.string().c_str(), MvFileFiler::eRead), MvDef::eOk);
  read(filer);
}

}  // namespace record_bytes
