/*
 * Checks the queries that catalogue records answer in memory: polynomial curves, curve properties,
 * texts per country, catalogue items, technical parameters and a few free conversion functions.
 * Records are built by hand, queried, and the results compared with worked values. Many queries
 * hand results back through reference arguments, so the tests seed those with a marker such as -1
 * or "unchanged" to show whether a failed query writes to them. Collecting queries append to the
 * caller's vector, which is why several vectors start out non-empty.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dyngeom/CatalogItemList.h"
#include "dyngeom/CatalogueConversions.h"
#include "dyngeom/ProductInstance.h"
#include "dyngeom/TechnicalParameters.h"

namespace {

using namespace DynamicGeometry;

// Values holds the coefficients from the constant term upwards, so {2, 1} means 2 + x. Tests that
// need a range set it afterwards.
Polynom MakePolynom(const char* quantity, std::vector<double> values, const char* name = "") {
  Polynom polynom;
  polynom.Quantity = quantity;
  polynom.Name = name;
  polynom.Values = std::move(values);
  return polynom;
}

CurveProperty MakeProperty(const char* direction, const char* step, double minWorking, double maxWorking) {
  CurveProperty property;
  property.Direction = direction;
  property.StepName = step;
  property.MinimumAirWorkingFlow = minWorking;
  property.MaximumAirWorkingFlow = maxWorking;
  return property;
}

TEST(CatalogueQueries, PolynomialValues) {
  struct Case {
    std::vector<double> values;
    double x;
    double value;
  };
  // {1, 2, 3} at 2 gives 1 + 2*2 + 3*4 = 17. No coefficients give 0.
  for (const Case& c : {Case{{1, 2, 3}, 2, 17}, Case{{}, 2, 0}, Case{{4}, 100, 4}, Case{{0, 0, 1}, -3, 9}}) {
    EXPECT_EQ(MakePolynom("1", c.values).CalculateValue(c.x), c.value);
  }
}

TEST(CatalogueQueries, PointsInRangeWithinOnePercent) {
  Polynom polynom;
  polynom.YMin = 100;
  polynom.YMax = 200;
  struct Case {
    double y;
    bool inRange;
  };
  // The limits 100 and 200 are widened by one percent of their own value, to 99 and 202, and both
  // widened limits still count as inside.
  for (const Case& c : {Case{99, true}, Case{202, true}, Case{150, true}, Case{98.9, false}, Case{202.1, false}}) {
    SCOPED_TRACE(c.y);
    polynom.Values = {c.y};
    AcGePoint3d point(9, 9, 9);
    EXPECT_EQ(polynom.CalculatePoint(5, point), c.inRange);
    // The point is written for both outcomes, z included. The return value tells whether y lies in
    // range, not whether the point was set.
    EXPECT_EQ(point, AcGePoint3d(5, c.y, 0));
  }
}

TEST(CatalogueQueries, CurvePoints) {
  Polynom polynom = MakePolynom("1", {0, 1});  // y = x, out of the zero range
  polynom.XMin = 10;
  polynom.XMax = 20;
  std::vector<AcGePoint3d> points = {AcGePoint3d(-1, -1, 0)};
  // The count is of intervals, not points: two of them between 10 and 20 give x = 10, 15 and 20. A
  // y outside the range does not keep a point out.
  polynom.GetCurvePoints(points, 2);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[1], AcGePoint3d(10, 10, 0));
  EXPECT_EQ(points[2], AcGePoint3d(15, 15, 0));
  EXPECT_EQ(points[3], AcGePoint3d(20, 20, 0));
  polynom.GetCurvePoints(0, 1, points, 0);
  EXPECT_EQ(points.size(), 4u);
}

TEST(CatalogueQueries, PolynomialsOfAProperty) {
  CurveProperty property;
  // Two polynomials share quantity "3"; the first in order wins, so GetPower gives 2 + 1*4 = 6 and
  // not 99.
  property.Polynomials = {MakePolynom("1", {5}), MakePolynom("3", {2, 1}), MakePolynom("3", {99})};
  EXPECT_EQ(property.GetPolynom("3"), &property.Polynomials[1]);
  EXPECT_EQ(property.GetPolynom("2"), nullptr);
  double value = -1;
  EXPECT_FALSE(property.GetPolynomValue("2", 1, value));
  EXPECT_EQ(value, -1);
  EXPECT_TRUE(property.GetPower(4, value));
  EXPECT_EQ(value, 6);
}

TEST(CatalogueQueries, CollectPolynomsByDirectionWithTheirPropertysRange) {
  ProductInstance instance;
  // The Outlet property carries "Inlet" as its step name, so matching the wrong field would pull
  // in its polynomial {7}.
  instance.CurveProperties = {MakeProperty("Inlet", "s1", 10, 100), MakeProperty("Outlet", "Inlet", 1, 2),
                              MakeProperty("Inlet", "s2", 20, 200)};
  instance.CurveProperties[0].Polynomials = {MakePolynom("1", {1}), MakePolynom("3", {3})};
  instance.CurveProperties[1].Polynomials = {MakePolynom("1", {7})};
  instance.CurveProperties[2].Polynomials = {MakePolynom("1", {2}, "Pressure")};

  // The one element already here stays in front, so the two hits are at 1 and 2, in property
  // order, with the working range of the property they came from.
  std::vector<Polynom> found(1);
  instance.CollectPolynoms("Inlet", "1", found);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[1].Values, (std::vector<double>{1}));
  EXPECT_EQ(found[1].XMin, 10);
  EXPECT_EQ(found[1].XMax, 100);
  EXPECT_EQ(found[2].Values, (std::vector<double>{2}));
  EXPECT_EQ(found[2].XMin, 20);
  EXPECT_EQ(found[2].XMax, 200);
  // The source keeps its own range.
  EXPECT_EQ(instance.CurveProperties[0].Polynomials[0].XMax, 0);

  std::vector<Polynom> byName;
  instance.CollectPolynomsByName("Inlet", "Pressure", byName);
  instance.CollectPolynomsByName("Inlet", "3", byName);  // no name: the quantity
  ASSERT_EQ(byName.size(), 2u);
  EXPECT_EQ(byName[0].Values, (std::vector<double>{2}));
  EXPECT_EQ(byName[1].Values, (std::vector<double>{3}));

  std::vector<Polynom> none;
  instance.CollectPolynoms("inlet", "1", none);  // exact texts
  EXPECT_TRUE(none.empty());
}

TEST(CatalogueQueries, PolynomName) {
  ProductInstance instance;
  instance.CurveProperties = {MakeProperty("Inlet", "", 0, 0), MakeProperty("Outlet", "", 0, 0)};
  instance.CurveProperties[0].Polynomials = {MakePolynom("1", {}), MakePolynom("3", {}, "Power")};
  instance.CurveProperties[1].Polynomials = {MakePolynom("1", {}, "Pressure out")};
  struct Case {
    const char* direction;
    const char* quantity;
    std::string before;
    std::string after;
  };
  // A non-empty name passed in is kept. Otherwise the polynomial's name is taken, or its quantity
  // when the name is empty, and an unknown quantity such as "9" leaves the text empty.
  for (const Case& c : {Case{"Inlet", "1", "", "1"}, Case{"Inlet", "3", "", "Power"},
                        Case{"Outlet", "1", "", "Pressure out"}, Case{"Inlet", "9", "", ""},
                        Case{"Inlet", "3", "mine", "mine"}}) {
    std::string name = c.before;
    instance.GetPolynomName(c.direction, c.quantity, name);
    EXPECT_EQ(name, c.after) << c.direction << " " << c.quantity;
  }
}

TEST(CatalogueQueries, CurveDirectionsAppendedDistinctAndSorted) {
  ProductInstance instance;
  instance.CurveProperties = {MakeProperty("Outlet", "", 0, 0), MakeProperty("Inlet", "", 0, 0),
                              MakeProperty("Outlet", "", 0, 0)};
  std::vector<std::string> directions = {"Outlet"};
  // Sorting and removing duplicates covers the directions being added, not what the vector holds
  // already, so Outlet appears a second time.
  instance.SelectCurveDirections(directions);
  EXPECT_EQ(directions, (std::vector<std::string>{"Outlet", "Inlet", "Outlet"}));
  MvDiagramFan* diagram = nullptr;
  EXPECT_FALSE(instance.QueryDiagram(0, 0, diagram));
}

TEST(CatalogueQueries, TextsPerCountry) {
  ProductInstance instance;
  instance.Picture = "default.png";
  std::string text = "unchanged";
  // The picture is looked up by country, then under "COM", then in the single Picture field; the
  // steps below add these sources from last to first.
  instance.GetCurrentPicture("SE", text);
  EXPECT_EQ(text, "default.png");
  instance.Pictures["COM"] = "common.png";
  instance.GetCurrentPicture("SE", text);
  EXPECT_EQ(text, "common.png");
  instance.Pictures["SE"] = "se.png";
  instance.GetCurrentPicture("SE", text);
  EXPECT_EQ(text, "se.png");

  instance.Names["COM"] = "common name";
  text = "unchanged";
  // Names have no "COM" fallback, unlike pictures and descriptions: asking for SE leaves the text
  // alone although a common name exists.
  instance.GetCurrentName("SE", text);
  EXPECT_EQ(text, "unchanged");
  instance.GetCurrentName("COM", text);
  EXPECT_EQ(text, "common name");

  text = "unchanged";
  instance.GetCurrentDescription("SE", text);
  EXPECT_EQ(text, "unchanged");
  instance.Descriptions["COM"] = "common description";
  instance.GetCurrentDescription("SE", text);
  EXPECT_EQ(text, "common description");

  text = "unchanged";
  instance.GetCurrentWebLink("GB", text);
  EXPECT_EQ(text, "unchanged");
  instance.WebLinks["GB"] = "gb";
  instance.GetCurrentWebLink("GB", text);
  EXPECT_EQ(text, "gb");
}

TEST(CatalogueQueries, CatalogItemLookUps) {
  CatalogItemList list;
  struct Row {
    const char* company;
    const char* command;
    const char* encrypted;
  };
  // Acme has two rows, so the company lookup has to settle on the first. The path is built from
  // the command and so tells which row was found.
  for (const Row& row : {Row{"Acme", "AcmeFan", "1"}, Row{"Acme", "AcmeOther", "0"}, Row{"Beta", "BETA", "x"}}) {
    CatalogItem& item = list.Items.emplace_back();
    item.Company = row.company;
    item.Command = row.command;
    item.Encrypted = row.encrypted;
    item.Path = std::string(row.command) + ".path";
    item.UseBreakJig = "1";
  }
  std::string path;
  std::string shapes;
  bool encrypted = false;
  EXPECT_TRUE(list.FindCatalogItemByCompany("Acme", path, shapes, encrypted));
  EXPECT_EQ(path, "AcmeFan.path");
  EXPECT_TRUE(encrypted);
  // Company names are compared with case, while commands are found regardless of it: "acmeother"
  // below finds AcmeOther.
  EXPECT_FALSE(list.FindCatalogItemByCompany("acme", path, shapes, encrypted));

  std::string company, dialogType, dialogTitle, breakJig, centerInsert;
  EXPECT_TRUE(list.FindCatalogItemByCommand("acmeother", company, dialogType, dialogTitle, path, shapes, breakJig,
                                            centerInsert, encrypted));
  EXPECT_EQ(company, "Acme");
  EXPECT_EQ(path, "AcmeOther.path");
  EXPECT_EQ(breakJig, "1");
  EXPECT_FALSE(encrypted);
  EXPECT_TRUE(list.FindCatalogItemByCommand("beta", company, dialogType, dialogTitle, path, shapes, breakJig,
                                            centerInsert, encrypted));
  EXPECT_FALSE(encrypted);  // "x" has no leading integer
  EXPECT_FALSE(list.FindCatalogItemByCommand("gamma", company, dialogType, dialogTitle, path, shapes, breakJig,
                                             centerInsert, encrypted));

  std::vector<std::string> commands = {"first"};
  std::vector<std::string> companies;
  // Both lists are filled in item order and keep duplicates, so Acme appears twice.
  list.CollectCatalogCommands(commands);
  list.CollectCatalogCompanies(companies);
  EXPECT_EQ(commands, (std::vector<std::string>{"first", "AcmeFan", "AcmeOther", "BETA"}));
  EXPECT_EQ(companies, (std::vector<std::string>{"Acme", "Acme", "Beta"}));
}

TEST(CatalogueQueries, CatalogueFlags) {
  struct Case {
    const char* text;
    bool set;
  };
  // A flag is set when the text starts with an integer above zero, leading blanks allowed.
  // 99999999999 does not fit 32 bits and still counts as set.
  for (const Case& c : {Case{"", false}, Case{"0", false}, Case{"1", true}, Case{" 2 pieces", true}, Case{"-1", false},
                        Case{"yes", false}, Case{"99999999999", true}}) {
    CatalogItemList list;
    list.Items.emplace_back().Encrypted = c.text;
    std::string path;
    std::string shapes;
    // Starts as the opposite of the expected flag, so the check fails if the lookup does not write
    // it.
    bool encrypted = !c.set;
    EXPECT_TRUE(list.FindCatalogItemByCompany("", path, shapes, encrypted));
    EXPECT_EQ(encrypted, c.set) << '"' << c.text << '"';
  }
}

TEST(CatalogueQueries, TechnicalParameterValues) {
  TechnicalParameters parameters;
  for (const char* id : {"weight", "weight"}) {
    TechnicalParameter& parameter = parameters.Parameters.emplace_back();
    parameter.ID = id;
  }
  // Two values share the language "en"; the first, 12, wins over 13.
  parameters.Parameters[0].Values.resize(2);
  parameters.Parameters[0].Values[0].Lang = "en";
  parameters.Parameters[0].Values[0].Text = "12";
  parameters.Parameters[0].Values[0].Unit = "kg";
  parameters.Parameters[0].Values[1].Lang = "en";
  parameters.Parameters[0].Values[1].Text = "13";
  parameters.Parameters[1].Values.resize(1);
  parameters.Parameters[1].Values[0].Lang = "sv";
  parameters.Parameters[1].Values[0].Text = "12";
  std::string value;
  std::string unit;
  EXPECT_TRUE(parameters.FindValue("weight", "en", value, unit));
  EXPECT_EQ(value, "12");
  EXPECT_EQ(unit, "kg");
  EXPECT_FALSE(parameters.FindValue("weight", "sv", value, unit));  // the first of the id decides
  EXPECT_FALSE(parameters.FindValue("height", "en", value, unit));
}

TEST(CatalogueQueries, ControlSettings) {
  std::string text;
  for (const auto& [setting, name] : std::map<int, std::string>{
           {0, "Undefined"}, {1, "Electronic"}, {2, "Transformer"}, {3, "None"}}) {
    EXPECT_TRUE(ControlSettingToText(setting, text));
    EXPECT_EQ(text, name);
    int read = -1;
    EXPECT_TRUE(ControlSettingFromText(name.c_str(), read));
    EXPECT_EQ(read, setting);
  }
  text = "kept";
  EXPECT_FALSE(ControlSettingToText(4, text));
  EXPECT_FALSE(ControlSettingToText(-1, text));
  EXPECT_EQ(text, "kept");
  int setting = 0;
  EXPECT_FALSE(ControlSettingFromText("electronic", setting));
  // Unlike the conversion to text, a failed reading does write: it sets 5, which is none of the
  // four settings. Case matters, and a null text fails the same way.
  EXPECT_EQ(setting, 5);
  EXPECT_FALSE(ControlSettingFromText(nullptr, setting));
  EXPECT_EQ(setting, 5);

  // Inversion mirrors the settings 0 to 3 as 3 - setting, so applying it twice gives the start
  // value. The values tested outside that range give 8.
  for (const auto& [from, to] : std::map<int, int>{{0, 3}, {1, 2}, {2, 1}, {3, 0}, {7, 8}, {-1, 8}, {4, 8}}) {
    EXPECT_EQ(InvertControlSetting(from), to) << from;
  }
}

TEST(CatalogueQueries, LwValues) {
  const std::map<std::string, double> values = {{"Lw125", 61.5}, {"Lw63", 55}, {"Lw", 1}};
  // The key is "Lw" followed by the frequency. A missing band gives 0, and the bare "Lw" entry
  // does not stand in for it.
  EXPECT_EQ(GetLwValue(values, 125), 61.5);
  EXPECT_EQ(GetLwValue(values, 63), 55);
  EXPECT_EQ(GetLwValue(values, 250), 0);
}

TEST(CatalogueQueries, FormatSumTakesOnlyOneIntegerConversion) {
  struct Case {
    const char* format;
    int a;
    int b;
    const char* text;
  };
  // One %d or %i is accepted, with flags and width, and %% may stand beside it; the other formats
  // here give empty text. In a printf-style call, a second conversion would read an argument that
  // was not passed, and %s would take the int for a pointer. The last case shows the sum wrapping
  // round from 2147483647 + 1.
  for (const Case& c : {
           Case{"%d", 2, 3, "5"},
           Case{"%i pieces", 2, 3, "5 pieces"},
           Case{"No. %-4d|", 1, 1, "No. 2   |"},
           Case{"%+05d %%", 2, 3, "+0005 %"},
           Case{"%s", 2, 3, ""},
           Case{"%d %d", 2, 3, ""},
           Case{"%n", 2, 3, ""},
           Case{"%ld", 2, 3, ""},
           Case{"%.3d", 2, 3, ""},
           Case{"%*d", 2, 3, ""},
           Case{"no conversion", 2, 3, ""},
           Case{"%", 2, 3, ""},
           Case{"%d%", 2, 3, ""},
           Case{"%d", 2147483647, 1, "-2147483648"},
       }) {
    EXPECT_EQ(FormatSum(c.format, c.a, c.b), c.text) << c.format;
  }
  EXPECT_EQ(FormatSum(nullptr, 1, 2), "");
  // Output is cut at 127 characters. With 300 leading x the conversion lies beyond the cut, so its
  // digit is lost.
  EXPECT_EQ(FormatSum("%200d", 1, 2).size(), 127u);
  EXPECT_EQ(FormatSum(std::string(300, 'x').append("%d").c_str(), 1, 2), std::string(127, 'x'));
}

}  // namespace
