// The constant flange tables of VRectFlanged, typed once as data.
//
// Names chosen here for the types the tables leave unnamed (they become file and text
// data, so they must not change): type 1, the standard flange of "DK", "MA", "SE", "NO"
// and "HU", is "STD25"; its loose variant (type 2) "STD25-LOOSE" and its EB variant
// (type 3) "STD25-EB". Types 78 to 80, a 20/30/40 mm family, are "KF20", "KF30" and
// "KF40"; the older family they replace, types 55 to 57, is "KF20-OLD", "KF30-OLD" and
// "KF40-OLD", with the loose variants 58 to 60 named "KF20-OLD-LOOSE" and so on.
#include "product/VRectFlanged.h"

#include <initializer_list>

namespace {

using TypeList = std::vector<RectFlangedType>;

// A list of allowed types as the class table holds it: the types, then the closing 0.
TypeList Allowed(std::initializer_list<RectFlangedType> types) {
  // The closing 0 is added here, so callers leave it out: Allowed({11, 12}) gives 11, 12, 0. An
  // empty argument gives a list of just 0, which differs from the -1, 0 of None.
  TypeList list(types);
  list.push_back(0);
  return list;
}

// A joint on which no named type is allowed.
TypeList None() { return {-1, 0}; }

// Drops the closing 0 of head before adding tail, as a reader that stops at the first 0 would
// otherwise miss the tail. head must hold at least its closing 0, since end() - 1 is undefined on
// an empty vector. Joined(G(), {41}) gives 11, 12, 13, 17, 37, 39, 41, 0.
TypeList Joined(const TypeList& head, std::initializer_list<RectFlangedType> tail) {
  TypeList list(head.begin(), head.end() - 1);
  list.insert(list.end(), tail);
  list.push_back(0);
  return list;
}

// Built on the first call and then shared by reference, so the list is ready whenever another
// table's initialiser asks for it. H, D and K work the same way.
const TypeList& G() {
  static const TypeList list = Allowed({11, 12, 13, 17, 37, 39});
  return list;
}
// The partners of 11, 12 and 13 in the "DE", "RO" and "BG" rows of ValidConnections.
const TypeList& H() {
  static const TypeList list = Allowed({31, 33, 35});
  return list;
}
const TypeList& D() {
  static const TypeList list = Allowed({11, 12, 13});
  return list;
}
const TypeList& K() {
  // The same 24 types stand in DanishOffer and DanishInOutLengths, so a type added or removed here
  // has to be changed in those two as well.
  static const TypeList list = Allowed({1, 4, 5, 53, 54, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74,
                                        75, 76, 78, 79, 80});
  return list;
}

std::vector<_InOutLength> NoInOutLengths() { return {{0, 0.0}}; }

// The in/out lengths of "DK" and "MA"; the reducer and the circular transition take a
// shorter standard flange.
std::vector<_InOutLength> DanishInOutLengths(double standardLength) {
  // standardLength reaches type 1 alone; the other lengths are the same for each class.
  std::vector<_InOutLength> list = {{1, standardLength}, {4, 25.0}, {5, 25.0}, {53, 25.0}, {54, 25.0}, {70, 25.0}};
  // Type 70 already has its 25.0 above, so the two loops go round it: 61 to 69, then 71 to 76.
  for (RectFlangedType type = 61; type <= 69; ++type) list.push_back({type, 0.0});
  for (RectFlangedType type = 71; type <= 76; ++type) list.push_back({type, 0.0});
  list.push_back({78, 20.0});
  list.push_back({79, 30.0});
  list.push_back({80, 40.0});
  list.push_back({0, 0.0});
  return list;
}

// The lists go in joint order, 0 to 3. The in/out lengths start with the closing row only;
// DanishEntries puts its own in their place afterwards.
_ClassFlanges Entry(const char* className, const TypeList& j0, const TypeList& j1, const TypeList& j2,
                    const TypeList& j3) {
  return {className, {j0, j1, j2, j3}, NoInOutLengths()};
}

_ClassFlanges EveryJoint(const TypeList& list) { return Entry("", list, list, list, list); }

// The block shared by "DE", "RO" and "BG".
std::vector<_ClassFlanges> GermanEntries() {
  // Among the classes named below, type 41 is allowed only on the straight duct and the end cap.
  const TypeList g41 = Joined(G(), {41});
  // The joint that takes H varies: joint 1 for the dovetails and the cross tee, joint 0 for the
  // two radius tees. The last entry joins G, H, 29 and 41, the same types in the same order as
  // GermanOffer.
  return {
      Entry("VRectStraight", g41, g41, None(), None()),
      Entry("VRectEndCap", Allowed({11, 12, 13, 41}), Allowed({11, 12, 13, 41}), None(), None()),
      Entry("VRectBranch", Allowed({29}), G(), None(), None()),
      Entry("VRectBend", G(), G(), None(), None()),
      Entry("VRectSharpBend", G(), G(), None(), None()),
      Entry("VRectReducer", G(), G(), None(), None()),
      Entry("VRectCircTrans", G(), None(), None(), None()),
      Entry("VRectSBend", G(), G(), None(), None()),
      Entry("VRectTee", G(), G(), G(), None()),
      Entry("VRectYBranch", G(), G(), G(), None()),
      Entry("VRectDovetail", G(), H(), G(), None()),
      Entry("VRectSharpDovetail", G(), H(), G(), None()),
      Entry("VRectXTee", G(), H(), G(), G()),
      Entry("VRectDovetailX", G(), H(), G(), G()),
      Entry("VRectRadiusTee", H(), G(), G(), Allowed({})),
      Entry("VRectSharpRadiusTee", H(), G(), G(), None()),
      Entry("VCircRectTap", None(), G(), None(), None()),
      Entry("VRectDamper", D(), D(), None(), None()),
      Entry("VRectLouvreDamper", D(), D(), None(), None()),
      Entry("VRectSilencer", D(), D(), None(), None()),
      Entry("VRectBendSilencer", D(), D(), None(), None()),
      EveryJoint(Allowed({29, 11, 31, 12, 33, 13, 35, 17, 37, 39, 41})),
  };
}

// The reducer and the circular transition pass 15.0 for type 1, while the last entry keeps 25.0,
// the length FlangeInfo gives "STD25". The transition has a list of types on joint 0 only.
std::vector<_ClassFlanges> DanishEntries() {
  _ClassFlanges reducer = Entry("VRectReducer", K(), K(), None(), None());
  _ClassFlanges circTrans = Entry("VRectCircTrans", K(), None(), None(), None());
  _ClassFlanges fallback = EveryJoint(K());
  reducer.inOutLengths = DanishInOutLengths(15.0);
  circTrans.inOutLengths = DanishInOutLengths(15.0);
  fallback.inOutLengths = DanishInOutLengths(25.0);
  return {reducer, circTrans, fallback};
}

// The types of K in the same order, then the closing 0. Both "DK" and "MA" are filled from this
// list, so an edit changes both countries.
const std::vector<_CountryFlange>& DanishOffer() {
  static const std::vector<_CountryFlange> list = {
      {1, true},   {4, false},  {5, false},  {53, true},  {54, false}, {61, false}, {62, false},
      {63, false}, {64, false}, {65, false}, {66, false}, {67, false}, {68, false}, {69, false},
      {70, false}, {71, false}, {72, false}, {73, false}, {74, false}, {75, false}, {76, false},
      {78, true},  {79, true},  {80, true},  {0, true}};
  return list;
}

// Fills "DE", "RO" and "BG" alike. Besides the closing row, only the types of D carry true.
const std::vector<_CountryFlange>& GermanOffer() {
  static const std::vector<_CountryFlange> list = {{29, false}, {11, true}, {31, false}, {12, true},
                                                   {33, false}, {13, true}, {35, false}, {17, false},
                                                   {37, false}, {39, false}, {41, false}, {0, true}};
  return list;
}

}  // namespace

