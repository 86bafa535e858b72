// What the shape-tree tests share: the class registry, and objects filed to the bytes of
// the binary file carrier and read back from such bytes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "filing/MvFileFiler.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObject.h"
#include "object/MvObjectClass.h"
#include "support/TestSupport.h"

namespace shape_test {

class ShapeTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    MvBuildAllClasses();
    MvObjectClass::BuildHierarchy();
  }

  // The bytes of the object's record as the file carrier writes them.
  std::string RecordBytes(MvObject& object) {
    const std::string path = (dir / "record.bin").string();
    {
      MvFileFiler filer;
      EXPECT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
      object.OutFields(&filer);
    }
    return aerodux::test::ReadFileBytes(path);
  }

  // Reads the object's record from the bytes; the status the reader threw, or 0.
  int ReadRecord(const std::string& bytes, MvObject& object) {
    const std::string path = (dir / "record.bin").string();
    aerodux::test::WriteFileBytes(path, bytes);
    MvFileFiler filer;
    EXPECT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
    try {
      object.InFields(&filer);
    } catch (MvDef::ErrorStatus status) {
      return status;
    }
    EXPECT_TRUE(filer.AtEnd());
    return 0;
  }

  aerodux::test::TempDir dir{"shape-tree"};
};

}  // namespace shape_test
