// The fixture of the tests that cut straights and change runs: circular straights and
// bends of the test catalogue, openings on a straight's side, the spigot connectors the
// cuts ask for, and the products of a class that are not marked deleted.
#pragma once

#include <string>
#include <vector>

#include "selector/MvSelector.h"
#include "joint/VCircFemale.h"
#include "product/MvProduct.h"
#include "product/MvProductTable.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/circular/VCircStraight.h"
#include "support/SystemTableTest.h"
#include "support/SystemWorkspace.h"

class CircRunTest : public aerodux::test::SystemTableTest {
 protected:
  MvProduct* Straight(double diameter, double length) {
    MvProduct* straight = Make("VCircStraight", {{"diameter", diameter}});
    if (straight != nullptr) straight->SetLength(length);
    return straight;
  }
  MvProduct* Bend(double diameter) { return Make("VCircBend", {{"diameter1", diameter}, {"angle", 90}}); }
  // A small soft opening on the straight's side, at distance from its start, where the
  // circular straight places its openings (a quarter diameter off its axis), connected
  // to a Ø100 bend: the opening's index.
  int Tap(MvProduct* straight, double distance, MvProduct*& branch) {
    auto* opening = new VCircFemale();
    opening->dimension.Set(100);
    const double offset = VCircStraight::Cast(straight)->GetDiameter() / 4;
    opening->situation = MvSituation(AcGePoint3d(-straight->GetLength() / 2 + distance, offset, 0),
                                     AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
    const int index = VCircStraight::Cast(straight)->AddSoftJoint(opening);
    EXPECT_GE(index, 0);
    branch = Bend(100);
    EXPECT_TRUE(aerodux::test::Connect(straight, index, branch, 0));
    return index;
  }
  // A spigot connector as the split asks for one.
  MvProduct* Connector(double diameter) {
    return Add(workspace.Selector()->NewProduct(VCircSpigotConnector::Desc(), diameter, "", "", "", ""));
  }
  // The products of the class (exactly) that are not marked deleted, in id order.
  std::vector<MvProduct*> Live(const std::string& className) {
    std::vector<MvProduct*> found;
    for (MvProductTableIterator it(&table); !it.Done(); it.Next()) {
      MvProduct* product = it.GetCurrentProduct();
      if (!product->deleted && product->IsA()->GetName() == className) found.push_back(product);
    }
    return found;
  }
};
