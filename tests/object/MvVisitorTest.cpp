/*
 * Checks which Visit method AcceptVisitor calls and what it reports. A visitor derives from
 * MvVisitorImpl of each class it handles, and an object is matched only as the class it is
 * dispatched as, so a handler for a base class does not receive subclasses that have a family of
 * their own. The tests register no classes, as dispatch does not need the registry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestClasses.h"

namespace {

struct ProductVisitor : MvVisitor, MvVisitorImpl<TestProduct> {
  bool Visit(const TestProduct* object) override {
    visited.push_back(object);
    return answer;
  }
  bool answer = true;
  std::vector<const MvObject*> visited;
};

// Derived from another visitor: handles the classes of both.
struct ProductAndBendVisitor : ProductVisitor, MvVisitorImpl<TestBend> {
  // Declaring this overload hides the inherited one by name, which the using-declaration below
  // brings back into scope.
  bool Visit(const TestBend* object) override {
    bends.push_back(object);
    return true;
  }
  using ProductVisitor::Visit;
  std::vector<const TestBend*> bends;
};

struct RootVisitor : MvVisitor, MvVisitorImpl<MvObject> {
  bool Visit(const MvObject* object) override {
    ++count;
    return true;
  }
  int count = 0;
};

TEST(MvVisitorTest, NoVisitorIsNotHandled) {
  TestBend bend;
  MvObject root;
  EXPECT_EQ(bend.AcceptVisitor(nullptr), MvVisitor::eNotHandled);
  EXPECT_EQ(root.AcceptVisitor(nullptr), MvVisitor::eNotHandled);
}

TEST(MvVisitorTest, AVisitThatFailsIsReportedAsFailed) {
  TestProduct product;
  ProductVisitor visitor;
  EXPECT_EQ(product.AcceptVisitor(&visitor), MvVisitor::eVisited);
  visitor.answer = false;
  EXPECT_EQ(product.AcceptVisitor(&visitor), MvVisitor::eVisitFailed);
  // The failed visit is recorded too: Visit ran both times and only its answer differed.
  EXPECT_EQ(visitor.visited.size(), 2u);
}

TEST(MvVisitorTest, AVisitorOfABaseClassIsNotCalledForASubclass) {
  TestBend bend;
  ProductVisitor visitor;
  EXPECT_EQ(bend.AcceptVisitor(&visitor), MvVisitor::eNotHandled);
  EXPECT_TRUE(visitor.visited.empty());
}

TEST(MvVisitorTest, ADerivedVisitorHandlesTheClassesOfBoth) {
  TestBend bend;
  TestProduct product;
  TestSharpBend sharp;
  ProductAndBendVisitor visitor;
  // ProductVisitor knows nothing of TestBend, so through this pointer the bend handler can only be
  // found from the visitor's run-time type.
  MvVisitor* base = static_cast<ProductVisitor*>(&visitor);
  EXPECT_EQ(bend.AcceptVisitor(base), MvVisitor::eVisited);
  EXPECT_EQ(product.AcceptVisitor(base), MvVisitor::eVisited);
  EXPECT_EQ(sharp.AcceptVisitor(base), MvVisitor::eNotHandled);
  EXPECT_EQ(visitor.bends, (std::vector<const TestBend*>{&bend}));
  EXPECT_EQ(visitor.visited, (std::vector<const MvObject*>{&product}));
}

TEST(MvVisitorTest, AClassWithoutItsOwnFamilyIsDispatchedAsItsAncestor) {
  TestPlainLink link;
  ProductVisitor visitor;
  EXPECT_EQ(link.AcceptVisitor(&visitor), MvVisitor::eVisited);
  MvObject plain;
  RootVisitor root;
  EXPECT_EQ(plain.AcceptVisitor(&root), MvVisitor::eVisited);
  EXPECT_EQ(TestProduct().AcceptVisitor(&root), MvVisitor::eNotHandled);
  EXPECT_EQ(root.count, 1);
}

}  // namespace
