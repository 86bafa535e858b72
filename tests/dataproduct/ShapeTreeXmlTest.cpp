// The shape tree's XML form and its value exchanges: expressions evaluated with the
// parameters of a product while reading, the texts written, and shapes made from the
// texts of a collection.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dataproduct/MvGeomDataBend.h"
#include "dataproduct/MvGeomDataBool.h"
#include "dataproduct/MvGeomDataBox.h"
#include "dataproduct/MvGeomDataCircJoint.h"
#include "dataproduct/MvGeomDataCone.h"
#include "dataproduct/MvGeomDataCylinder.h"
#include "dataproduct/MvGeomDataExchange.h"
#include "dataproduct/MvGeomDataExtrude.h"
#include "dataproduct/MvGeomDataHull.h"
#include "dataproduct/MvGeomDataInsertPoint.h"
#include "dataproduct/MvGeomDataMultiInsert.h"
#include "dataproduct/MvGeomDataPlaneCut.h"
#include "dataproduct/MvGeomDataRectJoint.h"
#include "dataproduct/MvGeomDataRevolve.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dataproduct/MvGeomDataShapes.h"
#include "dataproduct/MvGeomDataSketch.h"
#include "dataproduct/MvGeomDataSphere.h"
#include "dataproduct/MvGeomDataTorus.h"
#include "dataproduct/MvGeomDataWedge.h"
#include "filing/MvXMLfilerXLoader.h"
#include "filing/MvXMLfilerXMarkState.h"
#include "filing/MvXMLfilerXWriter.h"
#include "ShapeTreeTestSupport.h"

