// Helpers for the record tests of the diagram kinds: expected bytes written out by hand,
// and records written to and read from a binary file.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing/MvFileFiler.h"
#include "support/Bytes.h"
#include "support/TestSupport.h"

namespace record_bytes {

using aerodux::test::Bytes;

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
