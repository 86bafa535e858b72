// The tee joiner through cadhost: Ø200 branches of the sample catalogue joined into a
// Ø400 circular main and a 600 x 300 flat-oval main by the system probe's SYSTEE, and a
// branch along its main that is not joined; the drawing saved, opened again and checked
// by handle.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "product/MvProduct.h"
#include "support/SystemCadhost.h"
#include "support/SystemWorkspace.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::PutJoint;
using aerodux::test::RunSystemProbe;
using aerodux::test::SampleInstallDir;
using aerodux::test::SavedProduct;

const SavedProduct* WithHandle(const std::vector<SavedProduct>& products, const std::string& handle) {
  for (const SavedProduct& product : products)
    if (product.handle == handle) return &product;
  return nullptr;
}

// Mains of 3000 along +x from (0, y), each with a Ø200 branch of 1000 whose free end
// (joint 1) lies 500 off the main's axis at x 1500: square to the main, pointing at it,
// or (the last) parallel to it. The handles two a pair, the main first.
std::vector<std::string> WriteMains(const std::filesystem::path& drawing) {
  aerodux::test::SystemWorkspace workspace(SampleInstallDir());
  const struct {
    const char* className;
    std::map<std::string, double> measures;
    bool parallel;
  } mains[] = {{"VCircStraight", {{"diameter", 400}}, false},
               {"VFlatOvalStraight", {{"width", 600}, {"height", 300}}, false},
               {"VCircStraight", {{"diameter", 400}}, true}};
  std::vector<MvProduct*> products;
  double y = 0.0;
  for (const auto& m : mains) {
    MvProduct* main = workspace.NewProduct(m.className, m.measures).release();
    MvProduct* branch = workspace.NewProduct("VCircStraight", {{"diameter", 200}}).release();
    if (main == nullptr || branch == nullptr) return {};
    main->SetLength(3000);
    branch->SetLength(1000);
    PutJoint(main, 0, AcGePoint3d(0, y, 0), -AcGeVector3d::kXAxis, AcGeVector3d(0, 0, 1));
    PutJoint(branch, 1, AcGePoint3d(1500, y + 500, 0), m.parallel ? AcGeVector3d::kXAxis : -AcGeVector3d::kYAxis,
             AcGeVector3d(0, 0, 1));
    products.insert(products.end(), {main, branch});
    y += 10000.0;
  }
  return aerodux::test::WriteProductDrawing(drawing, products);
}

TEST(TeeInCadhost, SysteeTakesBranchesIntoCircularAndFlatOvalMains) {
  aerodux::test::TempDir dir("system-tee");
  const std::filesystem::path drawing = dir / "mains.drw";
  const std::string reopened = (dir / "teed.drw").string();
  const std::vector<std::string> handles = WriteMains(drawing);
  ASSERT_EQ(handles.size(), 6u);
  std::vector<std::string> script;
  const char* picks[] = {"1500,0,0", "1500,10000,0", "1500,20000,0"};
  for (std::size_t i = 0; i < 3; ++i)
    script.insert(script.end(), {"SYSTEE", handles[2 * i + 1], "1", handles[2 * i], picks[i]});
  script.insert(script.end(), {"SAVE " + reopened, "OPEN " + reopened, "SYSFIT"});
  const auto run = RunSystemProbe(SampleInstallDir(), drawing.string(), script);
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  const std::string& output = run.process.output;
  EXPECT_NE(output.find("\njoined AXTV 400-200"), std::string::npos) << output;
  EXPECT_NE(output.find("\nnot joined\n"), std::string::npos) << output;
  EXPECT_NE(output.find("Couldn't connect using a 90 degree bend"), std::string::npos) << output;
  EXPECT_NE(output.find("\nfit\n", output.find("Opened " + reopened)), std::string::npos) << output;

  // The circular main: split into two SR400 straights on the tee's run, the branch on
  // its joint 1.
  const SavedProduct* main = WithHandle(run.products, handles[0]);
  const SavedProduct* branch = WithHandle(run.products, handles[1]);
  ASSERT_NE(main, nullptr) << output;
  ASSERT_NE(branch, nullptr);
  ASSERT_EQ(branch->connections.size(), 1u) << output;
  const SavedProduct* tee = WithHandle(run.products, branch->connections[0].otherHandle);
  ASSERT_NE(tee, nullptr);
  EXPECT_EQ(tee->className, "VCircTee");
  EXPECT_EQ(tee->productCode, "AXTV 400-200");
  EXPECT_EQ(branch->connections[0].otherJoint, 1);
  ASSERT_EQ(tee->connections.size(), 3u);
  int straights = 0;
  for (const auto& connection : tee->connections) {
    const SavedProduct* other = WithHandle(run.products, connection.otherHandle);
    ASSERT_NE(other, nullptr);
    if (other->className == "VCircStraight" && other->productCode == "SR-400") ++straights;
  }
  EXPECT_EQ(straights, 2) << "the main and its new piece";
  // The line ends with the handle of the result, the new piece of the main.
  const std::size_t line = output.find("\njoined AXTV 400-200 SR400 ");
  ASSERT_NE(line, std::string::npos) << output;
  const std::size_t from = line + std::string("\njoined AXTV 400-200 SR400 ").size();
  const std::string result = output.substr(from, output.find('\n', from) - from);
  const SavedProduct* piece = WithHandle(run.products, result);
  ASSERT_NE(piece, nullptr) << result;
  EXPECT_EQ(piece->productCode, "SR-400");
  EXPECT_NE(piece->handle, main->handle);

  // The flat-oval main: a flat-oval tee with a circular branch.
  const SavedProduct* ovalBranch = WithHandle(run.products, handles[3]);
  ASSERT_NE(ovalBranch, nullptr);
  ASSERT_EQ(ovalBranch->connections.size(), 1u) << output;
  const SavedProduct* ovalTee = WithHandle(run.products, ovalBranch->connections[0].otherHandle);
  ASSERT_NE(ovalTee, nullptr);
  EXPECT_TRUE(ovalTee->className == "VFlatOvalCircTee" || ovalTee->className == "VFlatOvalFlatCircTee")
      << ovalTee->className;

  // The parallel branch stays as it was.
  const SavedProduct* loose = WithHandle(run.products, handles[5]);
  ASSERT_NE(loose, nullptr);
  EXPECT_TRUE(loose->connections.empty());
}

