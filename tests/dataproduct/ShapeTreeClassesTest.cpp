// The shape-tree classes as a data model: copies, defaults, flags, the system type
// texts, the visitor dispatch and the unregistered holder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dataproduct/MvGeomDataBool.h"
#include "dataproduct/MvGeomDataBox.h"
#include "dataproduct/MvGeomDataCircJoint.h"
#include "dataproduct/MvGeomDataCone.h"
#include "dataproduct/MvGeomDataInsertPoint.h"
#include "dataproduct/MvGeomDataJointBase.h"
#include "dataproduct/MvGeomDataPlaneCut.h"
#include "dataproduct/MvGeomDataRectJoint.h"
#include "dataproduct/MvGeomDataShape.h"
#include "dataproduct/MvGeomDataShapeHolder.h"
#include "dataproduct/MvGeomDataShapes.h"
#include "dataproduct/MvGeomDataTorus.h"
#include "object/MvVisitorImpl.h"
#include "ShapeTreeTestSupport.h"

namespace {

using shape_test::ShapeTree;

// Copy() duplicates the operands, while the copy constructor and a copied child list hand over the
// same shared pointers. Which of the two a caller uses decides whether a later edit shows in the
// original.
TEST_F(ShapeTree, CopyOfABoolOwnsItsOperandsWhileACopiedShapeSharesItsChildren) {
  MvGeomDataBool operation;
  operation.SetFirst(new MvGeomDataBox);
  operation.SetType(1);
  std::unique_ptr<MvGeomDataBool> copy(operation.Copy());
  // The second operand was not set, and the copy must keep it null instead of making a default
  // object. The assert also guards the dereference of the first operand below.
  ASSERT_TRUE(copy->GetFirst() && !copy->GetSecond());
  EXPECT_EQ(copy->GetType(), 1);
  // Resizing the copy's box must leave the original's box at its default size of (0,0,0). If both
  // held one box, the original would read (1,1,1).
  MvGeomDataBox::Cast(copy->GetFirst())->Size.set(1, 1, 1);
  EXPECT_EQ(MvGeomDataBox::Cast(operation.GetFirst())->Size, AcGeVector3d(0, 0, 0));

  MvGeomDataBool shared(operation);  // the copy constructor shares
  EXPECT_EQ(shared.GetFirst(), operation.GetFirst());

  MvGeomDataShape shape;
  shape.children.push_back(std::make_shared<MvGeomDataBox>());
  MvGeomDataShape copiedShape(shape);
  // Here the write goes through the copied list and is expected to appear in the source shape,
  // because copying the vector copies pointers to one and the same box.
  MvGeomDataBox::Cast(copiedShape.children[0].get())->Size.set(2, 2, 2);
  EXPECT_EQ(MvGeomDataBox::Cast(shape.children[0].get())->Size, AcGeVector3d(2, 2, 2));

  MvGeomDataPlaneCut cut;  // an empty operand stays empty
  std::unique_ptr<MvGeomDataPlaneCut> cutCopy(cut.Copy());
  EXPECT_EQ(cutCopy->GetObject(), nullptr);
}

TEST_F(ShapeTree, CopyOfABareJointBaseIsAnObjectOfTheSamePlacement) {
  MvGeomDataJointBase joint;
  joint.placement.origin.set(1, 2, 3);
  joint.SystemClass = "Supply";
  // The copy of a bare joint base reports the class MvGeomDataObject, so it can't be cast back to
  // a joint. The placement is what this test expects to survive.
  std::unique_ptr<MvGeomDataObject> copy(joint.Copy());
  EXPECT_EQ(copy->GetClassName(), "MvGeomDataObject");
  EXPECT_EQ(copy->placement.origin, AcGePoint3d(1, 2, 3));

  // A rectangular joint keeps its class when copied, together with Height and SystemClass, so the
  // reduction above applies to the bare base and not to this joint.
  MvGeomDataRectJoint rect;
  rect.Height = 40;
  rect.SystemClass = "Inlet";
  std::unique_ptr<MvGeomDataObject> rectCopy(rect.Copy());
  const auto* typed = MvGeomDataRectJoint::Cast(rectCopy.get());
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->Height, 40);
  EXPECT_EQ(typed->SystemClass, "Inlet");
}

TEST_F(ShapeTree, SystemTypesAndTheirTexts) {
  // The third column differs from the first where two texts share one number: "Extract" gives 2,
  // and 2 gives "Outlet". Matching is exact in case and length, so "inlet" and "Supply " both fall
  // to 8, the unknown type.
  const struct {
    const char* text;
    int type;
    const char* back;
  } cases[] = {
      {"Supply", 0, "Supply"},   {"Exhaust", 1, "Exhaust"}, {"Outlet", 2, "Outlet"},
      {"Extract", 2, "Outlet"},  {"Inlet", 3, "Inlet"},     {"Intake", 3, "Inlet"},
      {"inlet", 8, "Unknown"},   {"Return", 8, "Unknown"},  {"", 8, "Unknown"},
      {"Supply ", 8, "Unknown"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemTypeFromText(c.text), c.type) << c.text;
    EXPECT_EQ(SystemTypeToText(SystemTypeFromText(c.text)), c.back) << c.text;
  }
  // The two directions are not symmetric: 4 is written as "Return", yet the text "Return" reads as
  // 8 in the table above. A type 4 therefore does not survive a trip through its text.
  EXPECT_EQ(SystemTypeToText(4), "Return");
  EXPECT_EQ(SystemTypeToText(7), "Smoke");
  // Numbers outside the known range give an empty text and not "Unknown", which belongs to 8 alone
  // among the values tested here.
  EXPECT_EQ(SystemTypeToText(9), "");
  EXPECT_EQ(SystemTypeToText(-1), "");
}

