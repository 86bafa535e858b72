// Flanged rectangular joints in the default country: construction, lock, lengths and
// thicknesses, filing, and flanges against openings.
#include <gtest/gtest.h>

#include <memory>

#include "FlangeTestSupport.h"
#include "filing/MvCopyFiler.h"
#include "filing/MvFileFiler.h"
#include "settings/MvRegUnits.h"
#include "support/TestSupport.h"

namespace {

using VRectFlangedTest = FlangeRegistryTest;

// Checks how a joint's type drives its length, thickness, status text and connections, and that
// copies, clones and filed records keep its fields. The current flange type and the measure unit
// are static state read when a joint is constructed, so they must be set first. The setters
// respect the lock, while tests that need a particular state write the fields directly. The filing
// tests read into a joint of type 0, so the values they find must come from the record.
TEST_F(VRectFlangedTest, NewJointsTakeTheCurrentType) {
  VRectFlanged plain;
  EXPECT_EQ(plain.GetFlangeType(), 0);
  EXPECT_EQ(plain.GetFlangeLength(), 0.0);
  EXPECT_EQ(plain.GetFlangeStatus(), 0);
  EXPECT_FALSE(plain.IsFlangeLocked());
  MvRegUnits::SetMeasureUnit("mm");
  VRectFlanged::SetCurrentFlangeType(11);
  VRectFlanged f20;
  EXPECT_EQ(f20.GetFlangeType(), 11);
  EXPECT_EQ(f20.GetFlangeLength(), 20.0);
  EXPECT_EQ(VRectFlanged::GetCurrentFlangeLength(), 20.0);
  EXPECT_EQ(VRectFlanged::GetCurrentFlangeThickness(), 8.0);
  VRectFlanged given(13);
  EXPECT_EQ(given.GetFlangeLength(), 40.0);
  MvRegUnits::SetMeasureUnit("inch");
  // The new joint takes current type 11 and converts its 20 mm to about 0.787 inch.
  EXPECT_DOUBLE_EQ(VRectFlanged().GetFlangeLength(), 20.0 / 25.4);
  MvRegUnits::SetMeasureUnit("mm");
  EXPECT_TRUE(f20.IsKindOf(MvRectJoint::Desc()));
  std::string info;
  f20.systemType = "Supply";
  f20.GetListInfo(info);
  EXPECT_EQ(info, "VRectFlanged Supply");
}

struct ThicknessCase {
  RectFlangedType type;
  double thickness;
};

// Type 0 takes 0.0 from its row, but type 52, which has no row, expects a thickness of 12.5. Its
// length, by contrast, is 0.0.
TEST_F(VRectFlangedTest, ThicknessByType) {
  const ThicknessCase cases[] = {{0, 0.0}, {11, 8.0}, {17, 3.0}, {39, 5.0}, {52, 12.5}, {99, 12.5}};
  for (const ThicknessCase& c : cases) {
    SCOPED_TRACE(c.type);
    VRectFlanged joint(c.type);
    EXPECT_EQ(joint.GetFlangeThickness(), c.thickness);
  }
}

TEST_F(VRectFlangedTest, LockedJointKeepsTypeLengthAndStatus) {
  VRectFlanged joint(0);
  joint.SetFlangeStatus(1);  // type 0 may be loose in every country
  // The later checks prove nothing unless the status really became 1 before the lock.
  ASSERT_EQ(joint.GetFlangeStatus(), 1);
  joint.LockFlange(true);
  // On a locked joint the setters do nothing and report nothing. Had this call worked, the type
  // would be 12 and the length 30.
  joint.SetFlangeType(12);
  joint.SetFlangeStatus(0);
  EXPECT_EQ(joint.GetFlangeType(), 0);
  EXPECT_EQ(joint.GetFlangeLength(), 0.0);
  EXPECT_EQ(joint.GetFlangeStatus(), 1);
  EXPECT_TRUE(joint.IsFlangeLocked());
  joint.LockFlange(false);
  joint.SetFlangeType(12);
  EXPECT_EQ(joint.GetFlangeLength(), 30.0);
  // A status other than loose is stored as it is.
  joint.SetFlangeStatus(5);
  EXPECT_EQ(joint.GetFlangeStatus(), 5);
}

TEST_F(VRectFlangedTest, StatusTextAppendsLoose) {
  VRectFlanged joint(11);
  EXPECT_EQ(joint.GetFlangeTypeAsString(true), "F20");
  // Written directly, so the country's rule on loose flanges plays no part. The resulting text
  // equals the name of type 14, though the joint's type stays 11.
  joint.flangeStatus = 1;
  EXPECT_EQ(joint.GetFlangeTypeAsString(true), "F20-LOOSE");
  EXPECT_EQ(joint.GetFlangeTypeAsString(false), "F20");
}

VRectFlanged SampleJoint() {
  VRectFlanged joint(12);
  joint.situation = MvSituation(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  joint.systemType = "Exhaust";
  // The height comes first: the tests read back a width of 500 and a height of 300.
  joint.dimension.Set(300, 500);
  // Differs on purpose from the 30 that type 12 gives, so a copy or reader that recomputes the
  // length from the type is caught.
  joint.flangeLength = 31.5;
  joint.flangeStatus = 1;
  joint.locked = true;
  return joint;
}

TEST_F(VRectFlangedTest, CopyAndRecordKeepEveryField) {
  const VRectFlanged joint = SampleJoint();
  const VRectFlanged copy = joint;
  EXPECT_EQ(copy.flangeType, 12);
  EXPECT_EQ(copy.flangeLength, 31.5);
  EXPECT_TRUE(copy.locked);
  VRectFlanged source = SampleJoint();
  MvCopyFiler filer;
  // The version is set before any field is written, and the same filer then serves for reading
  // back.
  filer.SetVersion(600);
  source.OutFields(&filer);
  VRectFlanged back(0);
  back.InFields(&filer);
  EXPECT_EQ(back.flangeType, 12);
  EXPECT_EQ(back.flangeLength, 31.5);
  EXPECT_EQ(back.flangeStatus, 1);
  EXPECT_TRUE(back.locked);
  EXPECT_EQ(back.GetWidth(), 500.0);
  EXPECT_EQ(back.GetHeight(), 300.0);
  EXPECT_EQ(back.systemType, "Exhaust");
  EXPECT_TRUE(back.situation.IsEqualTo(source.situation, 1));
}

// A type the old-record conversion would change (2), loose and locked: a clone keeps all.
TEST_F(VRectFlangedTest, CloneKeepsTypeStatusAndLock) {
  VRectFlanged joint = SampleJoint();
  // Must come before SetFlangeType, which would otherwise leave the type at 12.
  joint.locked = false;
  joint.SetFlangeType(2);
  joint.flangeStatus = 1;
  joint.locked = true;
  // The caller owns the clone; the unique_ptr deletes it, and the cast pointer below only borrows
  // it.
  std::unique_ptr<MvObject> copy(joint.Clone());
  auto* flanged = VRectFlanged::Cast(copy.get());
  ASSERT_NE(flanged, nullptr);
  EXPECT_EQ(flanged->flangeType, 2);
  EXPECT_EQ(flanged->flangeLength, joint.flangeLength);
  EXPECT_EQ(flanged->flangeStatus, 1);
  EXPECT_TRUE(flanged->locked);
  EXPECT_EQ(flanged->GetWidth(), 500.0);
  EXPECT_EQ(flanged->systemType, joint.systemType);
}

TEST_F(VRectFlangedTest, FlangeRecordBytes) {
  aerodux::test::TempDir dir;
  const std::string path = (dir / "flange.bin").string();
  VRectFlanged joint = SampleJoint();
  {
    // The inner block destroys the writing filer before the file's bytes are read.
    MvFileFiler filer;
    ASSERT_EQ(filer.SetFileName(path.c_str(), MvFileFiler::eWrite), MvDef::eOk);
    filer.SetVersion(600);
    joint.OutExtraFields(&filer);
  }
  // The extra fields are type, length, status and lock, in that order: 4 + 8 + 4 + 4 = 20 bytes.
  // The base joint's fields are not among them.
  EXPECT_EQ(aerodux::test::ReadFileBytes(path), Int32Bytes(12) + DoubleBytes(31.5) + Int32Bytes(1) + Int32Bytes(1));

  MvFileFiler reader;
  ASSERT_EQ(reader.SetFileName(path.c_str(), MvFileFiler::eRead), MvDef::eOk);
  // The record holds no version, so the reader has to be given the one used for writing.
  reader.SetVersion(600);
  VRectFlanged back(0);
  back.InExtraFields(&reader);
  EXPECT_EQ(back.flangeType, 12);
  EXPECT_EQ(back.flangeLength, 31.5);
  EXPECT_EQ(back.flangeStatus, 1);
  EXPECT_TRUE(back.locked);
}

TEST_F(VRectFlangedTest, FlangeMeetsAnOpeningOnlyWithAnOpeningType) {
  VRectOpening opening;
  MvRectJoint plain;
  struct Case {
    RectFlangedType type;
    bool accepted;
  };
  // Type 61 may meet an opening and type 11 may not. Both argument orders must agree, and a plain
  // joint accepts even the types an opening refuses.
  const Case cases[] = {{11, false}, {61, true}, {0, true}, {29, true}, {75, true}, {70, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    VRectFlanged flange(c.type);
    // The cast selects the overload that takes a general rectangular joint, which must find out
    // for itself that the joint is flanged.
    EXPECT_EQ(VRectFlanged::IsValidConnection(static_cast<MvRectJoint*>(&flange), &opening), c.accepted);
    EXPECT_EQ(VRectFlanged::IsValidConnection(&opening, static_cast<MvRectJoint*>(&flange)), c.accepted);
    EXPECT_TRUE(VRectFlanged::IsValidConnection(static_cast<MvRectJoint*>(&flange), &plain));
    EXPECT_TRUE(VRectFlanged::IsValidConnection(&plain, static_cast<MvRectJoint*>(&flange)));
  }
  EXPECT_TRUE(VRectFlanged::IsValidConnection(&opening, &plain));
  // A missing joint counts as a valid connection. The casts are needed because a bare nullptr does
  // not say which overload is meant.
  EXPECT_TRUE(VRectFlanged::IsValidConnection(static_cast<VRectFlanged*>(nullptr), nullptr));
  EXPECT_TRUE(VRectFlanged::IsValidConnection(static_cast<MvRectJoint*>(nullptr), &opening));
  EXPECT_TRUE(VRectFlanged::IsValidConnection(&opening, static_cast<MvRectJoint*>(nullptr)));
}

}  // namespace