// On a rectangular main of 600 x 300 x 3000 of the test installation: a Ø200 branch
// (female end) and a flat-oval 400 x 200 branch square to its side get taps on new side
// openings, the main not split; a branch aimed past the main's end is not joined.
TEST(TeeInCadhost, SysteeTapsBranchesOntoARectangularMain) {
  aerodux::test::TempDir dir("system-side");
  const std::filesystem::path drawing = dir / "side.drw";
  const std::string reopened = (dir / "tapped.drw").string();
  std::vector<std::string> handles;
  {
    aerodux::test::SystemWorkspace workspace;
    MvProduct* main = workspace.NewProduct("VRectStraight", {{"a", 600}, {"b", 300}}).release();
    MvProduct* round = workspace.NewProduct("VCircStraight", {{"diameter", 200}}).release();
    MvProduct* oval = workspace.NewProduct("VFlatOvalStraight", {{"width", 400}, {"height", 200}}).release();
    MvProduct* past = workspace.NewProduct("VCircStraight", {{"diameter", 200}}).release();
    ASSERT_TRUE(main != nullptr && round != nullptr && oval != nullptr && past != nullptr);
    main->SetLength(3000);
    PutJoint(main, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
    const double xs[] = {800, 2200, 4000};
    MvProduct* branches[] = {round, oval, past};
    for (int i = 0; i < 3; ++i) {
      branches[i]->SetLength(1000);
      PutJoint(branches[i], 1, AcGePoint3d(xs[i], 500, 0), -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis);
    }
    handles = aerodux::test::WriteProductDrawing(drawing, {main, round, oval, past});
  }
  ASSERT_EQ(handles.size(), 4u);
  std::vector<std::string> script;
  for (int i = 1; i <= 3; ++i) script.insert(script.end(), {"SYSTEE", handles[i], "1", handles[0], "1500,0,0"});
  script.insert(script.end(), {"SAVE " + reopened, "OPEN " + reopened, "SYSFIT"});
  const auto run = RunSystemProbe(aerodux::test::SystemTestInstallDir(), drawing.string(), script);
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  const std::string& output = run.process.output;
  EXPECT_NE(output.find("\nnot joined\n"), std::string::npos) << output;
  EXPECT_NE(output.find("\nfit\n", output.find("Opened " + reopened)), std::string::npos) << output;
  ASSERT_EQ(run.products.size(), 6u) << output;
  const SavedProduct* main = WithHandle(run.products, handles[0]);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->connections.size(), 2u) << "both taps on side openings, the main whole";
  const char* taps[] = {"VRectCircTap", "VRectFlatOvalBellmouthTap"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(taps[i]);
    const SavedProduct* branch = WithHandle(run.products, handles[static_cast<std::size_t>(i + 1)]);
    ASSERT_NE(branch, nullptr);
    ASSERT_EQ(branch->connections.size(), 1u) << output;
    const SavedProduct* tap = WithHandle(run.products, branch->connections[0].otherHandle);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->className, taps[i]);
    ASSERT_EQ(tap->connections.size(), 2u);
    EXPECT_TRUE(tap->connections[0].otherHandle == main->handle || tap->connections[1].otherHandle == main->handle);
  }
  EXPECT_TRUE(WithHandle(run.products, handles[3])->connections.empty());
}

}  // namespace