// The position of a row is not its type: the second row holds type 6, so a type must be searched
// for and not used as an index. The 81 rows are types 1 to 51 and 53 to 80 plus two of type 0,
// where a search from the front meets "OTHER" first. A new row needs a larger array size here and
// in the class; a size that is too large leaves zeroed rows at the end without a compile error.
const std::array<_FlangeInfo, 81> VRectFlanged::FlangeInfo = {{
    {"STD25", 1, 25.0, 12.5},
    {"METU20", 6, 25.0, 12.5},
    {"METU30", 7, 35.0, 12.5},
    {"STD25-LOOSE", 2, 25.0, 12.5},
    {"STD25-EB", 3, 25.0, 12.5},
    {"HF22", 4, 0.0, 12.5},
    {"BF", 5, 0.0, 12.5},
    {"MEZ20", 8, 20.0, 12.5},
    {"MEZ30", 9, 30.0, 12.5},
    {"MEZ40", 10, 40.0, 12.5},
    {"F20", 11, 20.0, 8.0},
    {"F20-LOOSE", 14, 20.0, 12.5},
    {"F30", 12, 30.0, 8.0},
    {"F30-LOOSE", 15, 30.0, 12.5},
    {"F40", 13, 40.0, 8.0},
    {"F40-LOOSE", 16, 40.0, 12.5},
    {"W30", 17, 30.0, 3.0},
    {"A20", 18, 20.0, 12.5},
    {"A20-LOOSE", 19, 20.0, 12.5},
    {"A30", 20, 30.0, 12.5},
    {"A30-LOOSE", 21, 30.0, 12.5},
    {"DW20", 22, 27.0, 12.5},
    {"DW30", 23, 27.0, 12.5},
    {"DW40", 24, 30.0, 12.5},
    {"P20", 25, 20.0, 12.5},
    {"P30", 26, 30.0, 12.5},
    {"P40", 27, 40.0, 12.5},
    {"AK20", 29, 20.0, 12.5},
    {"F20P", 30, 20.0, 8.0},
    {"HO20", 31, 20.0, 8.0},
    {"F30P", 32, 30.0, 8.0},
    {"HO30", 33, 30.0, 8.0},
    {"F40P", 34, 40.0, 8.0},
    {"HO40", 35, 40.0, 8.0},
    {"W30P", 36, 30.0, 3.0},
    {"W40", 37, 40.0, 4.0},
    {"W40P", 38, 40.0, 4.0},
    {"W50", 39, 50.0, 5.0},
    {"W50P", 40, 50.0, 5.0},
    {"DRIVE SLIP", 28, 20.0, 12.5},
    {"BO", 41, 0.0, 0.0},
    {"L20", 42, 20.0, 12.5},
    {"L30", 43, 30.0, 12.5},
    {"M20", 44, 20.0, 12.5},
    {"M30", 45, 30.0, 12.5},
    {"M40", 46, 40.0, 12.5},
    {"BV", 47, 0.0, 12.5},
    {"BV25", 48, 25.0, 12.5},
    {"INW", 49, 0.0, 12.5},
    {"INW25", 50, 25.0, 12.5},
    {"Pitts", 51, 0.0, 12.5},
    {"EB", 53, 0.0, 0.0},
    {"GLAT", 54, 0.0, 0.0},
    {"KF20-OLD", 55, 20.0, 12.5},
    {"KF30-OLD", 56, 30.0, 12.5},
    {"KF40-OLD", 57, 40.0, 12.5},
    {"KF20-OLD-LOOSE", 58, 20.0, 12.5},
    {"KF30-OLD-LOOSE", 59, 30.0, 12.5},
    {"KF40-OLD-LOOSE", 60, 40.0, 12.5},
    {"HF10", 61, 10.0, 12.5},
    {"HF15", 62, 15.0, 12.5},
    {"HF20", 63, 20.0, 12.5},
    {"HF25", 64, 25.0, 12.5},
    {"HF30", 65, 30.0, 12.5},
    {"HF35", 66, 35.0, 12.5},
    {"HF40", 67, 40.0, 12.5},
    {"HF45", 68, 45.0, 12.5},
    {"HF50", 69, 50.0, 12.5},
    {"NET", 70, 0.0, 0.0},
    {"STIVKANT", 71, 0.0, 0.0},
    {"HF10 INDV.", 72, 0.0, 0.0},
    {"HF15 INDV.", 73, 0.0, 0.0},
    {"HF20 INDV.", 74, 0.0, 0.0},
    {"HF25 INDV.", 75, 0.0, 0.0},
    {"FLANGE", 76, 10.0, 12.5},
    {"EB-LOOSE", 77, 0.0, 0.0},
    {"KF20", 78, 20.0, 12.5},
    {"KF30", 79, 30.0, 12.5},
    {"KF40", 80, 40.0, 12.5},
    {"OTHER", 0, 0.0, 0.0},
    {"", 0, 0.0, 0.0},
}};

