/*
 * Checks single joints: their defaults, system type matching, pairing by place and direction, and
 * the records they exchange with filers. The filing tests set the version on the filer before
 * anything is written, then read a second joint back in the order of writing, because the version
 * decides which fields a record has. One test compares a file with bytes put together by hand,
 * which fixes the layout itself and not just the round trip. The last test hands a system type to
 * joints held in a list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <cstdint>
#include <cstring>
#include <string>

#include "JointTestClasses.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"
#include "joint/MvJointPList.h"
#include "support/TestSupport.h"

namespace {

using JointTest = JointRegistryTest;

// Only the sign of ax varies between the callers; it turns the joint to look along +x or -x while
// the y axis stays put.
MvSituation At(double x, double y, double z, double ax) {
  return MvSituation(AcGePoint3d(x, y, z), AcGeVector3d(ax, 0, 0), AcGeVector3d(0, 1, 0));
}

TEST_F(JointTest, DefaultsOfTheShapes) {
  MvCircJoint circ;
  EXPECT_TRUE(circ.IsHard());
  EXPECT_EQ(circ.GetSpin(), 0);
  EXPECT_EQ(circ.GetWidth(), 0.0);
  EXPECT_EQ(circ.GetSystemType(), "");
  EXPECT_TRUE(circ.situation == MvSituation());
  EXPECT_EQ(MvRectJoint().GetSpin(), 2);
  EXPECT_EQ(MvFlatOvalJoint().GetSpin(), 2);
  EXPECT_EQ(MvFlatOvalJoint().GetFlangeTypeAsString(), "N");
  MvJoint plain;
  EXPECT_EQ(plain.GetWidth(), 0.0);
  EXPECT_EQ(plain.GetDimension(), nullptr);
  EXPECT_EQ(VJokerJoint().GetDimension(), nullptr);
  MvRectJoint rect;
  // Set takes the height before the width, so 200, 400 makes a joint 400 wide.
  rect.dimension.Set(200, 400);
  EXPECT_EQ(rect.GetWidth(), 400.0);
  EXPECT_EQ(rect.GetHeight(), 200.0);
}

TEST_F(JointTest, SystemTypesMatchIgnoringCase) {
  MvCircJoint a;
  a.systemType = "supply";
  MvCircJoint b;
  b.systemType = "Supply";
  EXPECT_TRUE(a.MatchSystemType(b));
  EXPECT_TRUE(a.MatchSystemType("SUPPLY"));
  EXPECT_FALSE(a.MatchSystemType("Supply2"));
  EXPECT_TRUE(MvCircJoint().MatchSystemType(""));
}

TEST_F(JointTest, ListInfoReplacesItsArgument) {
  VTransferMale male;
  male.systemType = "Supply";
  std::string out = "old content";
  male.GetListInfo(out);
  EXPECT_EQ(out, "VTransferMale Supply");
  MvCircJoint circ;
  circ.GetListInfo(out);
  // The separating space stays even when the system type is empty.
  EXPECT_EQ(out, "MvCircJoint ");
  EXPECT_TRUE(male.IsKindOf(VTransferEnd::Desc()));
  EXPECT_NE(VTransferEnd::Cast(&male), nullptr);
}

struct PairCase {
  MvSituation other;
  bool pairs;
};

TEST_F(JointTest, PairingTable) {
  MvCircJoint a;
  a.situation = At(0, 0, 0, -1);
  // Joint a looks along -x from the origin, so a partner must look along +x. The 500 between them
  // along the axis doesn't matter, but the sideways offset does: 9 passes and 11 fails. The last
  // row has the right place and the wrong direction.
  const PairCase cases[] = {
      {At(500, 0, 0, 1), true},
      {At(500, 9, 0, 1), true},
      {At(500, 11, 0, 1), false},
      {At(500, 0, 0, -1), false},
  };
  for (const PairCase& c : cases) {
    MvRectJoint b;
    b.situation = c.other;
    EXPECT_EQ(a.IsPossiblePairTo(b), c.pairs) << c.other.origin.y << " " << c.other.xAxis.x;
  }
  MvCircJoint sameWay;
  sameWay.situation = At(0, 0, 0, 1);
  MvCircJoint other;
  other.situation = At(500, 0, 0, 1);
  EXPECT_FALSE(sameWay.IsPossiblePairTo(other));
  MvCircJoint facing;
  facing.situation = At(3, 0, 0, -1);
  EXPECT_TRUE(sameWay.IsPossiblePairTo(facing));
}

TEST_F(JointTest, SystemTypeIsFiledFromVersion600) {
  // The two versions lie on either side of the change. At 599 the record has no system type and
  // the reader leaves the target's own "Before" alone; at 600 it is replaced by "Exhaust".
  // Dimension and hardness are filed in both.
  for (const int version : {599, 600}) {
    MvCircJoint source;
    source.systemType = "Exhaust";
    source.dimension.Set(125);
    source.hard = false;
    MvCopyFiler filer;
    filer.SetVersion(version);
    source.OutFields(&filer);
    MvCircJoint target;
    target.systemType = "Before";
    target.InFields(&filer);
    EXPECT_EQ(target.GetSystemType(), version >= 600 ? "Exhaust" : "Before");
    EXPECT_EQ(target.GetWidth(), 125.0);
    EXPECT_FALSE(target.IsHard());
  }
}

TEST_F(JointTest, PipeEndKeepsItsSystemTypeAtEveryVersion) {
  EXPECT_EQ(VPipeEnd("Supply").GetSystemType(), "Supply");
  EXPECT_EQ(VPipeEnd(nullptr).GetSystemType(), "");
  VPipeEnd pipe("Supply");
  MvCopyFiler filer;
  // At 599 a plain joint loses its system type, so a value that comes back proves the pipe end
  // files its own.
  filer.SetVersion(599);
  pipe.OutFields(&filer);
  VPipeEnd back;
  back.InFields(&filer);
  EXPECT_EQ(back.GetSystemType(), "Supply");

  VCircMale male;
  male.systemType = "Supply";
  // The filer is used again at version 599. This works because reading the pipe end took its whole
  // record, leaving nothing in front of this one.
  male.OutFields(&filer);
  VCircMale maleBack;
  maleBack.InFields(&filer);
  EXPECT_EQ(maleBack.GetSystemType(), "");

  std::unique_ptr<MvObject> clone(pipe.Clone());
  auto* clonedPipe = VPipeEnd::Cast(clone.get());
  ASSERT_NE(clonedPipe, nullptr);
  EXPECT_EQ(clonedPipe->GetSystemType(), "Supply");
}

TEST_F(JointTest, JokerRecordHasNoDimension) {
  VJokerJoint joker;
  joker.systemType = "Smoke";
  MvCopyFiler filer;
  filer.SetVersion(600);
  joker.OutFields(&filer);
  VJokerJoint back;
  back.InFields(&filer);
  EXPECT_EQ(back.GetSystemType(), "Smoke");
  MvFilerItem* rest = nullptr;
  // A non-zero result means there was no item left, so the joker's record ends where its reader
  // stops.
  EXPECT_NE(filer.PopItem(&rest), 0);
}

// The bytes of a rectangular joint record as the binary file filer lays them out.
std::string LittleEndianDouble(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::string out;
  // Shifting the value puts the lowest byte first whatever the byte order of the machine: 1.0
  // gives six zero bytes, then F0 and 3F.
  for (int i = 0; i < 8; ++i) out += static_cast<char>(bits >> (8 * i));
  return out;
}

std::string LittleEndianInt(std::uint32_t value) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i));
  return out;
}

TEST_F(JointTest, RectJointGoldenBytes) {
  aerodux::test::TempDir dir;
  const std::string path = (dir / "joint.bin").string();
  MvRectJoint joint;
  joint.situation = MvSituation(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  joint.hard = false;
  joint.systemType = "Supply";
  joint.dimension.Set(200, 400);
  {
    // The inner scope ends the writer before the file's bytes are read.
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    filer.SetVersion(600);
    joint.OutFields(&filer);
  }
  std::string expected;
  // Origin, x axis and y axis, three doubles each, make the first 72 bytes.
  for (double v : {1.0, 2.0, 3.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0}) expected += LittleEndianDouble(v);
  expected += LittleEndianInt(0);  // soft
  // The stored length counts the closing NUL: 6 letters give 7, and the text takes 4 + 7 = 11
  // bytes.
  expected += LittleEndianInt(7) + std::string("Supply") + std::string(1, '\0');
  expected += LittleEndianDouble(200) + LittleEndianDouble(400);  // height, width
  EXPECT_EQ(aerodux::test::ReadFileBytes(path), expected);

  MvFileFiler reader;
  ASSERT_EQ(reader.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  reader.SetVersion(600);
  MvRectJoint back;
  back.InFields(&reader);
  EXPECT_EQ(back.GetSystemType(), "Supply");
  EXPECT_EQ(back.GetHeight(), 200.0);
  EXPECT_EQ(back.GetWidth(), 400.0);
  EXPECT_TRUE(back.situation.IsEqualTo(joint.situation, 1));
}

TEST_F(JointTest, TransferSystemTypeOverAList) {
  MvCircJoint a;
  MvRectJoint b;
  MvCircJoint soft;
  // Index 1 stays null, so the transfer has to step over an empty entry.
  MvJointPList list(3);
  list[0] = &a;
  list[2] = &b;
  list.Insert(&soft, 7);  // beyond the count of entries
  VPipeEnd empty;
  a.TransferSystemType(&list, &empty);
  EXPECT_EQ(a.GetSystemType(), "");
  VPipeEnd carrier("Inlet");
  MvCircJoint outside;
  // With a list given, the joints in the list take the type and the joint called upon doesn't;
  // with a null list it takes the type itself.
  outside.TransferSystemType(&list, &carrier);
  EXPECT_EQ(a.GetSystemType(), "Inlet");
  EXPECT_EQ(b.GetSystemType(), "Inlet");
  EXPECT_EQ(soft.GetSystemType(), "Inlet");
  EXPECT_EQ(outside.GetSystemType(), "");
  outside.TransferSystemType(nullptr, &carrier);
  EXPECT_EQ(outside.GetSystemType(), "Inlet");
}

}  // namespace