namespace {

using shape_test::ShapeTree;

// A loader whose current element is the root element of the text.
std::unique_ptr<MvXMLfilerXLoader> Load(const std::string& text) {
  // The loader holds the document and the reading position, so it must outlive each read that uses
  // it. EXPECT is used because ASSERT can't be used in a function that returns a value; a failed
  // load is reported and the test goes on.
  auto loader = std::make_unique<MvXMLfilerXLoader>();
  EXPECT_TRUE(loader->LoadText(text.c_str()));
  EXPECT_TRUE(loader->HasRootElement()) << text;
  return loader;
}

// What is left of the loaded document, as text.
std::string Left(MvXMLfilerX& filer) {
  // Values and elements that were read are taken out of the document, so the remaining text shows
  // exactly how far a read went.
  std::string text;
  filer.GetDocumentText(text);
  return text;
}

// Serialize serves both directions and the filer decides which, so the object can't be const even
// when it is only written. The root name is set first because the object writes its content into
// that element. No parameters are passed, as nothing is evaluated on writing.
template <class Object>
std::string Written(Object& object, const char* root) {
  MvXMLfilerXWriter writer;
  writer.SetRootName(root);
  EXPECT_TRUE(object.Serialize(&writer, nullptr));
  std::string text;
  writer.GetDocumentText(text);
  return text;
}

TEST_F(ShapeTree, ValuesAreEvaluatedWithTheParametersOnly) {
  // MvVariableTexts pairs a parameter name with its value as text; the number comes out only when
  // an expression is evaluated.
  const MvVariableTexts w = {{"W", "300"}};
  const MvVariableTexts h = {{"H", "250"}};
  struct Case {
    const char* xml;
    const MvVariableTexts* parameters;
    bool read;
    double radius;
  };
  // With W = 300, "W/2" gives 150. Without parameters the text is not evaluated, and as it does
  // not begin with a number the 7 stays, yet the result is true: true means a text was found, not
  // that the value changed. An empty text and a missing one both give false. "12abc" yields its
  // leading 12.
  const Case cases[] = {
      {"<V Radius=\"W/2\"/>", &w, true, 150},
      {"<V Radius=\"W/2\"/>", nullptr, true, 7},  // no number in the text: kept
      {"<V Radius=\"\"/>", &w, false, 7},
      {"<V/>", &w, false, 7},
      {"<V Radius=\"12abc\"/>", nullptr, true, 12},
      {"<V Radius=\"1\"><Radius>W</Radius></V>", &w, true, 300},  // the element wins
  };
  for (const Case& c : cases) {
    auto loader = Load(c.xml);
    // Starts at 7, a value no row's text produces, so a kept value can be told from one that was
    // read.
    double radius = 7;
    EXPECT_EQ(ExchangeParameter(loader.get(), c.parameters, radius, "Radius"), c.read) << c.xml;
    EXPECT_EQ(radius, c.radius) << c.xml;
  }
  // A point is split at its commas and each part is evaluated separately, so H = 250 reaches only
  // the third coordinate.
  auto loader = Load("<V Center=\"0,0,H\"/>");
  AcGePoint3d center(1, 1, 1);
  EXPECT_TRUE(ExchangeParameter(loader.get(), &h, center, "Center"));
  EXPECT_EQ(center, AcGePoint3d(0, 0, 250));
}

TEST_F(ShapeTree, ValueTextsAsWrittenAndReadBack) {
  MvXMLfilerXWriter writer;
  writer.SetRootName("R");
  // Opens the element V, and the values exchanged after it become V's attributes. The document
  // text can be taken while this mark is still in scope.
  MvXMLfilerXMarkState element(&writer, "V");
  // Numbers are written with six significant digits: 1234567 becomes 1.23457e+06, which reads back
  // as 1234570, and a third becomes 0.333333. The XML form therefore rounds values that need more
  // digits.
  AcGePoint3d point(1.5, 0, 1234567);
  bool flag = true;
  double third = 1.0 / 3.0;
  int type = -2;
  EXPECT_TRUE(ExchangeParameter(&writer, nullptr, point, "P"));
  EXPECT_TRUE(ExchangeParameter(&writer, nullptr, flag, "F"));
  EXPECT_TRUE(ExchangeParameter(&writer, nullptr, third, "D"));
  // With a null name an integer falls back to the name "int", as the expected text shows.
  EXPECT_TRUE(ExchangeParameter(&writer, nullptr, type, nullptr));
  EXPECT_FALSE(ExchangeParameter(&writer, nullptr, flag, nullptr));  // a flag has no default name
  std::string text;
  writer.GetDocumentText(text);
  EXPECT_EQ(text, "<R><V P=\"1.5,0,1.23457e+06\" F=\"1\" D=\"0.333333\" int=\"-2\"/></R>");

  // Texts other than 1 and 0 keep the value.
  const struct {
    // The starting values are chosen to expose a wrong rule: "2" starts from false, so treating
    // any nonzero number as true would show, and "yes" starts from true, so treating unreadable
    // text as 0 would show. This rule is stricter than the one for shape flags, where "2" counts
    // as set.
    const char* text;
    bool before;
    bool after;
  } flags[] = {{"1", false, true}, {"0", true, false}, {" 1", false, true}, {"2", false, false}, {"yes", true, true}};
  for (const auto& c : flags) {
    bool value = c.before;
    TextToBool(c.text, value);
    EXPECT_EQ(value, c.after) << c.text;
  }
  int read = 5;
  // A leading blank, a plus sign and trailing letters are all accepted, which leaves 12. The next
  // text holds no number, so the value stays 12 and does not drop to 0.
  TextToInt(" +12x", read);
  EXPECT_EQ(read, 12);
  TextToInt("x", read);
  EXPECT_EQ(read, 12);
}

TEST_F(ShapeTree, ListsAppendWhatTheyRead) {
  std::vector<AcGePoint3d> points = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  // Handles a single item; ExchangeList calls it for each point when writing and for each item
  // element when reading. The item form exchanges an element's text and not an attribute.
  const auto item = [](MvXMLfilerX* f, AcGePoint3d& p, const char* name) {
    return ExchangeParameterItem(f, nullptr, p, name);
  };
  MvXMLfilerXWriter writer;
  writer.SetRootName("V");
  EXPECT_TRUE(ExchangeList<AcGePoint3d>(&writer, points, "Points", "Point", item));
  std::string text;
  writer.GetDocumentText(text);
  EXPECT_EQ(text, "<V><Points><Point>1,2,3</Point><Point>4,5,6</Point><Point>7,8,9</Point></Points></V>");

  auto loader = Load(text);
  // Starts with one point, so reading three more gives four, and the last one read sits at index
  // 3. A caller that wants the list replaced has to clear it first.
  std::vector<AcGePoint3d> back = {{0, 0, 1}};
  EXPECT_TRUE(ExchangeList<AcGePoint3d>(loader.get(), back, "Points", "Point", item));
  ASSERT_EQ(back.size(), 4u);
  EXPECT_EQ(back[3], AcGePoint3d(7, 8, 9));
  // No container: false, the list kept; an attribute of the item name is no item.
  EXPECT_FALSE(ExchangeList<AcGePoint3d>(loader.get(), back, "Points", "Point", item));
  // The container is there, so the result is true, but it holds no item element and the list stays
  // at four.
  auto attribute = Load("<V><Points Point=\"1,1,1\"/></V>");
  EXPECT_TRUE(ExchangeList<AcGePoint3d>(attribute.get(), back, "Points", "Point", item));
  EXPECT_EQ(back.size(), 4u);
}

TEST_F(ShapeTree, ChildClassNamesAreShapeTreeClassesOnly) {
  const struct {
    const char* xml;
    bool made;
    const char* child;  // the class the child then has; null for none
  } cases[] = {
      {"<S><MvGeomDataTorus/></S>", true, "MvGeomDataTorus"},
      {"<S><VCircBend/></S>", false, nullptr},
      {"<S><MvGeomDataShape/></S>", false, nullptr},
      {"<S/>", false, "MvGeomDataBox"},  // no name: the child is kept
  };
  // The child starts as a box, so three outcomes can be told apart: replaced by the named class,
  // reset to null for a refused name, or left alone when there is no name.
  for (const auto& c : cases) {
    auto loader = Load(c.xml);
    std::string name;
    MvGeomDataObjectPtr child = std::make_shared<MvGeomDataBox>();
    // False covers both a refused name and a missing one. A caller that needs to know which must
    // look at the child afterwards.
    EXPECT_EQ(ExchangeClassName(loader.get(), name, child), c.made) << c.xml;
    EXPECT_EQ(child ? child->GetClassName() : "", c.child ? c.child : "") << c.xml;
  }
}

TEST_F(ShapeTree, ObjectValuesAreEvaluatedButConnectionNever) {
  // "Female" is defined as a parameter on purpose: if Connection were evaluated, it would read
  // "3". SystemClass does go through the parameters, so "Sys" becomes "Supply", and Dimension is
  // 250/2 = 125.
  const MvVariableTexts parameters = {{"L", "250"}, {"Female", "3"}, {"Sys", "Supply"}};
  auto loader = Load(
      "<MvGeomDataCircJoint Origin=\"0,0,L\" Connection=\"Female\" SystemClass=\"Sys\" Dimension=\"L/2\"/>");
  MvGeomDataCircJoint joint;
  EXPECT_TRUE(joint.Serialize(loader.get(), &parameters));
  EXPECT_EQ(joint.placement.origin, AcGePoint3d(0, 0, 250));
  EXPECT_EQ(joint.Connection, "Female");
  EXPECT_EQ(joint.SystemClass, "Supply");
  EXPECT_EQ(joint.Dimension, 125);

  auto plain = Load("<MvGeomDataCircJoint Origin=\"0,0,L\"/>");
  MvGeomDataCircJoint unevaluated;
  // The third coordinate starts at 7 because "L" can't be read as a number without parameters. The
  // two zeros are taken over and the 7 stays, so a point can be changed in part.
  unevaluated.placement.origin.set(5, 5, 7);
  unevaluated.Serialize(plain.get(), nullptr);
  EXPECT_EQ(unevaluated.placement.origin, AcGePoint3d(0, 0, 7));
}

TEST_F(ShapeTree, BoolReadsItsOperandsInOrder) {
  // An operand's element name is its class, and document order decides which is first and which is
  // second.
  auto loader = Load("<MvGeomDataBool Type=\"1\"><MvGeomDataBox/><MvGeomDataCylinder Radius=\"2\"/></MvGeomDataBool>");
  MvGeomDataBool both;
  both.Serialize(loader.get(), nullptr);
  EXPECT_EQ(both.GetType(), 1);
  EXPECT_TRUE(MvGeomDataBox::Cast(both.GetFirst()));
  ASSERT_TRUE(MvGeomDataCylinder::Cast(both.GetSecond()));
  EXPECT_EQ(MvGeomDataCylinder::Cast(both.GetSecond())->Radius, 2);

  // The one operand is the first; the sibling after the operation is not taken.
  auto one = Load("<Shape><MvGeomDataBool><MvGeomDataBox/></MvGeomDataBool><MvGeomDataSphere/></Shape>");
  MvGeomDataShape shape;
  shape.Serialize(one.get(), nullptr);
  // Two children show that the operation stopped at its own end tag. Had it taken the sphere as
  // its second operand, the shape would hold one child.
  ASSERT_EQ(shape.children.size(), 2u);
  const auto* operation = MvGeomDataBool::Cast(shape.children[0].get());
  ASSERT_TRUE(operation);
  EXPECT_TRUE(MvGeomDataBox::Cast(operation->GetFirst()));
  EXPECT_EQ(operation->GetSecond(), nullptr);
  EXPECT_TRUE(MvGeomDataSphere::Cast(shape.children[1].get()));
}

TEST_F(ShapeTree, ShapeChildrenEndAtAnElementOfNoShapeTreeClass) {
  auto loader = Load("<Shape><ID>S</ID><MvGeomDataBox/><Foo/><MvGeomDataSphere/></Shape>");
  MvGeomDataShape shape;
  // Reading stops at Foo and still reports success. The sphere behind it is not picked up even
  // though its class is known, so an unknown element hides all that follows it.
  EXPECT_TRUE(shape.Serialize(loader.get(), nullptr));
  EXPECT_EQ(shape.ID, "S");
  ASSERT_EQ(shape.children.size(), 1u);
  EXPECT_TRUE(MvGeomDataBox::Cast(shape.children[0].get()));
  // The ID and the box have been taken out, while Foo and the sphere remain for whoever reads
  // next.
  EXPECT_EQ(Left(*loader), "<Shape><Foo/><MvGeomDataSphere/></Shape>");
}

TEST_F(ShapeTree, NestedOperandsAreReadAsDeepAsTheDocumentGoes) {
  // Builds 400 plane cuts, each one the object of the cut around it, with all the opening tags
  // before all the closing ones. That is well below the depth the filer test expects to be
  // refused.
  std::string xml;
  for (int i = 0; i < 400; ++i) xml += "<MvGeomDataPlaneCut>";
  for (int i = 0; i < 400; ++i) xml += "</MvGeomDataPlaneCut>";
  auto loader = Load("<Shape>" + xml + "</Shape>");
  MvGeomDataShape shape;
  EXPECT_TRUE(shape.Serialize(loader.get(), nullptr));
  int depth = 0;
  const MvGeomDataObject* object = shape.children.empty() ? nullptr : shape.children[0].get();
  // Cast returns null for a null object, so the walk ends at the innermost cut, which has no
  // object of its own.
  while (const auto* cut = MvGeomDataPlaneCut::Cast(object)) {
    ++depth;
    object = cut->GetObject();
  }
  EXPECT_EQ(depth, 400);
}

TEST_F(ShapeTree, AWrittenCylinderCarriesItsValuesAsAttributes) {
  MvGeomDataShape shape;
  shape.ID = "C";
  auto cylinder = std::make_shared<MvGeomDataCylinder>();
  cylinder->EndPoint.set(0, 0, 100);
  cylinder->Radius = 62.5;
  shape.children.push_back(cylinder);
  // The shape's own texts become elements and are written even when empty, while the values of an
  // object become attributes. The placement comes first, with its axes named Vector and RotVector.
  // No element is written for the centre jig text.
  EXPECT_EQ(Written(shape, "Shape"),
            "<Shape><ID>C</ID><ProductTypeTag/><ControlSupport/><UseBreakJig/>"
            "<MvGeomDataCylinder Origin=\"0,0,0\" Vector=\"1,0,0\" RotVector=\"0,1,0\" StartPoint=\"0,0,0\" "
            "EndPoint=\"0,0,100\" Radius=\"62.5\"/></Shape>");
}

// A shape holding an object of every class, with distinct values.
MvGeomDataShape EveryClass() {
  MvGeomDataShape shape;
  shape.ID = "All";
  shape.ProductTypeTag = "Unit";
  shape.ControlSupport = "1";
  shape.useBreakJigText = "0";
  // This box goes into the boolean operation below and not into the child list, which tests
  // reading an object as an operand.
  auto box = std::make_shared<MvGeomDataBox>();
  box->Size.set(1, 2, 3);
  auto wedge = std::make_shared<MvGeomDataWedge>();
  wedge->Position.set(4, 5, 6);
  auto cone = std::make_shared<MvGeomDataCone>();
  cone->EndPoint.set(0, 0, 10);
  cone->StartRadius = 3;
  cone->EndRadius = 2;
  auto bend = std::make_shared<MvGeomDataBend>();
  bend->CenterBend.set(0, 100, 0);
  bend->Normal.set(0, 0, 1);
  bend->Radius = 50;
  bend->Angle = 1.5;
  auto sphere = std::make_shared<MvGeomDataSphere>();
  sphere->Radius = 9;
  auto torus = std::make_shared<MvGeomDataTorus>();
  torus->Minor = 1;
  torus->Major = 5;
  auto hull = std::make_shared<MvGeomDataHull>();
  hull->points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  auto extrude = std::make_shared<MvGeomDataExtrude>();
  // The outline lists are given equal lengths here; a bulge list shorter than its points is tested
  // separately.
  extrude->points = {{0, 0, 0}, {1, 0, 0}};
  extrude->bulges = {0, 0.5};
  extrude->ExtDirection.set(0, 0, 20);
  auto revolve = std::make_shared<MvGeomDataRevolve>();
  revolve->AxisEnd.set(0, 1, 0);
  revolve->Angle = 3;
  auto operation = std::make_shared<MvGeomDataBool>();
  // A type other than the default, so a value lost in writing or reading would change the text.
  operation->Type = 2;
  operation->first = box;
  operation->second = sphere;
  auto cut = std::make_shared<MvGeomDataPlaneCut>();
  cut->Normal.set(1, 0, 0);
  cut->object = cone;
  auto insert = std::make_shared<MvGeomDataMultiInsert>();
  insert->object = torus;
  auto point = std::make_shared<MvGeomDataInsertPoint>();
  // Set against its default of true; left alone, a flag that is not read back would go unnoticed.
  point->AllowRotate = false;
  point->Direction.set(1, 0, 0);
  auto circ = std::make_shared<MvGeomDataCircJoint>();
  circ->Dimension = 160;
  circ->Connection = "Female";
  circ->SystemClass = "Supply";
  auto rect = std::make_shared<MvGeomDataRectJoint>();
  rect->Height = 200;
  rect->Width = 300;
  rect->TagDirection = "Out";
  auto plain = std::make_shared<MvGeomDataObject>();
  plain->placement.origin.set(1, 1, 1);
  auto sketch = std::make_shared<MvGeomDataSketch>();
  sketch->Normal.set(0, 0, 1);
  auto cylinder = std::make_shared<MvGeomDataCylinder>();
  cylinder->Radius = 4;
  auto joint = std::make_shared<MvGeomDataJointBase>();
  joint->TagSoundType = "S";
  // The box, sphere, cone and torus are missing from this list because they are already held as
  // operands or objects of the operation, the cut and the insert. A new class must be added here
  // or under one of those to be covered.
  shape.children = {wedge, bend, hull, extrude, revolve, operation, cut, insert, point,
                    circ, rect, plain, sketch, cylinder, joint};
  return shape;
}

TEST_F(ShapeTree, EveryClassReadsBackWhatItWrote) {
  MvGeomDataShape shape = EveryClass();
  const std::string text = Written(shape, "Shape");
  auto loader = Load(text);
  MvGeomDataShape back;
  EXPECT_TRUE(back.Serialize(loader.get(), nullptr));
  // The sizes must agree before the loop indexes both lists.
  ASSERT_EQ(back.children.size(), shape.children.size());
  for (std::size_t i = 0; i < shape.children.size(); ++i)
    EXPECT_EQ(back.children[i]->GetClassName(), shape.children[i]->GetClassName());
  // Writing the shape again and comparing texts covers every value that the XML carries without
  // naming the fields. It works because the values above are short enough to pass through six
  // digits unchanged.
  EXPECT_EQ(Written(back, "Shape"), text);
  // An empty root proves that each child element was recognised and consumed.
  EXPECT_EQ(Left(*loader), "<Shape/>");
}

TEST_F(ShapeTree, ShorterBulgeListsReadAsWritten) {
  auto loader = Load(
      "<MvGeomDataSketch><SketchPoints><Point>0,0,0</Point><Point>1,0,0</Point></SketchPoints>"
      "<SketchBulges><Bulge>0.5</Bulge></SketchBulges></MvGeomDataSketch>");
  MvGeomDataSketch sketch;
  sketch.Serialize(loader.get(), nullptr);
  EXPECT_EQ(sketch.points.size(), 2u);
  // The XML form keeps points and bulges as separate lists, so two points and one bulge stay that
  // way. The filer form would add a 0 when writing this sketch.
  EXPECT_EQ(sketch.bulges, std::vector<double>{0.5});
}

TEST_F(ShapeTree, ShapesAreMadeFromTheTextsOfACollection) {
  // The first shape gives its ID as an element and the second as an attribute; both are accepted.
  // Other is not a shape and stays in the document.
  auto loader = Load(
      "<Shapes><Shape><ID>A</ID><MvGeomDataSphere Radius=\"R/2\" Center=\"0,0,Height\"/></Shape>"
      "<Shape ID=\"B\"/><Other/></Shapes>");
  MvGeomDataShapes shapes;
  // No parameters are passed at this stage. A holder keeps the text of its shape, and the
  // expressions wait until a product's values are known.
  EXPECT_TRUE(shapes.Serialize(loader.get()));
  ASSERT_EQ(shapes.holders.size(), 2u);
  EXPECT_EQ(shapes.holders[0].ID, "A");
  EXPECT_EQ(shapes.holders[1].ID, "B");
  EXPECT_EQ(Left(*loader), "<Shapes><Other/></Shapes>");

  const MvGeomDataShapeHolder* holder = shapes.FindShape("A");
  ASSERT_NE(holder, nullptr);
  // The key "height" serves the text's "Height", so parameter names match regardless of case. With
  // R = 10 the radius R/2 is 5, and the centre's third coordinate is 40.
  const std::map<std::string, std::string> values = {{"height", "40"}, {"R", "10"}};
  const auto shape = MakeShapeFromHolder(*holder, values);
  ASSERT_TRUE(shape);
  ASSERT_EQ(shape->children.size(), 1u);
  const auto* sphere = MvGeomDataSphere::Cast(shape->children[0].get());
  ASSERT_TRUE(sphere);
  EXPECT_EQ(sphere->Radius, 5);
  EXPECT_EQ(sphere->Center, AcGePoint3d(0, 0, 40));
  // The holder keeps its text: another product's values give another shape.
  const auto larger = MakeShapeFromHolder(*holder, {{"R", "30"}});
  // These values hold no height, yet a shape is still made: one unresolved name does not refuse
  // the whole. The radius is 30/2 = 15.
  ASSERT_TRUE(larger);
  EXPECT_EQ(MvGeomDataSphere::Cast(larger->children[0].get())->Radius, 15);

  // Text that can't be loaded gives null and not an empty shape, both for an unfinished tag and
  // for text with no markup at all, so callers have to check the result before using it.
  MvGeomDataShapeHolder broken;
  broken.shapeText = "<Shape";
  EXPECT_EQ(MakeShapeFromHolder(broken, values), nullptr);
  broken.shapeText = "not xml";
  EXPECT_EQ(MakeShapeFromHolder(broken, values), nullptr);
}

}  // namespace
