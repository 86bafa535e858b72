/*
 * Checks the records kept beside a product: its list of connections, its extended data, and the
 * maps between handles and product ids. The main concerns are what a lookup answers when nothing
 * is found, which of two equal keys wins, and whether copies are independent. Extended data is
 * also written to a copy filer and read back.
 */
#include <gtest/gtest.h>

#include "filing/MvCopyFiler.h"
#include "product/MvExtendedDataManager.h"
#include "product/MvProductConnectionPList.h"

namespace {

// The tests pass the new record straight to a list and never delete it themselves.
MvProductConnection* Connection(int joint, std::uint32_t other) {
  auto* c = new MvProductConnection;
  c->jointIndex = joint;
  c->otherProductId.Set(other);
  return c;
}

TEST(MvProductConnectionPListTest, FindRemoveAndSetSize) {
  MvProductConnectionPList list;
  list.Append(Connection(1, 10));
  list.Append(Connection(1, 11));
  list.Append(Connection(2, 12));
  int position = -1;
  EXPECT_TRUE(list.Find(1, &position));
  // Two records have joint 1; the search gives the position of the first.
  EXPECT_EQ(position, 0);
  MvProductId twelve;
  twelve.Set(12);
  EXPECT_TRUE(list.Find(twelve, &position));
  EXPECT_EQ(position, 2);
  // With three records, 3 is one past the end, and the removal is ignored.
  list.Remove(3);
  EXPECT_EQ(list.size(), 3);
  list.Remove(0);
  EXPECT_EQ(list.GetAt(0)->otherProductId.Data(), 11u);
  EXPECT_EQ(list.GetAt(-1), nullptr);
  list.SetSize(2);
  // SetSize leaves empty places even though the list already had two records, so a search has to
  // pass over null entries.
  EXPECT_EQ(list.GetAt(0), nullptr);
  EXPECT_FALSE(list.Find(1));
}

TEST(MvProductConnectionPListTest, CopiesHoldTheirOwnRecordsAndUpdateKeepsTheSource) {
  MvProductConnectionPList list;
  list.Append(Connection(0, 1));
  list.GetAt(0)->otherHandle.source = "other.dwg";
  MvProductConnectionPList copy(list);
  EXPECT_NE(copy.GetAt(0), list.GetAt(0));
  // Only the text of the handle changes; its source stays, and so the connection still counts as
  // foreign.
  copy.Update(0, "2A");
  EXPECT_EQ(copy.GetAt(0)->otherHandle.text, "2A");
  EXPECT_EQ(copy.GetAt(0)->otherHandle.source, "other.dwg");
  EXPECT_TRUE(copy.GetAt(0)->IsForeign());
  EXPECT_TRUE(list.GetAt(0)->otherHandle.text.empty());
}

TEST(MvExtendedDataManagerTest, SetGetAndDelete) {
  MvExtendedDataManager data;
  data.SetExtendedData("AERODUX", "SEL_MODEL", "X");
  std::string value;
  data.GetExtendedDataValue("AERODUX", "SEL_MODEL", value);
  EXPECT_EQ(value, "X");
  data.GetExtendedDataValue("AERODUX", "NONE", value);
  EXPECT_TRUE(value.empty());
  value = "caller";
  data.GetExtendedDataValue("MISSING", "K", value);
  // An unknown application leaves the caller's value alone, whereas an unknown key in a known
  // application empties it.
  EXPECT_EQ(value, "caller");
  data.DeleteExtendedDataValue("AERODUX", "SEL_MODEL");
  // Removing the last value of an application removes the application as well.
  EXPECT_TRUE(data.GetApplications().empty());
}

TEST(MvExtendedDataManagerTest, AReadKindIsKept) {
  MvCopyFiler filer;
  // The items follow the order in which they are read: number of applications, application name,
  // number of entries, then kind, key and value of the entry.
  filer.WriteItem(1);
  filer.WriteItem(std::string("APP"));
  filer.WriteItem(1);
  filer.WriteItem(7);
  filer.WriteItem(std::string("K"));
  filer.WriteItem(std::string("V"));
  MvExtendedDataManager data;
  data.InFields(&filer);
  data.SetExtendedData("APP", "K", "W");
  // Setting a new value for an existing key replaces the text but keeps the kind 7 that was read.
  EXPECT_EQ(data.GetApplications().at("APP").entries.at("K").kind, 7);
  MvCopyFiler out;
  data.OutFields(&out);
  MvExtendedDataManager back;
  back.InFields(&out);
  EXPECT_EQ(back, data);
}

TEST(MvExtendedDataManagerTest, ANegativeCountIsRefused) {
  MvCopyFiler filer;
  filer.WriteItem(-1);
  MvExtendedDataManager data;
  EXPECT_THROW(data.InFields(&filer), MvDef::ErrorStatus);
}

}  // namespace

#include "product/MvHandleMap.h"

namespace {

TEST(MvHandleMapTest, AbsentKeysAndFirstRecordWins) {
  MvHandle a;
  a.text = "1A";
  MvProductId one;
  one.Set(1);
  MvProductId two;
  two.Set(2);
  MvHandleMap handles;
  EXPECT_EQ(handles.GetRecord(a), nullptr);
  handles.AddRecord(MvHandleMapRecord(a, one));
  handles.AddRecord(MvHandleMapRecord(a, two));
  EXPECT_EQ(handles.GetRecord(a)->value, one);
  MvProductIdMap ids;
  // This map reports a missing id by a record with a null key, while the handle map answers with a
  // null pointer.
  EXPECT_TRUE(ids.GetRecord(one).key.IsNull());
  ids.AddRecord(MvProductIdMapRecord(one, a));
  EXPECT_EQ(ids.GetRecord(one).value.text, "1A");
}

}  // namespace
