// The shape tree's filer form: the item sequence of every record kind that has a rule of
// its own, against bytes written by hand, and what reading makes of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dataproduct/MvGeomDataBend.h"
#include "dataproduct/MvGeomDataBool.h"
#include "dataproduct/MvGeomDataBox.h"
#include "dataproduct/MvGeomDataCircJoint.h"
#include "dataproduct/MvGeomDataCone.h"
#include "dataproduct/MvGeomDataCylinder.h"
#include "dataproduct/MvGeomDataMultiInsert.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dataproduct/MvGeomDataSketch.h"
#include "dataproduct/MvGeomDataSphere.h"
#include "filing/MvCopyFiler.h"
#include "support/Bytes.h"
#include "ShapeTreeTestSupport.h"

namespace {

using aerodux::test::Bytes;
using shape_test::ShapeTree;

// Appends nine doubles: the origin (0,0,0), the x axis (1,0,0) and the y axis (0,1,0). No third
// axis is filed. It returns the buffer it was given, so the caller can go on chaining the fields
// that follow the placement.
Bytes& IdentityPlacement(Bytes& bytes) {
  return bytes.Doubles({0, 0, 0, 1, 0, 0, 0, 1, 0});
}

// The bytes that Box() must produce: placement, Position, Size. The class name is not part of the
// record; whoever files the box as a child puts the name in front. A change to the values here
// needs the same change in Box().
Bytes BoxRecord() {
  Bytes bytes;
  bytes.Doubles({10, 20, 30, 0, 0, 1, 1, 0, 0});  // placement
  return bytes.Doubles({1, 2, 3}).Doubles({100, 200, 300});
}

// The bytes for CircJoint(). The order is three triples (Position, Direction, Rotation), three
// texts, the Dimension, then Connection. The number standing between texts means a text filed out
// of place shifts everything after it.
Bytes CircJointRecord() {
  Bytes bytes;
  IdentityPlacement(bytes).Doubles({0, 0, 50}).Doubles({0, 0, 1}).Doubles({1, 0, 0});
  return bytes.String("Supply").String("In").String("Duct").Double(125).String("Female");
}

// Uses a placement other than the identity, so a box filed with a default placement would not
// match BoxRecord().
std::shared_ptr<MvGeomDataBox> Box() {
  auto box = std::make_shared<MvGeomDataBox>();
  box->placement = MvSituation({10, 20, 30}, {0, 0, 1}, {1, 0, 0});
  box->Position.set(1, 2, 3);
  box->Size.set(100, 200, 300);
  return box;
}

// The placement is left at its default, which is why CircJointRecord() starts with the identity.
std::shared_ptr<MvGeomDataCircJoint> CircJoint() {
  auto joint = std::make_shared<MvGeomDataCircJoint>();
  joint->Position.set(0, 0, 50);
  joint->Direction.set(0, 0, 1);
  joint->Rotation.set(1, 0, 0);
  joint->SystemClass = "Supply";
  joint->TagDirection = "In";
  joint->TagSoundType = "Duct";
  joint->Dimension = 125;
  joint->Connection = "Female";
  return joint;
}

TEST_F(ShapeTree, BoxAndCircularJointFileTheBytesOfTheirTables) {
  MvGeomDataShape shape;
  // ID and useCenterJigText are set to prove that they are left out: neither text occurs in the
  // expected bytes, and both come back empty below.
  shape.ID = "not filed";
  shape.ProductTypeTag = "Damper";
  shape.ControlSupport = "1";
  shape.useBreakJigText = "0";
  shape.useCenterJigText = "1";
  shape.children = {Box(), CircJoint()};
  // A shape is three texts, a child count, and for each child its class name followed by its
  // record. No record length is stored, so a child that reads one item too few or too many puts
  // every later child out of step.
  const std::string expected = Bytes()
                                   .String("Damper")
                                   .String("1")
                                   .String("0")
                                   .Int(2)
                                   .String("MvGeomDataBox")
                                   .Raw(BoxRecord().data)
                                   .String("MvGeomDataCircJoint")
                                   .Raw(CircJointRecord().data)
                                   .data;
  EXPECT_EQ(RecordBytes(shape), expected);

  MvGeomDataShape back;
  // Reading starts from the bytes written by hand and not from the output above, so an error made
  // the same way in both directions can't cancel itself out.
  ASSERT_EQ(ReadRecord(expected, back), 0);
  EXPECT_EQ(back.ProductTypeTag, "Damper");
  EXPECT_EQ(back.ControlSupport, "1");
  EXPECT_EQ(back.useBreakJigText, "0");
  EXPECT_TRUE(back.ID.empty());
  EXPECT_TRUE(back.useCenterJigText.empty());
  ASSERT_EQ(back.children.size(), 2u);
  const auto* box = MvGeomDataBox::Cast(back.children[0].get());
  const auto* joint = MvGeomDataCircJoint::Cast(back.children[1].get());
  ASSERT_TRUE(box && joint);
  EXPECT_EQ(box->placement.origin, AcGePoint3d(10, 20, 30));
  EXPECT_EQ(box->placement.xAxis, AcGeVector3d(0, 0, 1));
  EXPECT_EQ(box->placement.yAxis, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(box->Position, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(box->Size, AcGeVector3d(100, 200, 300));
  EXPECT_EQ(joint->Position, AcGePoint3d(0, 0, 50));
  EXPECT_EQ(joint->Direction, AcGeVector3d(0, 0, 1));
  EXPECT_EQ(joint->Rotation, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(joint->SystemClass, "Supply");
  EXPECT_EQ(joint->TagDirection, "In");
  EXPECT_EQ(joint->TagSoundType, "Duct");
  EXPECT_EQ(joint->Dimension, 125);
  EXPECT_EQ(joint->Connection, "Female");
}

TEST_F(ShapeTree, RecordsKeepTheirFixedItemOrder) {
  MvGeomDataBend bend;
  bend.CenterCircle.set(0, 0, 0);
  bend.CenterBend.set(0, 200, 0);
  bend.Normal.set(0, 0, 1);
  bend.Angle = 1.5;
  bend.Radius = 100;
  Bytes bendBytes;
  // The first nine numbers are CenterCircle, CenterBend and Normal. Angle 1.5 and Radius 100 are
  // both plain doubles, so swapping them would still read without an error and only this
  // comparison would show it.
  IdentityPlacement(bendBytes).Doubles({0, 0, 0, 0, 200, 0, 0, 0, 1}).Double(1.5).Double(100);

  MvGeomDataSketch sketch;  // one bulge short: the missing one is written as 0
  sketch.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  sketch.bulges = {0.5, -0.5};
  sketch.Normal.set(0, 0, 1);
  Bytes sketchBytes;
  // One count serves both lists: 3 is followed by three points and then three bulges, the last one
  // filled up with 0. Without the filler, the first number of the normal would be read as a bulge.
  // The count is a word here, where a shape's child count is an int.
  IdentityPlacement(sketchBytes).Word(3).Doubles({0, 0, 0, 1, 0, 0, 1, 1, 0}).Doubles({0.5, -0.5, 0}).Doubles({0, 0, 1});

  MvGeomDataShape empty;
  const Bytes emptyBytes = Bytes().String("").String("").String("").Int(0);

  MvGeomDataCylinder cylinder;  // the axis item is made from the two points
  cylinder.StartPoint.set(1, 1, 1);
  cylinder.EndPoint.set(1, 1, 101);
  cylinder.Radius = 62.5;
  Bytes cylinderBytes;
  // The axis is EndPoint minus StartPoint, (1,1,101) - (1,1,1) = (0,0,100). It keeps its length
  // and is not made unit.
  IdentityPlacement(cylinderBytes).Doubles({1, 1, 1, 1, 1, 101, 0, 0, 100}).Double(62.5);

  MvGeomDataBool noOperands;  // empty operands are empty class names
  noOperands.Type = 2;
  Bytes boolBytes;
  // An empty class name stands for a missing operand and no record follows it. Both names are
  // still written, since the type comes after them.
  IdentityPlacement(boolBytes).String("").String("").Int(2);

  struct Case {
    const char* what;
    MvObject* object;
    std::string bytes;
  };
  const Case cases[] = {
      {"bend: angle before radius", &bend, bendBytes.data},
      {"sketch: count, points, bulges, normal", &sketch, sketchBytes.data},
      {"empty shape: three texts and 0", &empty, emptyBytes.data},
      {"cylinder: points, axis, radius", &cylinder, cylinderBytes.data},
      {"bool without operands", &noOperands, boolBytes.data},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordBytes(*c.object), c.bytes) << c.what;

  MvGeomDataSketch sketchBack;
  ASSERT_EQ(ReadRecord(sketchBytes.data, sketchBack), 0);
  EXPECT_EQ(sketchBack.GetPoints(), sketch.points);
  // The sketch comes back with three bulges although two were set, so a trip through the filer can
  // lengthen the list.
  EXPECT_EQ(sketchBack.GetBulges(), (std::vector<double>{0.5, -0.5, 0}));
}

TEST_F(ShapeTree, ConeAxisItemIsIgnored) {
  Bytes bytes;
  // (5,5,5) deliberately disagrees with the two points, whose difference is (0,0,300). The reader
  // has to take these three doubles and drop them; skipping the read would make 5 the start
  // radius.
  IdentityPlacement(bytes).Doubles({0, 0, 0, 0, 0, 300}).Doubles({5, 5, 5}).Double(100).Double(50);
  MvGeomDataCone cone;
  ASSERT_EQ(ReadRecord(bytes.data, cone), 0);
  EXPECT_EQ(cone.StartPoint, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(cone.EndPoint, AcGePoint3d(0, 0, 300));
  EXPECT_EQ(cone.StartRadius, 100);
  EXPECT_EQ(cone.EndRadius, 50);
  Bytes written;
  // Writing works the axis out again from the points, so the item becomes (0,0,300) and the record
  // read above is not reproduced byte for byte.
  IdentityPlacement(written).Doubles({0, 0, 0, 0, 0, 300}).Doubles({0, 0, 300}).Double(100).Double(50);
  EXPECT_EQ(RecordBytes(cone), written.data);
}

TEST_F(ShapeTree, ReadingABendMakesItsNormalPerpendicular) {
  struct Case {
    AcGePoint3d centerBend;
    AcGeVector3d normal;
    AcGeVector3d read;
  };
  // The radial direction runs from CenterCircle, left at the origin, to CenterBend: (0,200,0)
  // gives (0,1,0). In the first row the normal (0,1,1) loses its part (0,1,0) and leaves (0,0,1).
  // Scaling to unit length keeps the sign, so (0,0,-3) becomes (0,0,-1). When no direction can be
  // formed, the normal read is the zero vector.
  const Case cases[] = {
      {{0, 200, 0}, {0, 1, 1}, {0, 0, 1}},    // the part along the radial direction goes
      {{0, 200, 0}, {0, 0, -3}, {0, 0, -1}},  // made unit
      {{0, 0, 0}, {0, 0, 1}, {0, 0, 0}},      // centres coincide
      {{0, 200, 0}, {0, 5, 0}, {0, 0, 0}},    // normal along the radial direction
  };
  for (const Case& c : cases) {
    MvGeomDataBend bend;
    bend.CenterBend = c.centerBend;
    bend.Normal = c.normal;
    // The copy filer takes what OutFields writes and gives it back to InFields, with no file in
    // between.
    MvCopyFiler filer;
    bend.OutFields(&filer);
    MvGeomDataBend back;
    back.InFields(&filer);
    EXPECT_TRUE(back.Normal.isEqualTo(c.read)) << c.normal.x << "," << c.normal.y << "," << c.normal.z;
  }
}

TEST_F(ShapeTree, BoolRoundTripKeepsClassesFieldsAndTypeWithNewOperands) {
  MvGeomDataBool operation;
  operation.placement.origin.set(1, 2, 3);
  operation.Type = 2;
  auto box = Box();
  // Two different classes are used so that swapped operands would fail the casts further down.
  auto sphere = std::make_shared<MvGeomDataSphere>();
  sphere->Center.set(4, 5, 6);
  sphere->Radius = 7;
  operation.first = box;
  operation.second = sphere;

  MvCopyFiler filer;
  operation.OutFields(&filer);
  MvGeomDataBool back;
  back.InFields(&filer);
  EXPECT_EQ(back.placement.origin, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(back.GetType(), 2);
  const auto* first = MvGeomDataBox::Cast(back.GetFirst());
  const auto* second = MvGeomDataSphere::Cast(back.GetSecond());
  ASSERT_TRUE(first && second);
  // The originals are still alive here, so different addresses prove that reading made new
  // operands and did not hand back the old ones.
  EXPECT_NE(first, box.get());
  EXPECT_NE(second, sphere.get());
  EXPECT_EQ(first->Size, box->Size);
  EXPECT_EQ(second->Center, AcGePoint3d(4, 5, 6));
  EXPECT_EQ(second->Radius, 7);
}

// Clone loses what the filer form does not carry and corrects what reading corrects, so it is not
// an exact duplicate. It also differs from the copy constructor, which shares the children.
TEST_F(ShapeTree, CloneOfAShapeHasNoIdNorCenterJigAndNewChildren) {
  MvGeomDataShape shape;
  shape.ID = "S1";
  shape.ProductTypeTag = "Tag";
  shape.useCenterJigText = "1";
  auto insert = std::make_shared<MvGeomDataMultiInsert>();
  // Two placements are set, and the clone is expected to have none, although the inserted object
  // itself is duplicated.
  insert->placements.resize(2);
  insert->object = Box();
  auto bend = std::make_shared<MvGeomDataBend>();
  bend->CenterBend.set(0, 200, 0);
  // Not perpendicular to the radial direction (0,200,0). The clone's bend must have (0,0,1), the
  // same correction that reading a bend makes.
  bend->Normal.set(0, 1, 1);
  shape.children = {insert, bend};

  std::unique_ptr<MvObject> made(shape.Clone());
  auto* clone = MvGeomDataShape::Cast(made.get());
  ASSERT_TRUE(clone);
  EXPECT_TRUE(clone->ID.empty());
  EXPECT_TRUE(clone->useCenterJigText.empty());
  EXPECT_EQ(clone->ProductTypeTag, "Tag");
  ASSERT_EQ(clone->children.size(), 2u);
  EXPECT_NE(clone->children[0], shape.children[0]);
  const auto* insertCopy = MvGeomDataMultiInsert::Cast(clone->children[0].get());
  ASSERT_TRUE(insertCopy);
  EXPECT_TRUE(insertCopy->placements.empty());
  ASSERT_TRUE(MvGeomDataBox::Cast(insertCopy->GetObject()));
  EXPECT_NE(insertCopy->GetObject(), insert->GetObject());
  const auto* bendCopy = MvGeomDataBend::Cast(clone->children[1].get());
  ASSERT_TRUE(bendCopy);
  EXPECT_TRUE(bendCopy->Normal.isEqualTo(AcGeVector3d(0, 0, 1)));
}

TEST_F(ShapeTree, RecordsItCannotReadAreRefused) {
  // A class name alone is not enough: a child must be of a class allowed in the tree. A product
  // class is refused, and so is a shape inside a shape.
  Bytes unknownChild = Bytes().String("").String("").String("").Int(1).String("VCircBend");
  IdentityPlacement(unknownChild);
  Bytes notAShapeClass = Bytes().String("").String("").String("").Int(1).String("MvGeomDataShape");
  // Announces two children and delivers one complete sphere, so the data ends where the second
  // class name should stand.
  Bytes truncated = Bytes().String("").String("").String("").Int(2).String("MvGeomDataSphere");
  IdentityPlacement(truncated).Doubles({0, 0, 0}).Double(1);
  // A negative count has to be refused and not treated as an empty list, which would return 0.
  Bytes negativeCount = Bytes().String("").String("").String("").Int(-1);
  Bytes hugeSketchCount;  // a count beyond the bytes left fails at the first missing item
  // The count promises over four billion points and a single one follows. The reader must stop
  // when the items run out.
  IdentityPlacement(hugeSketchCount).Word(0xFFFFFFFFu).Doubles({0, 0, 0});
  // Operands nested deeper than any shape needs.
  Bytes deep = Bytes().String("").String("").String("").Int(1);
  // Each round writes a class name and a placement. The next name then stands where the first
  // operand of the previous operation is expected, so every round goes one level deeper.
  for (int i = 0; i < 1001; ++i) IdentityPlacement(deep.String("MvGeomDataBool"));
  struct Case {
    const char* what;
    std::string bytes;
    bool sketch;
  };
  const Case cases[] = {
      {"product class as child", unknownChild.data, false},
      {"shape as child", notAShapeClass.data, false},
      {"truncated", truncated.data, false},
      {"negative count", negativeCount.data, false},
      {"huge count", hugeSketchCount.data, true},
      {"nested too deep", deep.data, false},
  };
  for (const Case& c : cases) {
    // Both objects are made afresh for each row and the flag picks one. The cast gives the two
    // branches a common type, which the conditional needs to yield a reference.
    MvGeomDataShape shape;
    MvGeomDataSketch sketch;
    MvObject& object = c.sketch ? static_cast<MvObject&>(sketch) : shape;
    // ReadRecord returns the status that was thrown, so a record accepted by mistake shows up as
    // 0.
    EXPECT_EQ(ReadRecord(c.bytes, object), MvDef::eRecordRefused) << c.what;
  }
}

}  // namespace