TEST_F(ShapeTree, ShapeFlagsAreTextsWithALeadingIntegerAboveZero) {
  // The leading integer decides: blanks before it are skipped, and words such as "yes" count as no
  // number. "99999999999" is more than a 32-bit int holds and must still count as set.
  const struct {
    const char* text;
    bool set;
  } cases[] = {
      {"1", true}, {"2", true}, {" 1", true}, {"99999999999", true},
      {"", false}, {"0", false}, {"-1", false}, {"yes", false}, {"on", false},
  };
  for (const auto& c : cases) {
    // All three flags get the same text, which pins them to one rule. A flag that starts to accept
    // "yes" would fail here on its own line.
    MvGeomDataShape shape;
    shape.ControlSupport = c.text;
    shape.useBreakJigText = c.text;
    shape.useCenterJigText = c.text;
    EXPECT_EQ(shape.SupportsControl(), c.set) << c.text;
    EXPECT_EQ(shape.UseBreakJig(), c.set) << c.text;
    EXPECT_EQ(shape.UseCenterJig(), c.set) << c.text;
  }
}

TEST_F(ShapeTree, DefaultObjectsHaveZeroValuesAndAnIdentityPlacement) {
  MvGeomDataInsertPoint point;
  // AllowRotate is the exception among these defaults: it starts as true.
  EXPECT_TRUE(point.AllowRotate);
  EXPECT_EQ(point.Position, AcGePoint3d(0, 0, 0));
  // A default direction has zero length, so code that normalises it has to expect that.
  EXPECT_EQ(point.Direction, AcGeVector3d(0, 0, 0));
  MvGeomDataTorus torus;
  EXPECT_EQ(torus.placement.origin, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(torus.placement.xAxis, AcGeVector3d(1, 0, 0));
  EXPECT_EQ(torus.placement.yAxis, AcGeVector3d(0, 1, 0));
  EXPECT_EQ(torus.Normal, AcGeVector3d(0, 0, 0));
  EXPECT_EQ(torus.Major, 0);
  // The registry's prototype is a default object too.
  std::unique_ptr<MvObject> made(MvObjectClass::Get("MvGeomDataInsertPoint")->CreateMvObject());
  // Cast gives a typed pointer or null, and the registry hands out a plain MvObject, so the class
  // is confirmed before the field is read.
  const auto* typed = MvGeomDataInsertPoint::Cast(made.get());
  ASSERT_TRUE(typed);
  EXPECT_TRUE(typed->AllowRotate);
}

// Handles circular joints only. The counter shows whether Visit ran, and the answer lets the test
// choose what Visit reports.
struct CircJointVisitor : MvVisitor, MvVisitorImpl<MvGeomDataCircJoint> {
  bool Visit(const MvGeomDataCircJoint*) override {
    ++visits;
    return answer;
  }
  int visits = 0;
  bool answer = true;
};

struct HolderVisitor : MvVisitor, MvVisitorImpl<MvGeomDataShapeHolder> {
  bool Visit(const MvGeomDataShapeHolder*) override { return true; }
};

TEST_F(ShapeTree, VisitorsAreCalledForTheirOwnClassOnly) {
  CircJointVisitor visitor;
  // Neither a rectangular joint nor a bare joint base reaches the visitor for circular joints. The
  // result is eNotHandled and the counter stays at 0.
  EXPECT_EQ(MvGeomDataRectJoint().AcceptVisitor(&visitor), MvVisitor::eNotHandled);
  EXPECT_EQ(MvGeomDataJointBase().AcceptVisitor(&visitor), MvVisitor::eNotHandled);
  EXPECT_EQ(visitor.visits, 0);
  EXPECT_EQ(MvGeomDataCircJoint().AcceptVisitor(&visitor), MvVisitor::eVisited);
  // A false answer from Visit becomes eVisitFailed, which differs from eNotHandled: the count of 2
  // shows that Visit did run for this object.
  visitor.answer = false;
  EXPECT_EQ(MvGeomDataCircJoint().AcceptVisitor(&visitor), MvVisitor::eVisitFailed);
  EXPECT_EQ(visitor.visits, 2);
  HolderVisitor holderVisitor;
  EXPECT_EQ(MvGeomDataShapeHolder().AcceptVisitor(&holderVisitor), MvVisitor::eVisited);
}

TEST_F(ShapeTree, TheHolderHasNoClass) {
  MvGeomDataShapeHolder holder;
  holder.ID = "A";
  // With no class object, IsA and Clone both give null, while Make still produces a holder. The
  // result is checked with dynamic_cast because there is no registered class to compare with.
  EXPECT_EQ(holder.IsA(), nullptr);
  EXPECT_EQ(holder.Clone(), nullptr);
  std::unique_ptr<MvObject> made(holder.Make());
  EXPECT_NE(dynamic_cast<MvGeomDataShapeHolder*>(made.get()), nullptr);
  EXPECT_EQ(MvObjectClass::Get("MvGeomDataShapeHolder"), nullptr);

  MvGeomDataShapes shapes;
  // The IDs differ only in case. Finding "A" must pass over "a" in the first holder, so the search
  // is case-sensitive. The result points into the vector and is invalid once the vector
  // reallocates.
  shapes.holders.resize(2);
  shapes.holders[0].ID = "a";
  shapes.holders[1].ID = "A";
  EXPECT_EQ(shapes.FindShape("A"), &shapes.holders[1]);
  EXPECT_EQ(shapes.FindShape("b"), nullptr);
}

}  // namespace
