/*
 * Exercises the joining of products at their joints, where each side keeps a record naming its own
 * joint, the other joint and the other product by id and handle. The tests go from making and
 * refusing connections through the agreement of flange and system types to disconnecting,
 * flipping, moving and purging. Most of them let a product table own the products, since the
 * operations that change both sides look the other product up there. Joint kinds that may meet are
 * checked as a table of name pairs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "product/MvProductTable.h"
#include "product/ProductTestClasses.h"

namespace {

// Products from Make belong to the table member, which lives until the fixture is destroyed, so
// the raw pointers in a test stay valid to its end. A product taken out of the table has to be
// given another owner.
class MvProductConnectionTest : public ProductRegistryTest {
 protected:
  // A product of the table with circular joints 0 to count-1, the table owning it.
  TestProduct* Make(int count, const char* handle = "") {
    auto* p = new TestProduct;
    for (int i = 0; i < count; ++i) p->Add(new MvCircJoint, i, {100.0 * i, 0, 0});
    p->handle.text = handle;
    table.AddProduct(p);
    return p;
  }

  // Looks at one side only, so a full check of a connection calls it twice with the products and
  // joints swapped. The position counts within the connection list and is not a joint index.
  static void ExpectRecord(const MvProduct& p, int position, int joint, int otherJoint, const MvProduct& other) {
    const MvProductConnection* r = p.connections.GetAt(position);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->jointIndex, joint);
    EXPECT_EQ(r->otherJointIndex, otherJoint);
    // GetId hands out the id for changing as well as reading, hence the cast on a const product.
    EXPECT_EQ(r->otherProductId, const_cast<MvProduct&>(other).GetId());
    EXPECT_EQ(r->otherHandle, other.handle);
  }

  MvProductTable table;
};

TEST_F(MvProductConnectionTest, ConnectWithJoinsBothSides) {
  TestProduct* a = Make(4, "A1");
  TestProduct* b = Make(4, "B1");
  ASSERT_TRUE(a->ConnectWith(b, 0, 1));
  ASSERT_EQ(a->connections.size(), 1);
  ASSERT_EQ(b->connections.size(), 1);
  ExpectRecord(*a, 0, 0, 1, *b);
  ExpectRecord(*b, 0, 1, 0, *a);

  // One record per other product: a second joining is answered as done.
  EXPECT_TRUE(a->ConnectWith(b, 2, 3));
  EXPECT_EQ(a->connections.size(), 1);
  EXPECT_EQ(b->connections.size(), 1);
}

// Neither product was given to a table or had its id set. In contrast to the test before, the
// second joining, on free joints, adds a record to both sides instead of being answered as done.
TEST_F(MvProductConnectionTest, ProductsOutsideATableCanJoinTwiceOnOtherJoints) {
  TestProduct a, b;
  for (int i = 0; i < 4; ++i) {
    a.Add(new MvCircJoint, i);
    b.Add(new MvCircJoint, i);
  }
  ASSERT_TRUE(a.ConnectWith(&b, 0, 1));
  ASSERT_TRUE(a.ConnectWith(&b, 2, 3));
  EXPECT_EQ(a.connections.size(), 2);
  EXPECT_EQ(b.connections.size(), 2);
  ExpectRecord(a, 1, 2, 3, b);
  ExpectRecord(b, 1, 3, 2, a);
}

TEST_F(MvProductConnectionTest, ConnectWithRefusesTakenOrMissingJoints) {
  TestProduct* a = Make(2);
  TestProduct* b = Make(2);
  TestProduct* c = Make(2);
  ASSERT_TRUE(a->ConnectWith(b, 0, 0));
  EXPECT_FALSE(c->ConnectWith(a, 0, 0));  // a's joint 0 is taken
  // b has joints 0 and 1 only. The counts below show that a refused joining leaves no record on
  // either side, also when c's own joint was fine.
  EXPECT_FALSE(c->ConnectWith(b, 1, 5));  // b has no joint 5
  EXPECT_FALSE(c->ConnectWith(nullptr, 0, 0));
  EXPECT_EQ(c->connections.size(), 0);
  EXPECT_EQ(a->connections.size(), 1);
  EXPECT_EQ(b->connections.size(), 1);
}

TEST_F(MvProductConnectionTest, OneSidedJoiningIsRolledBack) {
  // Joining a joint to itself: the first side is recorded, the second finds the joint
  // taken; nothing may stay behind.
  TestProduct a;
  a.Add(new MvCircJoint, 0);
  EXPECT_FALSE(a.ConnectWith(&a, 0, 0));
  EXPECT_EQ(a.connections.size(), 0);
}

TEST_F(MvProductConnectionTest, AddConnectionToATakenJointHasNoSideEffects) {
  // Made without joints, so that index 0 is free for the flanged ones.
  TestProduct* a = Make(0);
  TestProduct* b = Make(0);
  TestProduct* c = Make(0);
  auto* flangeA = static_cast<VRectFlanged*>(a->Add(new VRectFlanged, 0));
  auto* flangeC = static_cast<VRectFlanged*>(c->Add(new VRectFlanged, 0));
  b->Add(new VRectFlanged, 0);
  flangeA->flangeType = 5;
  // flangeC differs from flangeA in type, lock and system type, so whichever of the three leaked
  // across in the refused call would show up below.
  flangeC->flangeType = 2;
  flangeC->locked = true;
  flangeC->systemType = "Exhaust";
  ASSERT_TRUE(a->AddConnection(b, 0, 0));
  EXPECT_FALSE(a->AddConnection(c, 0, 0));
  EXPECT_EQ(a->connections.size(), 1);
  EXPECT_EQ(flangeA->flangeType, 5);
  EXPECT_FALSE(flangeA->locked);
  EXPECT_EQ(flangeA->systemType, "");
}

TEST_F(MvProductConnectionTest, FacingFlangesAgreeAndTheFirstTakesTheLock) {
  TestProduct a, b;
  auto* flangeA = static_cast<VRectFlanged*>(a.Add(new VRectFlanged, 0));
  auto* flangeB = static_cast<VRectFlanged*>(b.Add(new VRectFlanged, 0));
  ASSERT_EQ(VRectFlanged::GetCurrentFlangeType(), 0);
  flangeA->flangeType = 2;  // continues as 1
  flangeB->flangeType = 5;
  MvProductConnection record;
  ASSERT_TRUE(record.Connect(&a, 0, &b, 0));
  // The first joint's type decides: its 2 becomes 1, and that 1 replaces the 5 on the second joint
  // as well. The first joint itself is rewritten too.
  EXPECT_EQ(flangeB->flangeType, 1);
  EXPECT_EQ(flangeA->flangeType, 1);
  EXPECT_FALSE(flangeA->locked);

  // A joint typed 0 leaves the other's type alone; the lock still travels.
  flangeA->flangeType = 0;
  flangeB->flangeType = 5;
  flangeB->locked = true;
  // The earlier record was added to no connection list, so joint 0 of both products still counts
  // as free.
  MvProductConnection second;
  ASSERT_TRUE(second.Connect(&a, 0, &b, 0));
  EXPECT_EQ(flangeA->flangeType, 0);
  EXPECT_EQ(flangeB->flangeType, 5);
  EXPECT_TRUE(flangeA->locked);
}

TEST_F(MvProductConnectionTest, ConnectFillsTheRecordOnlyWhenBothJointsExist) {
  TestProduct* a = Make(1, "A1");
  TestProduct* b = Make(2, "B1");
  MvProductConnection record;
  EXPECT_FALSE(record.Connect(a, 1, b, 0));
  EXPECT_FALSE(record.Connect(a, 0, b, 2));
  // The first refused call asked for joint 1, so an index still at 0 shows that the record is not
  // filled in before both joints have been found.
  EXPECT_EQ(record.jointIndex, 0);
  EXPECT_TRUE(record.otherProductId.IsNull());
  ASSERT_TRUE(record.Connect(a, 0, b, 1));
  EXPECT_EQ(record.otherJointIndex, 1);
  EXPECT_EQ(record.otherProductId, b->GetId());
  EXPECT_EQ(record.otherHandle.text, "B1");
  EXPECT_EQ(a->connections.size(), 0);  // Connect adds the record to no list
}

TEST_F(MvProductConnectionTest, NewProductTakesTheSystemTypeOfTheNetwork) {
  TestProduct* network = Make(3, "1F");
  TestProduct* added = Make(2, "20");
  TestProduct* elsewhere = Make(1, "21");
  // Gives the network a neighbour, which the added product lacks. By handle alone "1F" is below
  // "20" and the network would be the one to adopt, as the test of equals further down shows.
  ASSERT_TRUE(network->ConnectWith(elsewhere, 1, 0));
  network->joints[0u]->systemType = "Exhaust";
  added->joints[0u]->systemType = "Supply";
  // System types are told apart without regard to case, so this product counts as having one
  // system and may be retyped. Both its joints change, not just the one being joined.
  added->joints[1u]->systemType = "supply";  // one system, written two ways
  ASSERT_TRUE(added->ConnectWith(network, 1, 0));
  EXPECT_EQ(added->joints[0u]->systemType, "Exhaust");
  EXPECT_EQ(added->joints[1u]->systemType, "Exhaust");
  EXPECT_EQ(network->joints[1u]->systemType, "");  // the network keeps its own

  // A product that already joins two systems keeps its types.
  network->joints[2u]->systemType = "Return";
  TestProduct* twoSystems = Make(2, "22");
  twoSystems->joints[0u]->systemType = "Supply";
  twoSystems->joints[1u]->systemType = "Exhaust";
  // Supply and Exhaust are two systems. Overwriting them with Return would merge what the product
  // keeps apart, so the joining succeeds and the types stay.
  ASSERT_TRUE(twoSystems->ConnectWith(network, 0, 2));
  EXPECT_EQ(twoSystems->joints[0u]->systemType, "Supply");
  EXPECT_EQ(twoSystems->joints[1u]->systemType, "Exhaust");
}

TEST_F(MvProductConnectionTest, AmongEqualsTheProductWithoutEntityThenLowerHandleThenHigherIdAdopts) {
  struct Case {
    const char* handleA;
    const char* handleB;
    std::uint32_t idA;
    std::uint32_t idB;
    bool adopts;
  };
  // In the first four rows the ids point the other way from the handles, so the answers can come
  // from the handles alone. The last four have equal handles, and the higher id adopts: with ids 2
  // and 1 the first product takes "Net", with 1 and 2 it keeps "Own".
  const Case cases[] = {
      {"", "1F", 1, 2, true},  {"1F", "", 2, 1, false}, {"10", "A", 1, 2, true},  // "10" < "A"
      {"A", "10", 2, 1, false}, {"", "", 2, 1, true},   {"", "", 1, 2, false},
      {"5", "5", 2, 1, true},   {"5", "5", 1, 2, false},
  };
  for (const Case& c : cases) {
    // Fresh products for each row, because an adopted system type would carry over into the next
    // one. They stay outside a table so that their ids can be set by hand.
    TestProduct a, b;
    a.Add(new MvCircJoint, 0)->systemType = "Own";
    b.Add(new MvCircJoint, 0)->systemType = "Net";
    a.handle.text = c.handleA;
    b.handle.text = c.handleB;
    a.GetId().Set(c.idA);
    b.GetId().Set(c.idB);
    MvProductConnection record;
    ASSERT_TRUE(record.Connect(&a, 0, &b, 0));
    EXPECT_EQ(a.joints[0u]->systemType, c.adopts ? "Net" : "Own") << c.handleA << " / " << c.handleB;
  }
}

// The two names are class names that NewJoint looks up in the class registry, so a row must spell
// them exactly as registered.
struct PairCase {
  const char* a;
  const char* b;
  bool valid;
};

class IsValidTest : public ProductRegistryTest, public ::testing::WithParamInterface<PairCase> {};

// An unknown name and a class that is not a joint both give null. The test asserts on that before
// using the joints, so a misspelt row fails with a message instead of crashing.
std::unique_ptr<MvJoint> NewJoint(const char* name) {
  MvObjectClass* cls = MvObjectClass::Get(name);
  return std::unique_ptr<MvJoint>(cls ? dynamic_cast<MvJoint*>(cls->CreateMvObject()) : nullptr);
}

TEST_P(IsValidTest, AnswersByKindInEitherOrder) {
  const PairCase& c = GetParam();
  std::unique_ptr<MvJoint> a = NewJoint(c.a);
  std::unique_ptr<MvJoint> b = NewJoint(c.b);
  ASSERT_TRUE(a && b);
  // Asked in both orders, since a rule found for one order must hold for the other. The products
  // are passed as null: the joints alone decide these pairs.
  EXPECT_EQ(MvProductConnection::IsValid(a.get(), b.get(), nullptr, nullptr), c.valid);
  EXPECT_EQ(MvProductConnection::IsValid(b.get(), a.get(), nullptr, nullptr), c.valid);
}

// Every pair of the table, then the pairs it leaves out.
INSTANTIATE_TEST_SUITE_P(
    Pairs, IsValidTest,
    ::testing::Values(PairCase{"VCircMale", "VCircFemale", true}, PairCase{"VCircEnd", "VCircOpening", true},
                      PairCase{"VCircEnd", "VPipeEnd", true}, PairCase{"VCircGrasp", "VCircCurvedOpening", true},
                      PairCase{"VFlatOvalGrasp", "VFlatOvalCurvedOpening", true},
                      PairCase{"VRectGrasp", "VRectOpening", true}, PairCase{"VRectGrasp", "VRectFlanged", true},
                      PairCase{"VRectFlanged", "VRectOpening", true},  // type 0 meets an opening
                      PairCase{"VRectFlanged", "VRectSlipEnd", true}, PairCase{"VRectFlanged", "VRectFlanged", true},
                      PairCase{"VFlatOvalEnd", "VFlatOvalEnd", true},
                      PairCase{"VFlatOvalFlanged", "VFlatOvalFemale", true},
                      PairCase{"VFlatOvalFlanged", "VFlatOvalMale", true},
                      PairCase{"VFlatOvalFemale", "VFlatOvalMale", true},
                      PairCase{"VFlatOvalFlanged", "VFlatOvalFlanged", true},
                      PairCase{"VTransferEnd", "VTransferEnd", true}, PairCase{"VTransferEnd", "VTransferFemale", true},
                      PairCase{"VTransferFemale", "VTransferFemale", true},
                      PairCase{"VTransferFemale", "VTransferClipEnd", true},
                      PairCase{"VTransferEnd", "VTransferClipEnd", true}, PairCase{"VTransferEnd", "VTransferMale", true},
                      PairCase{"VTransferMale", "VTransferFemale", true}, PairCase{"VPipeEnd", "VPipeEnd", true},
                      PairCase{"VCircMale", "VCircMale", false}, PairCase{"VCircFemale", "VCircOpening", false},
                      PairCase{"VFlatOvalEnd", "VFlatOvalMale", false}, PairCase{"VRectOpening", "VRectSlipEnd", false},
                      PairCase{"VCircMale", "VRectFlanged", false}, PairCase{"VJokerJoint", "VCircMale", true},
                      PairCase{"VJokerJoint", "VRectOpening", true}, PairCase{"VJokerJoint", "VJokerJoint", true},
                      PairCase{"VJokerJoint", "VUnconnectableRectJoint", false},
                      PairCase{"VRectFlanged", "VUnconnectableRectJoint", false}));

TEST_F(MvProductConnectionTest, FlangeMeetingAnOpeningIsJudgedByItsType) {
  VRectFlanged flanged;
  VRectOpening opening;
  // Type 1 is refused at an opening while type 4 is accepted, as type 0 is in the pair table, so
  // the class of the joint is not enough to judge this pair.
  flanged.flangeType = 1;
  EXPECT_FALSE(MvProductConnection::IsValid(&flanged, &opening, nullptr, nullptr));
  flanged.flangeType = 4;
  EXPECT_TRUE(MvProductConnection::IsValid(&opening, &flanged, nullptr, nullptr));
  flanged.flangeType = 53;
  VRectFlanged other;
  // Two flanges of the default type may meet, as the pair table has it; type 53 on one side is
  // what turns the answer to false.
  EXPECT_FALSE(MvProductConnection::IsValid(&flanged, &other, nullptr, nullptr));
}

TEST_F(MvProductConnectionTest, RemoveAndDisconnect) {
  TestProduct* a = Make(3);
  TestProduct* b = Make(3);
  TestProduct* c = Make(3);
  ASSERT_TRUE(a->ConnectWith(b, 0, 1));
  ASSERT_TRUE(a->ConnectWith(c, 1, 2));
  // Joint 2 exists but has no connection. The argument is the product's own joint index, and false
  // says there was nothing to remove.
  EXPECT_FALSE(a->RemoveConnection(2));
  EXPECT_FALSE(a->Disconnect(2, &table));
  EXPECT_TRUE(a->Disconnect(0, &table));
  // With the table at hand the other product is found and its record goes too.
  EXPECT_EQ(b->connections.size(), 0);
  ASSERT_EQ(a->connections.size(), 1);
  EXPECT_TRUE(a->Disconnect(1));  // without a table only this side goes
  EXPECT_EQ(a->connections.size(), 0);
  // c still has its record of a joining that a has dropped. Leaving out the table is therefore
  // right only where the other side is dealt with separately.
  EXPECT_EQ(c->connections.size(), 1);
}

TEST_F(MvProductConnectionTest, DisconnectAllAlsoDropsRecordsOfMissingProducts) {
  TestProduct* a = Make(3);
  TestProduct* b = Make(3);
  TestProduct* c = Make(3);
  ASSERT_TRUE(a->ConnectWith(b, 0, 0));
  ASSERT_TRUE(a->ConnectWith(c, 1, 0));
  ASSERT_TRUE(table.RemoveProduct(c->GetId()));
  // Removing a product from the table gives its ownership back, so the test must hold it from here
  // on.
  std::unique_ptr<TestProduct> removed(c);
  a->DisconnectAll(&table);
  EXPECT_EQ(a->connections.size(), 0);
  EXPECT_EQ(b->connections.size(), 0);
  // c could not be looked up any more and keeps its record, while a's record of c is dropped all
  // the same. Otherwise a would go on naming a product that the table does not know.
  EXPECT_EQ(removed->connections.size(), 1);
}

// The answer tells whether both joints were connected and swapped, not whether anything changed.
// With one connection the record moves to the free joint, and the other product's record follows.
TEST_F(MvProductConnectionTest, FlipWithOneConnectionMovesItAndAnswersFalse) {
  TestProduct* a = Make(2);
  TestProduct* b = Make(2);
  ASSERT_TRUE(a->ConnectWith(b, 0, 1));
  EXPECT_FALSE(a->FlipConnectionJointIndices(0, 1, &table));
  ASSERT_EQ(a->connections.size(), 1);
  ExpectRecord(*a, 0, 1, 1, *b);
  ExpectRecord(*b, 0, 1, 1, *a);
  EXPECT_FALSE(a->FlipConnectionJointIndices(0, 1, &table));  // and back
  ExpectRecord(*a, 0, 0, 1, *b);
  // Without a connection there is nothing to move, and the answer is the same false.
  EXPECT_FALSE(Make(2)->FlipConnectionJointIndices(0, 1, &table));
}

TEST_F(MvProductConnectionTest, FlipWithBothConnectionsSwapsThem) {
  TestProduct* a = Make(2);
  TestProduct* b = Make(2);
  TestProduct* c = Make(2);
  ASSERT_TRUE(a->ConnectWith(b, 0, 1));
  ASSERT_TRUE(a->ConnectWith(c, 1, 0));
  EXPECT_TRUE(a->FlipConnectionJointIndices(0, 1, &table));
  // The records keep their places in the list and only the joint indices change: the one naming b
  // goes from joint 0 to 1, the one naming c from 1 to 0. b and c keep their own joint numbers and
  // have just the index pointing at a rewritten.
  ExpectRecord(*a, 0, 1, 1, *b);
  ExpectRecord(*a, 1, 0, 0, *c);
  ExpectRecord(*b, 0, 1, 1, *a);
  ExpectRecord(*c, 0, 0, 0, *a);
}

TEST_F(MvProductConnectionTest, MoveConnectionToAnotherProduct) {
  TestProduct* a = Make(2);
  TestProduct* b = Make(2);
  TestProduct* target = Make(2);
  ASSERT_TRUE(a->ConnectWith(b, 0, 1));
  // The record leaves a and turns up on the target's joint 1. b's record must be rewritten as
  // well, or it would go on naming a.
  EXPECT_TRUE(a->MoveConnection(0, target, 1, &table));
  EXPECT_EQ(a->connections.size(), 0);
  ExpectRecord(*target, 0, 1, 1, *b);
  ExpectRecord(*b, 0, 1, 1, *target);

  // The other product is gone from the table: the record is dropped.
  MvProductTable empty;
  // False here does not mean that nothing happened: the record is gone afterwards. A caller cannot
  // retry with the right table, as the last call shows.
  EXPECT_FALSE(target->MoveConnection(1, a, 0, &empty));
  EXPECT_EQ(target->connections.size(), 0);
  EXPECT_FALSE(target->MoveConnection(1, a, 0, &table));
}

TEST_F(MvProductConnectionTest, ConnectionPairAndConnectedProduct) {
  TestProduct* a = Make(2);
  TestProduct* b = Make(2);
  ASSERT_TRUE(a->ConnectWith(b, 1, 0));
  MvProductConnection* own = nullptr;
  MvProductConnection* others = nullptr;
  ASSERT_TRUE(a->GetConnectionPair(1, &table, own, others));
  // The pointers lead into the two connection lists and are not copies, so a change through them
  // changes the products, and they last no longer than the records do.
  EXPECT_EQ(own, a->connections.GetAt(0));
  EXPECT_EQ(others, b->connections.GetAt(0));
  EXPECT_FALSE(a->GetConnectionPair(0, &table, own, others));

  MvProductConnection* record = nullptr;
  EXPECT_EQ(a->GetConnProduct(1, &table, record), b);
  EXPECT_EQ(record, a->connections.GetAt(0));
  record = nullptr;
  EXPECT_EQ(a->GetConnProduct(0, &table, record), nullptr);
  EXPECT_EQ(record, nullptr);
  MvProductTable empty;
  // The record exists, but its product cannot be found in this table. Having a record is therefore
  // no guarantee of getting a product.
  EXPECT_EQ(a->GetConnProduct(1, &empty, record), nullptr);
  EXPECT_FALSE(a->GetConnectionPair(1, &empty, own, others));
}

TEST_F(MvProductConnectionTest, PurgeInvalidConnectionsKeepsTheFirstOfEachJoint) {
  TestProduct p;
  p.handle.text = "AA";
  for (int i = 0; i < 3; ++i) p.Add(new MvCircJoint, i);
  const auto add = [&p](int joint, const char* handle) {
    // The records are appended directly because ConnectWith would refuse most of them: a joint
    // taken twice, or a joint that is not there.
    auto* r = new MvProductConnection;
    r->jointIndex = joint;
    r->otherHandle.text = handle;
    p.connections.Append(r);
  };
  add(2, "B1");
  add(2, "B2");  // second record of joint 2
  add(7, "B3");  // no joint 7
  add(1, "AA");  // names the product itself
  add(0, "B4");
  p.PurgeInvalidConnections();
  // Of the five records B1 and B4 stay, in their old order. B2 goes because joint 2 is already
  // used by B1, B3 for its missing joint, and AA because it equals the product's own handle.
  ASSERT_EQ(p.connections.size(), 2);
  EXPECT_EQ(p.connections.GetAt(0)->otherHandle.text, "B1");
  EXPECT_EQ(p.connections.GetAt(1)->otherHandle.text, "B4");

  // A product not drawn yet keeps a record whose handle is empty too.
  p.handle.text.clear();
  // Two empty handles are equal as text but do not make this a connection to itself. Joint 1 is
  // free again, its earlier record having been purged.
  add(1, "");
  p.PurgeInvalidConnections();
  EXPECT_EQ(p.connections.size(), 3);
}

TEST_F(MvProductConnectionTest, PurgeUnconnectedSoftJointsKeepsIndices) {
  TestProduct* straight = Make(2);
  straight->AddSoft(2);
  straight->AddSoft(3);
  straight->AddSoft(4);
  TestProduct* branch = Make(1);
  // Connects the middle one of the three soft joints, so that one goes before it and one after it.
  ASSERT_TRUE(straight->ConnectWith(branch, 3, 0));
  straight->PurgeUnconnectedSoftJoints();
  std::vector<int> left;
  for (const auto& [index, joint] : straight->joints.GetEntries()) left.push_back(index);
  // Soft joints 2 and 4 go, while the hard joints 0 and 1 stay although nothing is connected to
  // them. Joint 3 must not move up to 2, because the connection record refers to it by index.
  EXPECT_EQ(left, (std::vector<int>{0, 1, 3}));
  EXPECT_FALSE(straight->joints[3u]->IsHard());
}

TEST_F(MvProductConnectionTest, BaseProductTakesNoSoftJoints) {
  MvProduct p;
  MvCircJoint joint;
  // The answer -1 means that no index was given. The joint lives on the stack, and the empty joint
  // list shows that the product did not take it over.
  EXPECT_EQ(p.AddSoftJoint(&joint), -1);
  EXPECT_EQ(p.joints.size(), 0);
  EXPECT_FALSE(p.ConnectToSide(&p, 0));
}

}  // namespace
