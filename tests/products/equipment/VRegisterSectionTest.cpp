// Register sections: the length that follows the registers, the grille diagram of the
// register face, the product code and the dimension name, and the constructors with sizes.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "calc/MvGrillDiagram.h"
#include "catalogue/MvCatalogueCodes.h"
#include "filing/MvCopyFiler.h"
#include "joint/MvCircJoint.h"
#include "object/MvBuildAllClasses.h"
#include "products/equipment/VRegisterSection.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"

namespace {

using Role = MvCatalogueCodeRole;

// Sizes are read in the user's measure unit, which is a global setting. Each test starts in
// millimetres, and TearDown also runs after a fatal failure, so a test may switch the unit without
// affecting the next one.
class RegisterSection : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  void SetUp() override { MvRegUnits::SetMeasureUnit("mm"); }
  void TearDown() override { MvRegUnits::SetMeasureUnit(unit.c_str()); }

  // Initialised when the fixture is constructed, before SetUp changes the setting, so it holds the
  // unit to be restored.
  std::string unit = MvRegUnits::Unit("measure");
};

// A section whose grille diagram is made again from its members as they stand.
class Rebuilt : public VRegisterSection {
 public:
  using VRegisterSection::Initialize;
};

// The diagram stays with the section, so the section has to outlive the reference. Tests call this
// for sections that were given their sizes in the constructor, filled from a record or initialised
// again.
const MvGrillDiagram& Grille(const VRegisterSection& section) {
  const auto* grille = dynamic_cast<const MvGrillDiagram*>(section.diagram.get());
  EXPECT_NE(grille, nullptr);
  return *grille;
}

// A missing joint gives -1, which none of the tests expects as a position.
double JointX(const VRegisterSection& section, unsigned index) {
  const MvJoint* joint = std::as_const(section.joints)[index];
  return joint ? joint->situation.origin.x : -1;
}

TEST_F(RegisterSection, ItIsTenLongerThanItsWiderRegister) {
  VRegisterSection section;
  section.SetData({{"diameter1", 250}, {"width1", 300}, {"width2", 500}, {"length", 50}});
  // The wider register decides: 500 + 10 = 510. The 50 passed under "length" is overwritten when
  // the defaults are worked out.
  EXPECT_EQ(section.GetLength(), 510) << "a length set by name does not last";
  // The joints lie symmetrically about the middle, half the length to each side.
  EXPECT_EQ(JointX(section, 0), -255);
  EXPECT_EQ(JointX(section, 1), 255);
  std::vector<MvGrip> grips;
  section.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].name, "Mid");
  EXPECT_TRUE(grips[0].point.isEqualTo(AcGePoint3d(255, 0, 0)));

  MvCopyFiler filer;
  section.OutFields(&filer);
  VRegisterSection read;
  read.InFields(&filer);
  // The copy has to get its length, its joint positions and the diameter of its round end from the
  // filed fields alone.
  EXPECT_EQ(read.GetLength(), 510);
  EXPECT_EQ(JointX(read, 1), 255);
  const auto* end = dynamic_cast<const MvCircJoint*>(std::as_const(read.joints)[1u]);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->dimension.GetWidth(), 250);
  section.SetData({{"width2", 300}});
  EXPECT_EQ(section.GetLength(), 310) << "equal widths";
  EXPECT_TRUE(section.IsAirDevice());
}

