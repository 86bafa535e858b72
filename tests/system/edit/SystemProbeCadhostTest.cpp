// The system probe's commands through cadhost: the fit check of the sample run, of the
// run with a moved end cap and of an empty drawing; and the joining of pairs of ends
// through the reduction check, written into the drawing.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "product/MvProduct.h"
#include "support/SystemCadhost.h"
#include "support/SystemWorkspace.h"

namespace {

using aerodux::test::RunSystemProbe;
using aerodux::test::SampleDrawing;
using aerodux::test::SampleInstallDir;
using aerodux::test::SavedProduct;

// The output from the line that the step before the probe's command ends with.
std::string After(const std::string& output, const std::string& line) {
  const std::size_t at = output.find(line);
  return at == std::string::npos ? std::string() : output.substr(at);
}

TEST(SystemProbeInCadhost, TheSampleRunFits) {
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(), {"SYSFIT"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  EXPECT_NE(run.process.output.find("\nfit\n"), std::string::npos) << run.process.output;
  EXPECT_EQ(run.process.output.find("Distance"), std::string::npos) << run.process.output;
  ASSERT_EQ(run.products.size(), 6u);
  EXPECT_EQ(run.products.back().className, "VCircEndCap");
  EXPECT_EQ(run.products.back().productCode, "AXEC 160");
}

// The cap, the last entity, moved off the straight's end: the pair's one finding names
// the straight and the cap by their handles; the connection stays in the drawing.
TEST(SystemProbeInCadhost, AMovedCapIsFiveApart) {
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(), {"MOVE", "L", "", "0,0,0", "5,0,0", "SYSFIT"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  EXPECT_NE(After(run.process.output, "1 moved\n").find("\n2 1A 1B Distance 5\nmisfit\n"), std::string::npos)
      << run.process.output;
  ASSERT_EQ(run.products.size(), 6u);
  const auto& straight = run.products[4];
  const auto& cap = run.products[5];
  EXPECT_EQ(straight.handle, "1A");
  EXPECT_EQ(cap.handle, "1B");
  ASSERT_EQ(cap.connections.size(), 1u);
  EXPECT_EQ(cap.connections[0].otherHandle, "1A");
  EXPECT_EQ(cap.connections[0].otherJoint, 1);
}

// The cap moved on along the run: the Ø160 straight before it is stretched to meet it
// again, and the run fits.
TEST(SystemProbeInCadhost, AStraightIsStretchedToTheMovedCap) {
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(),
                                  {"MOVE", "L", "", "0,0,0", "0,5,0", "SYSFIXSTRAIGHTS", "SYSFIT"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  EXPECT_NE(After(run.process.output, "1 moved\n").find("\nstretched 1A 1005\nfixed\n"), std::string::npos)
      << run.process.output;
  EXPECT_NE(After(run.process.output, "fixed\n").find("\nfit\n"), std::string::npos) << run.process.output;
  ASSERT_EQ(run.products.size(), 6u);
}

TEST(SystemProbeInCadhost, ANewDrawingFits) {
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(), {"NEW", "SYSFIT"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  EXPECT_NE(After(run.process.output, "New drawing\n").find("\nfit\n"), std::string::npos) << run.process.output;
  EXPECT_TRUE(run.products.empty());
}

// Pairs of straights of the sample catalogue, each pair on one axis with a gap between
// the first one's joint 1 and the second one's joint 0, in a drawing of their own.
struct EndPairs {
  std::vector<std::string> handles;  // two a pair, in pair order
};

EndPairs WritePairs(const std::filesystem::path& drawing,
                    const std::vector<std::pair<std::map<std::string, double>, std::map<std::string, double>>>& pairs,
                    const std::vector<std::string>& classes) {
  aerodux::test::SystemWorkspace workspace(SampleInstallDir());
  std::vector<MvProduct*> products;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const double across = 1000.0 * static_cast<double>(i);
    MvProduct* first = workspace.NewProduct(classes[i], pairs[i].first).release();
    MvProduct* second = workspace.NewProduct(classes[i], pairs[i].second).release();
    if (first == nullptr || second == nullptr) return {};
    aerodux::test::PutJoint(first, 1, AcGePoint3d(0, across, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    aerodux::test::PutJoint(second, 0, AcGePoint3d(500, across, 0), -AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis);
    products.insert(products.end(), {first, second});
  }
  return {aerodux::test::WriteProductDrawing(drawing, products)};
}

const SavedProduct* WithHandle(const std::vector<SavedProduct>& products, const std::string& handle) {
  for (const SavedProduct& product : products)
    if (product.handle == handle) return &product;
  return nullptr;
}

TEST(SystemProbeInCadhost, SysconnectJoinsPairsOfEndsThroughWhatTheyNeed) {
  aerodux::test::TempDir dir("system-connect");
  const std::filesystem::path drawing = dir / "ends.drw";
  const std::string reopened = (dir / "joined.drw").string();
  const EndPairs pairs = WritePairs(drawing,
                                    {{{{"diameter", 250}}, {{"diameter", 160}}},
                                     {{{"diameter", 200}}, {{"diameter", 200}}},
                                     {{{"a", 400}, {"b", 200}}, {{"a", 300}, {"b", 200}}},
                                     {{{"width", 400}, {"height", 200}}, {{"width", 300}, {"height", 150}}}},
                                    {"VCircStraight", "VCircStraight", "VRectStraight", "VFlatOvalStraight"});
  ASSERT_EQ(pairs.handles.size(), 8u);
  std::vector<std::string> script;
  for (std::size_t pair = 0; pair < 4; ++pair)
    script.insert(script.end(), {"SYSCONNECT", pairs.handles[2 * pair], "1", pairs.handles[2 * pair + 1], "0"});
  script.insert(script.end(), {"SYSCONNECT", pairs.handles[2], "1", pairs.handles[3], "0"});
  script.insert(script.end(), {"SYSCONNECT", "FFFF"});
  script.insert(script.end(), {"SAVE " + reopened, "OPEN " + reopened, "LIST"});
  const auto run = RunSystemProbe(SampleInstallDir(), drawing.string(), script);
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  const std::string& output = run.process.output;
  EXPECT_NE(output.find("\nconnected AXR 250-160\n"), std::string::npos) << output;
  EXPECT_NE(output.find("\nconnected AXCP 200\n"), std::string::npos) << output;
  EXPECT_NE(output.find("\nnot connected\n"), std::string::npos) << "an end already connected";
  EXPECT_NE(output.find("\nNo product FFFF\n"), std::string::npos) << output;
  EXPECT_NE(output.find("12 entities listed"), std::string::npos) << output;
  EXPECT_NE(output.find("Product code: AXR 250-160"), std::string::npos) << output;

  // Each pair joined through one product, connected on both sides by handle.
  ASSERT_EQ(run.products.size(), 12u) << output;
  const char* inserted[] = {"VCircReducer", "VCircSpigotConnector", "VRectReducer", "VFlatOvalReducer"};
  for (std::size_t pair = 0; pair < 4; ++pair) {
    SCOPED_TRACE(inserted[pair]);
    const SavedProduct* first = WithHandle(run.products, pairs.handles[2 * pair]);
    const SavedProduct* second = WithHandle(run.products, pairs.handles[2 * pair + 1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(first->connections.size(), 1u);
    ASSERT_EQ(second->connections.size(), 1u);
    const SavedProduct* between = WithHandle(run.products, first->connections[0].otherHandle);
    ASSERT_NE(between, nullptr);
    EXPECT_EQ(between->className, inserted[pair]);
    EXPECT_EQ(second->connections[0].otherHandle, between->handle);
    ASSERT_EQ(between->connections.size(), 2u);
    EXPECT_NE(WithHandle(run.products, between->connections[0].otherHandle), nullptr);
    EXPECT_NE(WithHandle(run.products, between->connections[1].otherHandle), nullptr);
  }
  // The flat-oval ends are wider than the flange limit: flanged female ends, and the
  // reducer between them asked with two male ends.
  const SavedProduct* oval = WithHandle(run.products, pairs.handles[6]);
  const SavedProduct* reducer = WithHandle(run.products, oval->connections[0].otherHandle);
  const std::string female = "VFlatOvalFlanged VFlatOvalFemale";
  const std::string male = "VFlatOvalFlanged VFlatOvalMale";
  EXPECT_EQ(oval->jointKinds, (std::vector<std::string>{female, female}));
  EXPECT_EQ(reducer->jointKinds, (std::vector<std::string>{male, male})) << "FoMaFoMa";
}

// The 2000 mm Ø200 straight cut at 800: one piece of 800 from its second joint back,
// joined through a spigot connector; a second cut of 800 would leave a start piece
// shorter than the straight's minimum length (400), so the last two pieces share the
// rest, 500 each. Cut again at 450: two pieces of 400 and a connector are longer than the
// straight's 500, so it stays whole and the command says why. All connected on both sides
// by handle after the drawing is saved and opened again; a length of 0 cuts nothing.
TEST(SystemProbeInCadhost, SyssplitCutsAStraightIntoPiecesJoinedByConnectors) {
  aerodux::test::TempDir dir("system-split");
  const std::string reopened = (dir / "split.drw").string();
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(),
                                  {"SYSSPLIT", "18", "0", "SYSSPLIT", "18", "800", "SYSSPLIT", "18", "450",
                                   "SAVE " + reopened, "OPEN " + reopened, "LIST"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  const std::string& output = run.process.output;
  EXPECT_NE(output.find("\nnothing split\n"), std::string::npos) << output;
  EXPECT_NE(output.find("\nlength 18 500\nadded AXCP 200 100\nadded AXCP 200 100\nadded SR200 800\nadded SR200 500\n"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("Straight SR200 of 500 left whole: no cut gives pieces from 400 to 450 long"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("10 entities listed"), std::string::npos) << output;

  // Bend, straight, connector, straight, connector, straight, reducer.
  ASSERT_EQ(run.products.size(), 10u) << output;
  const SavedProduct* bend = nullptr;
  for (const SavedProduct& product : run.products) {
    if (product.className == "VCircBend") bend = &product;
  }
  ASSERT_NE(bend, nullptr);
  const SavedProduct* at = WithHandle(run.products, "18");
  ASSERT_NE(at, nullptr);
  const char* run_[] = {"VCircStraight", "VCircSpigotConnector", "VCircStraight", "VCircSpigotConnector",
                        "VCircStraight", "VCircReducer"};
  std::string from = bend->handle;
  for (const char* className : run_) {
    ASSERT_NE(at, nullptr) << className;
    EXPECT_EQ(at->className, className);
    ASSERT_EQ(at->connections.size(), 2u) << at->handle;
    const bool backwards = at->connections[0].otherHandle == from;
    EXPECT_TRUE(backwards || at->connections[1].otherHandle == from) << at->handle;
    from = at->handle;
    at = WithHandle(run.products, at->connections[backwards ? 1 : 0].otherHandle);
  }
}

// Calculation numbers from the Ø200 straight's joint 0 along the run to the cap.
TEST(SystemProbeInCadhost, SysnumberNumbersTheRunFromItsStart) {
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(), {"SYSNUMBER", "16", "0"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  EXPECT_NE(run.process.output.find("\nnumber 16 1\nnumber 17 2\nnumber 18 3\nnumber 19 4\nnumber 1A 5\nnumber 1B 6\n"),
            std::string::npos)
      << run.process.output;
}

// A run whose products touch but hold no connections, as after an import: recovered with
// a distance of 1, each pair is connected, and the saved and opened drawing fits.
TEST(SystemProbeInCadhost, SysrecoverConnectsProductsThatTouch) {
  aerodux::test::TempDir dir("system-recover");
  const std::filesystem::path drawing = dir / "touching.drw";
  const std::string reopened = (dir / "recovered.drw").string();
  std::vector<std::string> handles;
  {
    aerodux::test::SystemWorkspace workspace(SampleInstallDir());
    MvProduct* first = workspace.NewProduct("VCircStraight", {{"diameter", 200}}).release();
    MvProduct* bend = workspace.NewProduct("VCircBend", {{"diameter1", 200}, {"angle", 90}}).release();
    MvProduct* second = workspace.NewProduct("VCircStraight", {{"diameter", 200}}).release();
    ASSERT_TRUE(first != nullptr && bend != nullptr && second != nullptr);
    ASSERT_TRUE(aerodux::test::Connect(first, 1, bend, 0));
    ASSERT_TRUE(aerodux::test::Connect(bend, 1, second, 0));
    for (MvProduct* product : {first, bend, second}) product->ClearConnections();
    handles = aerodux::test::WriteProductDrawing(drawing, {first, bend, second});
  }
  ASSERT_EQ(handles.size(), 3u);
  const auto run = RunSystemProbe(SampleInstallDir(), drawing.string(),
                                  {"SYSFIT", "SYSRECOVER", "1", "SAVE " + reopened, "OPEN " + reopened, "SYSFIT"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  const std::string& output = run.process.output;
  EXPECT_NE(output.find("\nconnected " + handles[0] + " 1 " + handles[1] + " 0\n"), std::string::npos) << output;
  EXPECT_NE(output.find("\nconnected " + handles[1] + " 1 " + handles[2] + " 0\n"), std::string::npos) << output;
  EXPECT_NE(After(output, "recovered\n").find("\nfit\n"), std::string::npos) << output;
  ASSERT_EQ(run.products.size(), 3u);
  EXPECT_EQ(run.products[0].connections.size(), 1u);
  EXPECT_EQ(run.products[1].connections.size(), 2u);
  EXPECT_EQ(run.products[2].connections.size(), 1u);
}

// The Ø200 straights and the bend resized to 250: the same handles under the new sizes,
// the reducer 200-160 erased and a reducer from 250 joining the second straight to the
// Ø160 one.
TEST(SystemProbeInCadhost, SysresizeResizesTheRunAndItsReduction) {
  aerodux::test::TempDir dir("system-resize");
  const std::string reopened = (dir / "resized.drw").string();
  const auto run = RunSystemProbe(SampleInstallDir(), SampleDrawing(),
                                  {"SYSRESIZE", "16 17 18", "250", "SAVE " + reopened, "OPEN " + reopened, "LIST"});
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  const std::string& output = run.process.output;
  EXPECT_NE(output.find("\nresized\n"), std::string::npos) << output;
  const SavedProduct* first = WithHandle(run.products, "16");
  const SavedProduct* bend = WithHandle(run.products, "17");
  const SavedProduct* second = WithHandle(run.products, "18");
  ASSERT_TRUE(first != nullptr && bend != nullptr && second != nullptr) << output;
  // LIST names each entity's product code after its handle.
  const std::string listed = After(output, "Opened " + reopened);
  for (const auto& [handle, code] : {std::pair("16", "SR250"), std::pair("17", "AXB90250"), std::pair("18", "SR250")}) {
    const std::size_t at = listed.find(std::string("Handle = ") + handle + "\n");
    ASSERT_NE(at, std::string::npos) << handle << "\n" << output;
    const std::size_t named = listed.find("Product code: ", at);
    ASSERT_NE(named, std::string::npos);
    EXPECT_EQ(listed.substr(named, listed.find('\n', named) - named), std::string("Product code: ") + code);
  }
  EXPECT_EQ(first->className, "VCircStraight");
  EXPECT_EQ(bend->className, "VCircBend");
  EXPECT_EQ(WithHandle(run.products, "19"), nullptr) << "the reducer 200-160 is erased";
  const SavedProduct* narrow = WithHandle(run.products, "1A");
  ASSERT_NE(narrow, nullptr);
  const SavedProduct* reducer = nullptr;
  for (const aerodux::test::SavedConnection& connection : second->connections) {
    const SavedProduct* other = WithHandle(run.products, connection.otherHandle);
    if (other != nullptr && other->className == "VCircReducer") reducer = other;
  }
  ASSERT_NE(reducer, nullptr) << output;
  EXPECT_EQ(reducer->productCode, "AXR 250-160");
  ASSERT_EQ(reducer->connections.size(), 2u);
  EXPECT_TRUE(reducer->connections[0].otherHandle == "1A" || reducer->connections[1].otherHandle == "1A");
}

}  // namespace
