// The actuator box of a damper by its model code.
#include <gtest/gtest.h>

#include <string>

#include "body/MvDamperActuator.h"
#include "catalogue/MvCatalogueCodes.h"

namespace {

using Role = MvCatalogueCodeRole;

std::string Code(Role role) { return std::string(CatalogueCode(role)); }

TEST(MvDamperActuatorTest, SuffixesChooseTheirBoxesInOrderThenTheWholeModelCode) {
  // Paired by index with sizes below: the box of suffixes[i] is sizes[i], so a new suffix needs an
  // entry at the same place in both arrays and a higher loop bound.
  const Role suffixes[] = {Role::ActuatorSuffix1, Role::ActuatorSuffix2, Role::ActuatorSuffix3,
                           Role::ActuatorSuffix4, Role::ActuatorSuffix5, Role::ActuatorSuffix6,
                           Role::ActuatorSuffix7};
  const MvActuatorBoxSize sizes[] = {{66, 59, 116, true},  {81, 58, 139, true},  {88, 64, 139, true},
                                     {92, 76, 191, false}, {98, 82, 155, false}, {98, 93, 248, false},
                                     {77, 84, 104, false}};
  for (int i = 0; i < 7; ++i) {
    ASSERT_EQ(CatalogueCode(suffixes[i]).size(), 2u);
    // The suffix is tried behind a prefix and as the entire model, so the match must look at the
    // end of the string and accept nothing before it.
    for (const std::string& model : {"CRD200-" + Code(suffixes[i]), Code(suffixes[i])}) {
      const std::optional<MvActuatorBoxSize> box = ActuatorBoxForModel(model);
      ASSERT_TRUE(box.has_value()) << model;
      EXPECT_EQ(box->u, sizes[i].u) << model;
      EXPECT_EQ(box->v, sizes[i].v);
      EXPECT_EQ(box->w, sizes[i].w);
      EXPECT_EQ(box->upright, sizes[i].upright);
    }
  }
  // The two model codes end in no suffix and get the upright box of the last triple.
  for (Role role : {Role::ActuatorModel1, Role::ActuatorModel2}) {
    const std::optional<MvActuatorBoxSize> box = ActuatorBoxForModel(CatalogueCode(role));
    ASSERT_TRUE(box.has_value()) << Code(role);
    EXPECT_EQ(box->u, 77);
    EXPECT_EQ(box->v, 84);
    EXPECT_EQ(box->w, 104);
    // The seventh suffix gives the same 77 x 84 x 104 but with upright false, so this flag alone
    // tells the two results apart.
    EXPECT_TRUE(box->upright);
    // Only the whole code counts.
    EXPECT_FALSE(ActuatorBoxForModel("X" + Code(role)).has_value());
  }
}

TEST(MvDamperActuatorTest, OtherAndShortModelCodesGetNoBox) {
  // The empty and one-character models are shorter than a two-character suffix, so the lookup has
  // to answer without a box for them too.
  for (const char* model : {"", "Q", "1", "CRD200", "Q1X", "q1"}) EXPECT_FALSE(ActuatorBoxForModel(model).has_value()) << model;
}

}  // namespace
