/*
 * Pins down how the record classes behave as plain objects, without any document involved. One
 * group of tests copies records and then changes either side, which shows that child nodes of a
 * level are shared while the data of an instance is copied. Another group goes through the class
 * registry, creating objects by name and asking for their kind, so it depends on the fixture
 * having registered the classes first. The last test reads the numeric fields of fresh records.
 */
#include <gtest/gtest.h>

#include <memory>

#include "dyngeom/CatalogItem.h"
#include "dyngeom/ContactInfo.h"
#include "dyngeom/CurveProperty.h"
#include "dyngeom/ProductInstance.h"
#include "dyngeom/ProductLevel.h"
#include "RecordXml.h"

namespace {

using namespace DynamicGeometry;
using dyngeomtest::Registered;

class DynamicGeometryRecords : public Registered {};

// Copy construction and assignment both copy the list of shared pointers, not the nodes, so a
// rename through one level shows in the others.
TEST_F(DynamicGeometryRecords, CopiedLevelsShareTheirChildren) {
  ProductLevel level;
  auto child = std::make_shared<ProductInstance>();
  child->Name = "before";
  level.SubLevels.push_back(child);
  level.Name = "level";

  ProductLevel copy(level);
  ProductLevel assigned;
  assigned = level;
  copy.Name = "copy";
  copy.SubLevels.front()->Name = "after";
  EXPECT_EQ(level.Name, "level");
  EXPECT_EQ(level.SubLevels.front()->Name, "after");
  EXPECT_EQ(assigned.SubLevels.front().get(), child.get());
  // Four owners: the local child, and one list entry each in level, copy and assigned.
  EXPECT_EQ(child.use_count(), 4);
}

TEST_F(DynamicGeometryRecords, CopiedInstancesOwnEverything) {
  ProductInstance source;
  source.CurveProperties.resize(1);
  source.CurveProperties[0].Polynomials.resize(1);
  source.CurveProperties[0].Polynomials[0].Values = {1, 2};
  source.CurveProperties[0].Sounds.resize(1);
  source.CurveProperties[0].Sounds[0].SoundType = "1";
  source.Pictures["SE"] = "a.png";
  source.TechnicalParameters["p"] = "1";
  source.Shape.Parameters["L"] = "100";

  ProductInstance copy(source);
  // The copy now holds {1, 2, 3}; the source must stay at {1, 2}, so the nested vectors may not
  // share storage.
  copy.CurveProperties[0].Polynomials[0].Values.push_back(3);
  copy.CurveProperties[0].Sounds[0].SoundType = "2";
  copy.CurveProperties[0].StepName = "step";
  copy.Pictures["SE"] = "b.png";
  copy.TechnicalParameters.clear();
  copy.Shape.Parameters["L"] = "200";

  EXPECT_EQ(source.CurveProperties[0].Polynomials[0].Values, (std::vector<double>{1, 2}));
  EXPECT_EQ(source.CurveProperties[0].Sounds[0].SoundType, "1");
  EXPECT_EQ(source.CurveProperties[0].StepName, "");
  EXPECT_EQ(source.Pictures.at("SE"), "a.png");
  EXPECT_EQ(source.TechnicalParameters.size(), 1u);
  EXPECT_EQ(source.Shape.Parameters.at("L"), "100");
}

TEST_F(DynamicGeometryRecords, ANodeLivesAsLongAsALevelHoldsIt) {
  std::weak_ptr<ProductNode> watched;
  {
    ProductLevel level;
    {
      auto child = std::make_shared<ProductLevel>();
      // A weak pointer adds no owner, so it can watch the node without keeping it alive.
      watched = child;
      level.SubLevels.push_back(child);
    }
    ProductLevel copy(level);
    // The local pointer is gone and this list is emptied, which leaves the copy as the last owner.
    level.SubLevels.clear();
    EXPECT_FALSE(watched.expired());
  }
  EXPECT_TRUE(watched.expired());
}

TEST_F(DynamicGeometryRecords, ClassesMadeByName) {
  struct Case {
    const char* name;
    bool made;
  };
  for (const Case& c : {Case{"ProductLevel", true}, Case{"ProductInstance", true}, Case{"CatalogItem", false},
                        Case{"ContactInfo", false}}) {
    SCOPED_TRACE(c.name);
    MvObjectClass* cls = MvObjectClass::Get(c.name);
    // A missing class and a class that creates nothing both end as null here, so the table treats
    // them alike.
    std::unique_ptr<MvObject> made(cls != nullptr ? cls->CreateMvObject() : nullptr);
    EXPECT_EQ(made != nullptr, c.made);
    if (made) {
      EXPECT_EQ(made->GetClassName(), c.name);
    }
  }
  std::unique_ptr<MvObject> level(MvObjectClass::Get("ProductLevel")->CreateMvObject());
  auto* typedLevel = dynamic_cast<ProductLevel*>(level.get());
  ASSERT_NE(typedLevel, nullptr);
  EXPECT_TRUE(typedLevel->SubLevels.empty());
  EXPECT_TRUE(typedLevel->Name.empty());
  std::unique_ptr<MvObject> instance(MvObjectClass::Get("ProductInstance")->CreateMvObject());
  auto* typedInstance = dynamic_cast<ProductInstance*>(instance.get());
  ASSERT_NE(typedInstance, nullptr);
  EXPECT_TRUE(typedInstance->CurveProperties.empty());
  EXPECT_TRUE(typedInstance->Shape.ID.empty());
  EXPECT_TRUE(typedInstance->Shape.Parameters.empty());
}

TEST_F(DynamicGeometryRecords, KindsOfClass) {
  ProductInstance instance;
  EXPECT_TRUE(instance.IsKindOf(MvObjectClass::Get("ProductNode")));
  EXPECT_TRUE(instance.IsKindOf(MvObjectClass::Get("MvObject")));
  EXPECT_FALSE(instance.IsKindOf(MvObjectClass::Get("ProductLevel")));
  CatalogItem item;
  ContactInfo contact;
  EXPECT_EQ(item.IsA(), nullptr);
  EXPECT_EQ(contact.IsA(), nullptr);
  // The unique_ptr would free the object if Clone did return one.
  EXPECT_EQ(std::unique_ptr<MvObject>(item.Clone()), nullptr);
  EXPECT_EQ(std::unique_ptr<MvObject>(contact.Clone()), nullptr);
  // Clone files no fields of a record: a default record of its class.
  instance.Name = "kept only by copying";
  std::unique_ptr<MvObject> clone(instance.Clone());
  // Has to stop the test on failure, because the static_cast below does no check of its own.
  ASSERT_NE(dynamic_cast<ProductInstance*>(clone.get()), nullptr);
  EXPECT_TRUE(static_cast<ProductInstance*>(clone.get())->Name.empty());
}

TEST_F(DynamicGeometryRecords, NewRecordsHoldZeros) {
  // A const object without an initializer compiles only if its class initializes its members
  // itself.
  const Polynom polynom;
  EXPECT_EQ(polynom.YMin, 0.0);
  EXPECT_EQ(polynom.YMax, 0.0);
  EXPECT_EQ(polynom.XMin, 0.0);
  EXPECT_EQ(polynom.XMax, 0.0);
  EXPECT_TRUE(polynom.Values.empty());
  const CurveProperty property;
  EXPECT_EQ(property.MaximumAirFlow, 0.0);
  EXPECT_EQ(property.MaximumAirWorkingFlow, 0.0);
  EXPECT_EQ(property.MinimumAirFlow, 0.0);
  EXPECT_EQ(property.MinimumAirWorkingFlow, 0.0);
  EXPECT_TRUE(property.Polynomials.empty());
  EXPECT_TRUE(property.Sounds.empty());
}

}  // namespace