// The last flag is true for exactly the eight countries that have a block in
// FlangeForClassCountryAndJointInfo, so adding or removing a block there calls for a look at the
// flag here. Each list of types ends with a row of type 0.
const std::vector<_CountryInfo>& VRectFlanged::CountryInfo() {
  static const std::vector<_CountryInfo> table = {
      {"DK", DanishOffer(), true},
      {"MA", DanishOffer(), true},
      {"DE", GermanOffer(), true},
      {"BE",
       {{42, false}, {43, false}, {44, true}, {45, true}, {46, true}, {47, false}, {48, false}, {49, false},
        {50, false}, {51, false}, {0, true}},
       true},
      {"SE", {{1, true}, {0, true}}, true},
      {"IT", {{0, true}}, false},
      {"NO", {{1, false}, {0, true}}, false},
      {"HU", {{1, false}, {8, false}, {9, false}, {10, false}, {0, true}}, false},
      {"UK", {{22, false}, {23, false}, {24, false}, {0, true}}, false},
      {"POL", {{25, false}, {26, false}, {27, false}, {0, true}}, false},
      {"PT", {{28, false}, {8, true}, {9, true}, {10, true}, {0, true}}, true},
      {"RO", GermanOffer(), true},
      {"BG", GermanOffer(), true},
      {"CZ", {{78, true}, {79, true}, {80, true}, {0, true}}, false},
      {"", {{0, true}}, false},
  };
  return table;
}

