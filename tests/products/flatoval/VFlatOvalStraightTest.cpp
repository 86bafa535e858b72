// The flat-oval straight duct: its name, minimum length, validity, lining and record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "filing/MvFileFiler.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvInsulation.h"
#include "products/flatoval/FlatOvalTestFixture.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "support/TestSupport.h"

namespace {

using FlatOvalStraight = flatoval_test::FlatOvalProducts;

// The straight 600 wide, 300 high and 3000 long, code P.
std::unique_ptr<VFlatOvalStraight> Straight() {
  // The constructor takes height before width, while the name prints width first: (300, 600, 3000)
  // becomes 600x300 and -3000.
  auto straight = std::make_unique<VFlatOvalStraight>(300, 600, 3000);
  straight->model = "P";
  return straight;
}

// The straight's record through the file filer.
std::string FileRecord(MvProduct& product) {
  aerodux::test::TempDir dir;
  const std::string path = (dir / "straight.bin").string();
  MvFileFiler out;
  EXPECT_EQ(out.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
  product.OutFields(&out);
  // The filer is still in scope when the bytes are read back by path, so it has to be closed
  // first.
  out.Close();
  return aerodux::test::ReadFileBytes(path);
}

// A straight read from those bytes through the file filer.
std::unique_ptr<VFlatOvalStraight> ReadFileRecord(const std::string& bytes) {
  aerodux::test::TempDir dir;
  const std::string path = (dir / "straight.bin").string();
  aerodux::test::WriteFileBytes(path, bytes);
  MvFileFiler in;
  EXPECT_EQ(in.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  // It starts from the default constructor, so the sizes the tests find in it do not come from the
  // straight that was written. If InFields throws, the unique_ptr frees the half-read object.
  auto read = std::make_unique<VFlatOvalStraight>();
  read->InFields(&in);
  return read;
}

TEST_F(FlatOvalStraight, NamesItsSizesWidthFirstThenTheFlangesAndTheLength) {
  auto straight = Straight();
  // The program's installation is "SE": the flange texts follow a blank.
  EXPECT_EQ(straight->GetDimensionName(), "P 600x300 N N-3000");
  // An empty pattern is no pattern.
  straight->SetProductCodePattern("P", "");
  EXPECT_EQ(straight->GetDimensionName(), "P 600x300 N N-3000");
  // The byte \xA7 separates the two terms: STR(PF) gives the text PF and STRID(width) the 600. The
  // pattern is registered under the code PF, so the model has to change to PF before it applies.
  straight->SetProductCodePattern("PF", "STR(PF)\xA7STRID(width)");
  straight->model = "PF";
  EXPECT_EQ(straight->GetDimensionName(), "PF600");
  std::string output;
  EXPECT_TRUE(aerodux::test::RunInCountry("FlatOvalStraightIn", "DK", &output)) << output;
}

// The DISABLED_ prefix keeps this test out of an ordinary run; the test above starts it through
// RunInCountry with DK. It does not use the fixture, so it builds the classes itself.
TEST(FlatOvalStraightIn, DISABLED_DK) {
  MvBuildAllClasses();
  auto straight = Straight();
  EXPECT_EQ(straight->GetDimensionName(), "P 600x300-N-N-3000");
  straight->insulation = std::make_unique<MvInsulation>();
  straight->insulation->AddSingleLayerSegment(12.5, false, false);
  straight->insulation->AddSingleLayerSegment(40, false, true);
  auto read = ReadFileRecord(FileRecord(*straight));
  // Only the 12.5 layer counts, once on each side: 2 x 12.5 = 25. The 40 layer, added with its
  // last flag true, takes nothing from the section.
  EXPECT_EQ(read->liningAllowance, 25);
  EXPECT_EQ(read->GetDimensionName(), "P 575x275-N-N-3000") << "the length loses nothing";
}

TEST_F(FlatOvalStraight, SetLengthKeepsTheMinimum) {
  auto straight = Straight();
  straight->SetLength(100);
  EXPECT_EQ(straight->GetLength(), 2540);
  EXPECT_EQ(straight->productSizeName, "P 600x300 N N-2540");
  // The duct is centred on its own origin, so the end joint has to follow the corrected length:
  // 2540 / 2 = 1270.
  EXPECT_EQ(std::as_const(straight->joints)[1u]->situation.origin.x, 1270);
  straight->SetLength(2540);
  EXPECT_EQ(straight->GetLength(), 2540);
  straight->SetLength(2539.999);
  EXPECT_EQ(straight->GetLength(), 2540);
  // This pointer is static and shared by all products. Without it the minimum drops from 2540 to
  // about 3.94, so this step comes after the checks that need 2540.
  MvProduct::pProportions = nullptr;
  EXPECT_EQ(straight->MinLength(), 3.937007874015748);
}

TEST_F(FlatOvalStraight, ARoundSectionOrOneTheLiningFillsCannotBeBuilt) {
  auto straight = Straight();
  EXPECT_TRUE(straight->GeometryOK());
  straight->dimension.Set(400, 400);
  EXPECT_FALSE(straight->GeometryOK());
  // The comparison of height and width has no tolerance: a difference of 1e-9 already makes the
  // section flat-oval.
  straight->dimension.Set(400, 400 + 1e-9);
  EXPECT_TRUE(straight->GeometryOK());
  straight->dimension.Set(300, 600);
  straight->liningAllowance = 300;
  EXPECT_FALSE(straight->GeometryOK()) << "the lining reaches the height";
  straight->liningAllowance = 299.99;
  EXPECT_TRUE(straight->GeometryOK());
  straight->dimension.Set(300, 250);
  // 250 is still below the height of 300, so the height limit is not what refuses this section.
  straight->liningAllowance = 250;
  EXPECT_FALSE(straight->GeometryOK()) << "the lining reaches the width";
}

TEST_F(FlatOvalStraight, OnlyARecordReadGivesTheLiningAndDefaultsClearIt) {
  auto straight = Straight();
  straight->insulation = std::make_unique<MvInsulation>();
  straight->insulation->AddSingleLayerSegment(25, false, false);
  EXPECT_EQ(straight->liningAllowance, 0) << "not before a read";
  auto read = ReadFileRecord(FileRecord(*straight));
  EXPECT_EQ(read->liningAllowance, 50);
  EXPECT_EQ(read->GetDimensionName(), "P 550x250 N N-3000");
  // This copy is taken while the allowance is still 50, before SetDefaultData clears it, so it can
  // show that the two objects do not share the value.
  std::unique_ptr<MvObject> linedCopy(read->Clone());
  read->SetDefaultData();
  EXPECT_EQ(read->liningAllowance, 0);
  // The full 600x300 comes back because the lining is subtracted when the name is made and the
  // stored dimension stays as it was.
  EXPECT_EQ(read->GetDimensionName(), "P 600x300 N N-3000");
  // A copy keeps the allowance its original has.
  std::unique_ptr<MvObject> clearedCopy(read->Clone());
  EXPECT_EQ(dynamic_cast<VFlatOvalStraight&>(*linedCopy).liningAllowance, 50);
  EXPECT_EQ(dynamic_cast<VFlatOvalStraight&>(*clearedCopy).liningAllowance, 0);
}

TEST_F(FlatOvalStraight, ItsRecordHoldsHeightWidthAndLength) {
  auto straight = Straight();
  const std::string record = FileRecord(*straight);
  // Three little-endian doubles: 300, 600 and 3000. The explicit 24 is needed because the text
  // starts with a zero byte, where a plain C string would end.
  const std::string own("\x00\x00\x00\x00\x00\xc0\x72\x40"
                        "\x00\x00\x00\x00\x00\xc0\x82\x40"
                        "\x00\x00\x00\x00\x00\x70\xa7\x40",
                        24);
  // The sizes are unsigned, so a shorter record would make the subtraction below wrap around.
  ASSERT_GE(record.size(), own.size());
  EXPECT_EQ(record.substr(record.size() - own.size()), own);

  auto read = ReadFileRecord(record);
  EXPECT_EQ(read->GetHeight(), 300);
  EXPECT_EQ(read->GetWidth(), 600);
  EXPECT_EQ(read->GetLength(), 3000);
  for (unsigned index : {0u, 1u}) {
    const auto* end = dynamic_cast<const MvFlatOvalJoint*>(std::as_const(read->joints)[index]);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->situation.origin, AcGePoint3d(index == 0 ? -1500 : 1500, 0, 0));
    EXPECT_EQ(end->dimension, MvFlatOvalDim(300, 600));
  }

  try {
    // The cut removes the last byte of the length, the final field, so the read must throw;
    // ADD_FAILURE is reached only if it returns.
    ReadFileRecord(record.substr(0, record.size() - 1));
    ADD_FAILURE() << "a record one byte short was read";
  } catch (const MvDef::ErrorStatus& status) {
    EXPECT_EQ(status, MvDef::eRecordRefused);
  }
}

}  // namespace