TEST_F(RegisterSection, TheGrilleDiagramTakesSeventyPercentOfTheRegisterFace) {
  // A double register counts its summed sizes: 600 × 200, not two faces of 300 × 100.
  VRegisterSection twice(12.5, 250, 300, 100, 200, true, 0, 300, 100, false);
  // The flag for a double register is set here, so widths and heights are summed before the area
  // is taken: 0.6 × 0.2 × 0.7 = 0.084 square metres. Two separate faces would give only half of
  // that.
  const MvGrillDiagram& grille = Grille(twice);
  EXPECT_EQ(twice.diagramType, MvDef::eGrillDiagram);
  EXPECT_NEAR(grille.GetFreeArea(), 0.084, 1e-15);
  // The flow limits follow from the free area: a thousandth of it at the lower end and a hundredth
  // at the upper end.
  EXPECT_NEAR(grille.MinFlow(), 0.000084, 1e-18);
  EXPECT_NEAR(grille.MaxFlow(), 0.00084, 1e-17);
  EXPECT_EQ(grille.GetAuxValue(), 70);
  EXPECT_TRUE(grille.HasClosedCurve());
  EXPECT_EQ(twice.flow, 12.5);
  // The diagram goes with the record and comes back as filed.
  MvCopyFiler filer;
  twice.OutFields(&filer);
  VRegisterSection read;
  read.InFields(&filer);
  EXPECT_EQ(read.diagramType, MvDef::eGrillDiagram);
  // Compared without a tolerance, because filing must not alter the values.
  EXPECT_EQ(Grille(read).GetFreeArea(), grille.GetFreeArea());
  EXPECT_EQ(Grille(read).MaxFlow(), grille.MaxFlow());
  EXPECT_EQ(Grille(read).GetAuxValue(), 70);

  // 0.4 is a single register: only the first register's face.
  Rebuilt single;
  single.width1 = 300;
  single.height1 = 100;
  single.width2 = 300;
  single.height2 = 100;
  single.doubleregister = 0.4;
  // The members were assigned directly, which makes no diagram; Initialize builds it from them.
  // The second register has sizes too, but 0.4 counts as single, so the area is 0.3 × 0.1 × 0.7 =
  // 0.021.
  single.Initialize();
  EXPECT_NEAR(Grille(single).GetFreeArea(), 0.021, 1e-15);

  // Register sizes in the user's measure unit are taken in millimetres.
  MvRegUnits::SetMeasureUnit("inch");
  // 10 by 5 inches are 254 by 127 mm. TearDown sets the unit back.
  VRegisterSection inches(0, 10, 10, 5, 0, false, 0, 0, 0, false);
  EXPECT_NEAR(Grille(inches).GetFreeArea(), 0.254 * 0.127 * 0.7, 1e-15);
}

TEST_F(RegisterSection, SizesSetLaterLeaveTheDiagramAndTheAngleLeavesTheJoints) {
  VRegisterSection section(0, 250, 300, 100, 200, false, 0, 0, 0, false);
  const double area = Grille(section).GetFreeArea();
  section.SetData({{"width1", 600}, {"height1", 400}});
  // The diagram is made from the sizes at construction; a later SetData changes the register but
  // not the free area.
  EXPECT_EQ(Grille(section).GetFreeArea(), area);
  section.SetData({{"doubleregister", 1}, {"width2", 400}, {"height2", 150}});
  section.model = "P";
  const double jointX = JointX(section, 1);
  // The angle is held in radians and named in degrees, so pi / 4 appears as 45 at the end of the
  // name. Joints and diagram stay as they are.
  section.SetAngle(std::numbers::pi / 4);
  EXPECT_EQ(section.GetAngle(), std::numbers::pi / 4);
  EXPECT_EQ(section.GetDimensionName(), "P-250-600-400-400-150-45");
  EXPECT_EQ(JointX(section, 1), jointX);
  EXPECT_EQ(Grille(section).GetFreeArea(), area);
}

TEST_F(RegisterSection, ItIsNamedByItsInnerDiameterAndRegisters) {
  const struct {
    const char* range;
    double doubleRegister;
    const char* name;
  } rows[] = {{"", 0, "P-250-300-100"},
              {"", 0.4, "P-250-300-100"},
              {"Vexa", 1, "P-250-300-100-200-150-90"},
              {MvSeriesCircDoubleWall1, 0, "P-248-300-100"},
              {MvSeriesCircDoubleWall2, 1, "P-246-300-100-200-150-90"}};
  for (const auto& row : rows) {
    VRegisterSection section;
    section.setName = row.range;
    section.SetData({{"diameter1", 250}, {"width1", 300}, {"height1", 100}, {"width2", 200}, {"height2", 150},
                     {"angle", std::numbers::pi / 2}, {"doubleregister", row.doubleRegister}});
    // SetData fills in the model as the product code, so the short "P" has to be assigned after
    // it.
    section.model = "P";
    EXPECT_EQ(section.GetDimensionName(), row.name) << row.range << " " << row.doubleRegister;
  }
  // A pattern of its class names it first, and so does a stored size name.
  VRegisterSection named;
  named.SetData({{"diameter1", 250}});
  named.productSizeName = "Stored";
  named.model = "P";
  EXPECT_EQ(named.GetDimensionName(), "Stored");
}

