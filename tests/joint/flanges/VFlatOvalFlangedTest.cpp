// Flanged flat-oval joints: texts, the record, the original joint and the size limit.
#include <gtest/gtest.h>

#include <memory>

#include "FlangeTestSupport.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"
#include "support/TestSupport.h"

namespace {

using VFlatOvalFlangedTest = FlangeRegistryTest;

TEST_F(VFlatOvalFlangedTest, FlangeTypeTexts) {
  // Type 1 is the default and the one that reads "A"; the other values tried below, even a
  // negative one, read "L".
  VFlatOvalFlanged joint;
  EXPECT_EQ(joint.GetFlangeType(), 1);
  EXPECT_EQ(joint.GetFlangeTypeAsString(), "A");
  EXPECT_EQ(joint.GetGuid(), "");
  std::string info = "old";
  joint.systemType = "Supply";
  joint.GetListInfo(info);
  // The old text is replaced, and the system type set above doesn't show up in it.
  EXPECT_EQ(info, "Flanged (A)");
  for (const VFlatOvalFlanged::FlangeType type : {0, 2, -1}) {
    joint.SetFlangeType(type);
    EXPECT_EQ(joint.GetFlangeTypeAsString(), "L");
  }
  joint.GetListInfo(info);
  EXPECT_EQ(info, "Flanged (L)");
  // The call through the base class must reach the flanged joint's own text, not the "N" of a
  // plain flat-oval joint.
  MvFlatOvalJoint* base = &joint;
  EXPECT_EQ(base->GetFlangeTypeAsString(), "L");
}

TEST_F(VFlatOvalFlangedTest, EmptyGuidIsFilledWhenRead) {
  MvCopyFiler filer;
  // The record's order is type, class name of the original joint, GUID.
  filer.WriteInt(2);
  filer.WriteString("VFlatOvalMale");
  filer.WriteString("");
  VFlatOvalFlanged joint;
  joint.InExtraFields(&filer);
  const std::string guid = joint.GetGuid();
  // A GUID's text is 32 hex digits and 4 hyphens; the two braces bring it to 38.
  ASSERT_EQ(guid.size(), 38u);
  EXPECT_EQ(guid.front(), '{');
  EXPECT_EQ(guid.back(), '}');
  EXPECT_EQ(joint.GetFlangeType(), 2);

  filer.WriteInt(1);
  filer.WriteString("");
  filer.WriteString("{KEPT}");
  joint.InExtraFields(&filer);
  // A GUID in the record wins over the one generated by the reading before.
  EXPECT_EQ(joint.GetGuid(), "{KEPT}");
}

TEST_F(VFlatOvalFlangedTest, RecordBytesAndRoundTrip) {
  aerodux::test::TempDir dir;
  const std::string path = (dir / "flange.bin").string();
  VFlatOvalFlanged joint;
  joint.SetFlangeType(3);
  joint.SetOriginalJointClass("VFlatOvalFemale");
  {
    // The GUID is set by reading a prepared record, so that the bytes written below are known in
    // advance.
    MvCopyFiler seed;
    seed.WriteInt(3);
    seed.WriteString("VFlatOvalFemale");
    seed.WriteString("{0000-GUID}");
    joint.InExtraFields(&seed);
  }
  {
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    filer.SetVersion(600);
    joint.OutExtraFields(&filer);
  }
  // The extra fields are just these three: 4 bytes for the type, 4 + 16 for the class name and 4 +
  // 12 for the GUID, 40 in all.
  EXPECT_EQ(aerodux::test::ReadFileBytes(path), Int32Bytes(3) + TextBytes("VFlatOvalFemale") + TextBytes("{0000-GUID}"));

  joint.dimension.Set(300, 800);
  joint.systemType = "Supply";
  std::unique_ptr<MvObject> clone(joint.Clone());
  VFlatOvalFlanged* back = VFlatOvalFlanged::Cast(clone.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetFlangeType(), 3);
  EXPECT_EQ(back->GetGuid(), "{0000-GUID}");
  EXPECT_EQ(back->dimension, joint.dimension);
  // The caller owns the joint that GetOriginalJoint makes.
  std::unique_ptr<MvFlatOvalJoint> original(back->GetOriginalJoint());
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->IsA(), VFlatOvalFemale::Desc());
}

TEST_F(VFlatOvalFlangedTest, OriginalJointCarriesTheSizeOnly) {
  VFlatOvalFlanged joint;
  // Without a class name there is nothing to make, so the result is null.
  EXPECT_EQ(joint.GetOriginalJoint(), nullptr);
  joint.dimension.Set(250, 600);
  // Hardness, system type and situation are given values unlike the defaults, so that a copy of
  // any of them would show in the checks below.
  joint.hard = false;
  joint.systemType = "Exhaust";
  joint.situation = MvSituation(AcGePoint3d(5, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
  joint.SetOriginalJointClass("VFlatOvalMale");
  std::unique_ptr<MvFlatOvalJoint> male(joint.GetOriginalJoint());
  ASSERT_NE(male, nullptr);
  EXPECT_NE(VFlatOvalMale::Cast(male.get()), nullptr);
  EXPECT_EQ(male->GetWidth(), 600.0);
  EXPECT_EQ(male->dimension.GetHeight(), 250.0);
  EXPECT_TRUE(male->IsHard());
  EXPECT_EQ(male->systemType, "");
  EXPECT_TRUE(male->situation == MvSituation());
  // Names that make no flat-oval joint give nothing (and leak nothing).
  for (const char* name : {"NoSuchJoint", "MvRectJoint", "VCircMale", "MvObject"}) {
    SCOPED_TRACE(name);
    // The first name is not registered; the next two are joints of another shape, and the last is
    // no joint at all.
    joint.SetOriginalJointClass(name);
    EXPECT_EQ(joint.GetOriginalJoint(), nullptr);
  }
}

}  // namespace
