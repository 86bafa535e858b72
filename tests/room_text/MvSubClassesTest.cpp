// The sub-class list and the surplus container: their record sets against bytes written
// out by hand, refused and damaged sets, and sets appended to one list.
#include <gtest/gtest.h>

#include <string>

#include "filing/MvFileFiler.h"
#include "room_text/MvSubClasses.h"
#include "room_text/MvSurplusContainer.h"
#include "support/Bytes.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::Bytes;

// Sends the record sets of two containers through one file in a temporary folder and compares them
// with bytes built by hand. Read puts the given bytes in the file and lets InFields parse them, so
// a damaged or refused set is just another string; Write goes the other way through OutFields.
// Both use the same path, so a test keeps its expected bytes in a string of its own. gtest makes a
// new fixture for each test, so no file passes between tests.
class RecordSets : public ::testing::Test {
 protected:
  template <class Container>
  bool Read(Container& container, const std::string& bytes) {
    aerodux::test::WriteFileBytes(path, bytes);
    MvFileFiler filer;
    // EXPECT and not ASSERT, because gtest's fatal checks return without a value and do not
    // compile in a function that returns one.
    EXPECT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
    return container.InFields(&filer);
  }
  template <class Container>
  std::string Write(const Container& container) {
    MvFileFiler filer;
    EXPECT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    container.OutFields(&filer);
    // Closing comes before the status and the bytes are looked at, since output the filer still
    // held back would be missing from the file.
    filer.Close();
    EXPECT_EQ(filer.Status(), MvDef::eOk);
    return aerodux::test::ReadFileBytes(path);
  }

  aerodux::test::TempDir dir;
  // Built from dir, so it has to stay declared after it: members are initialised in the order of
  // declaration.
  std::string path = (dir / "set.qpd").string();
};

TEST_F(RecordSets, SubClassesAgainstTheirBytes) {
  MvSubClasses written;
  written.records = {{"VTerminal", "Ceiling Diffuser"}, {"VCircDamper", "Fire Damper"}};
  const std::string bytes = Bytes()
                                .String("MvSubClasses")
                                .Int(600)
                                .Int(2)
                                .String("VTerminal")
                                .String("Ceiling Diffuser")
                                .String("VCircDamper")
                                .String("Fire Damper")
                                .data;
  EXPECT_EQ(Write(written), bytes);

  // Two files append to one list.
  MvSubClasses read;
  ASSERT_TRUE(Read(read, bytes));
  // Version 1 is taken as well as 600, and the new record lands at index 2, behind the two already
  // held.
  ASSERT_TRUE(Read(read, Bytes().String("MvSubClasses").Int(1).Int(1).String("VCoil").String("Cooler").data));
  ASSERT_EQ(read.records.size(), 3u);
  EXPECT_EQ(read.records[1].subClassName, "Fire Damper");
  EXPECT_EQ(read.records[2].className, "VCoil");

  struct Case {
    const char* what;
    std::string bytes;
    bool result;
    std::size_t records;  // appended
  };
  // Result and record count are checked apart, since a failed read may still have appended.
  // Without its last 3 bytes the set breaks inside "Fire Damper": the call fails, yet the first
  // record stays. Version 601 has a whole record behind it and appends none.
  const Case cases[] = {
      {"count 0", Bytes().String("MvSubClasses").Int(600).Int(0).data, true, 0},
      {"version 601", Bytes().String("MvSubClasses").Int(601).Int(1).String("A").String("B").data, false, 0},
      {"another tag", Bytes().String("SurplusContainer").Int(600).Int(0).data, false, 0},
      {"cut in the second record", bytes.substr(0, bytes.size() - 3), false, 1},
      {"no count", Bytes().String("MvSubClasses").Int(600).data, false, 0},
      {"a negative count", Bytes().String("MvSubClasses").Int(600).Int(-1).data, false, 0},
  };
  for (const Case& c : cases) {
    MvSubClasses container;
    EXPECT_EQ(Read(container, c.bytes), c.result) << c.what;
    EXPECT_EQ(container.records.size(), c.records) << c.what;
  }
}

TEST_F(RecordSets, TheSurplusRecordStandsInItsMixedOrder) {
  MvSurplusContainer written;
  // Each number is its index plus one, so the file order 5, 6, 3, 4, 1, 2, 7 stands for the
  // indices 4, 5, 2, 3, 0, 1, 6.
  written.records.push_back({"first", "second", {1, 2, 3, 4, 5, 6, 7}});
  const std::string bytes = Bytes()
                                .String("SurplusContainer")
                                .Int(600)
                                .Int(1)
                                .String("second")
                                .String("first")
                                .Doubles({5, 6, 3, 4, 1, 2, 7})
                                .data;
  EXPECT_EQ(Write(written), bytes);
  MvSurplusContainer read;
  ASSERT_TRUE(Read(read, bytes));
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_EQ(read.records[0].firstText, "first");
  EXPECT_EQ(read.records[0].secondText, "second");
  EXPECT_EQ(read.records[0].numbers, (std::array<double, 7>{1, 2, 3, 4, 5, 6, 7}));
  // A new record is empty; a cut record is not kept.
  EXPECT_EQ(MvSurplusContainer::Record().numbers, (std::array<double, 7>{}));
  MvSurplusContainer cut;
  EXPECT_FALSE(Read(cut, bytes.substr(0, bytes.size() - 1)));
  EXPECT_TRUE(cut.records.empty());
  EXPECT_FALSE(Read(cut, Bytes().String("SurplusContainer").Int(601).Int(0).data));
  // A version below 600 passes even when negative, while 601 fails with the same count.
  EXPECT_TRUE(Read(cut, Bytes().String("SurplusContainer").Int(-4).Int(0).data));
}

// The build's sample installation holds the sub-class file the catalogue tool wrote from
// its readable list.
TEST_F(RecordSets, TheSampleSubClassFile) {
  MvFileFiler filer;
  const std::string sample = std::string(AERODUX_DATA_DIR) + "/Db/subClasses.qpd";
  ASSERT_EQ(filer.SetFileName(sample.c_str(), MvFileFiler::eRead), MvDef::eOk);
  MvSubClasses read;
  ASSERT_TRUE(read.InFields(&filer));
  ASSERT_EQ(read.records.size(), 4u);
  EXPECT_EQ(read.records[0].className, "VCircDamper");
  EXPECT_EQ(read.records[0].subClassName, "Fire Damper");
  // The four records must use up the file; a count too small for its contents would show here.
  EXPECT_TRUE(filer.AtEnd());
}

}  // namespace