TEST_F(RegisterSection, ItsProductCodeTellsWhatItIs) {
  const std::string type0(CatalogueCode(Role::RegisterSectionGrillCode0));
  const std::string type1(CatalogueCode(Role::RegisterSectionGrillCode1));
  const struct {
    double doubleRegister, spiralSeam, grillType;
    const char* range;
    std::string code;
  } rows[] = {
      {0, 0, 0, "Vexa", "T" + type0},
      {0.4, 0.6, 1, "", "SRT" + type1},
      {1, 0, 0.6, MvSeriesCircDoubleWall1, "X" + type1 + "I1"},
      {1, 1, 2, MvSeriesCircDoubleWall2, "SRX" + type0 + "I2"},
      {0, 0, -1, "Double wall", "T" + type0},  // names compare exactly
  };
  for (const auto& row : rows) {
    VRegisterSection section;
    section.setName = row.range;
    section.SetData({{"doubleregister", row.doubleRegister}, {"spiralseam", row.spiralSeam},
                     {"grilltype", row.grillType}});
    EXPECT_EQ(section.model, row.code) << row.doubleRegister << " " << row.spiralSeam << " " << row.grillType;
  }
  EXPECT_EQ(type0.size(), 4u);
  EXPECT_EQ(type1.size(), 4u);
}

TEST_F(RegisterSection, OnlyGrilleTypesZeroAndOneAreToldApart) {
  const struct {
    double number;
    int type;
    bool zero, one;
  } rows[] = {{0, 0, true, false}, {0.4, 0, true, false}, {0.6, 1, false, true}, {2, 2, false, false}};
  for (const auto& row : rows) {
    VRegisterSection section;
    section.grilltype = row.number;
    EXPECT_EQ(section.GetGrillType(), row.type) << row.number;
    EXPECT_EQ(section.IsGrillTypeZero(), row.zero) << row.number;
    EXPECT_EQ(section.IsGrillTypeOne(), row.one) << row.number;
  }
}

TEST_F(RegisterSection, TheConstructorsWithSizesSetWhatTheyName) {
  VRegisterSection section(40, 315, 300, 200, 250, true, 0.5, 400, 150, true);
  std::vector<double> params{1, 2, 3};
  section.GetParams(params);
  // The order of the parameters is the diameter, the first register, the second register, the
  // angle, the smallest duct and three flags; the flow is not among them.
  EXPECT_EQ(params, (std::vector<double>{315, 300, 200, 400, 150, 0.5, 250, 1, 0, 1}));
  // This constructor leaves the length at 0, so both joints exist but still lie at x 0.
  EXPECT_EQ(section.GetLength(), 0) << "no length until the defaults";
  EXPECT_EQ(section.joints.NumberOfHardJoints(), 2);
  EXPECT_EQ(JointX(section, 0), 0);

  // The list gives the first register at 0 and 1, the second at 4 and 5, the smallest
  // duct at 8 and the flow at 9; the other places are not read.
  VRegisterSection listed(315, {300, 200, -1, -1, 400, 150, -1, -1, 250, 40}, false, 0.5, false);
  listed.GetParams(params);
  // The sizes of the second register are kept even though the section is single.
  EXPECT_EQ(params, (std::vector<double>{315, 300, 200, 400, 150, 0.5, 250, 0, 0, 0}));
  EXPECT_EQ(listed.flow, 40);
  // A short list gives 0 where it has no value, instead of reading past its end.
  VRegisterSection shortList(315, {300, 200, -1, -1, 400}, false, 0.5, false);
  shortList.GetParams(params);
  // The list ends after the second width, so the second height, the smallest duct and the flow
  // become 0.
  EXPECT_EQ(params, (std::vector<double>{315, 300, 200, 400, 0, 0.5, 0, 0, 0, 0}));
  EXPECT_EQ(shortList.flow, 0);
  VRegisterSection fresh;
  fresh.GetParams(params);
  EXPECT_EQ(params.size(), 10u);
}

}  // namespace