const std::vector<_FlangeForClassCountryAndJointInfo>& VRectFlanged::FlangeForClassCountryAndJointInfo() {
  // Only the countries with filled blocks are listed: a block without entries and a
  // missing block answer alike (no class entry, so no type is allowed).
  static const std::vector<_FlangeForClassCountryAndJointInfo> table = {
      {"DE", GermanEntries()},
      {"BE", {EveryJoint(Allowed({42, 43, 44, 45, 46, 47, 48, 49, 50, 51}))}},
      {"SE", {EveryJoint(Allowed({1, 52}))}},
      {"PT", {EveryJoint(Allowed({28, 8, 9, 10}))}},
      {"DK", DanishEntries()},
      {"MA", DanishEntries()},
      {"RO", GermanEntries()},
      {"BG", GermanEntries()},
  };
  return table;
}

// Each pair joins two different types of equal length in FlangeInfo: 11 and 31 are both 20.0, 12
// and 33 both 30.0, 13 and 35 both 40.0. A new pair should keep to that.
const std::vector<_ValidConnections>& VRectFlanged::ValidConnections() {
  static const std::vector<_ValidConnections> table = {
      {"DE", {{11, 31}, {12, 33}, {13, 35}}},
      {"DK", {{55, 58}, {56, 59}, {57, 60}}},
      {"RO", {{11, 31}, {12, 33}, {13, 35}}},
      {"BG", {{11, 31}, {12, 33}, {13, 35}}},
      {"BE", {{42, 44}, {43, 45}}},
  };
  return table;
}

// Here 0 is the first member and closes nothing, so the list must be read to its size; a loop that
// stops at 0 would find no types. Of 61 to 76 it leaves out 70, 71 and 76.
const std::vector<RectFlangedType>& VRectFlanged::OpeningFlangeTypes() {
  static const std::vector<RectFlangedType> list = {0, 4, 29, 48, 61, 62, 63, 64, 65, 66, 67, 68, 69, 72, 73, 74, 75};
  return list;
}
