// The division of soft joints at a cut: which pairs of straights it takes.
#include <gtest/gtest.h>

#include <string>

#include "object/MvBuildAllClasses.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircBend.h"
#include "products/circular/VCircStraight.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/rectangular/VRectStraight.h"
#include "system/edit/MvSystemEditor.h"

namespace {

// Runs DivideSoftJoints over eight pairs of products between two fixed points and compares the
// bool it returns with the expected one. Two circular, two rectangular or two flat-oval straights
// give true; mixed shapes, pairs with a bend and a null clone give false. The test itself puts no
// product into the table.
TEST(SystemEditor, SoftJointsAreDividedBetweenStraightsOfOneShapeOnly) {
  MvBuildAllClasses();
  VCircStraight circ(200, 1000), circ2(200, 1000);
  VRectStraight rect(200, 400, 1000), rect2(200, 400, 1000);
  VFlatOvalStraight oval(200, 400, 1000), oval2(200, 400, 1000);
  VCircBend bend(200, 200, 1.0);
  struct Case {
    MvProduct* straight;
    MvProduct* clone;
    bool divided;
  };
  const Case cases[] = {
      {&circ, &circ2, true},  {&rect, &rect2, true}, {&oval, &oval2, true},  {&circ, &rect, false},
      {&rect, &oval, false},  {&circ, &bend, false}, {&bend, &bend, false},  {&circ, nullptr, false},
  };
  MvProductTable table;
  const AcGePoint3d a(400, 0, 0), b(600, 0, 0);
  for (const Case& c : cases) {
    // The clone is null in the last case, so the message prints "none" there instead of calling
    // IsA() on it.
    EXPECT_EQ(MvSystemEditor::DivideSoftJoints(a, b, c.straight, c.clone, &table), c.divided)
        << c.straight->IsA()->GetName() << " " << (c.clone ? c.clone->IsA()->GetName() : std::string("none"));
  }
}

}  // namespace
