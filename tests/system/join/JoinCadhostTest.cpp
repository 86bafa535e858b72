// The edge joiner through cadhost: pairs of straights of the sample catalogue whose free
// ends point at one corner, or face each other on parallel axes, joined by the system
// probe's SYSJOIN and written into the drawing; the drawing saved, opened again and
// checked by handle.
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

// One pair of straights: the class, the measures, and the second axes of the two free
// ends.
struct Pair {
  std::string className;
  std::map<std::string, double> measures;
  bool vertical = false;  // second axes along z, else in plan
  bool parallel = false;  // facing each other 1000 apart, else at one corner
};

// Each pair on a line of its own, 5000 apart: the first straight's joint 1 at (0, y)
// facing +x; the second's joint 0 1000 above (in y) the corner at (1000, y) facing -y,
// or at (2000, y + 1000) facing -x. The handles two a pair.
std::vector<std::string> WritePairs(const std::filesystem::path& drawing, const std::vector<Pair>& pairs) {
  aerodux::test::SystemWorkspace workspace(SampleInstallDir());
  std::vector<MvProduct*> products;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const Pair& pair = pairs[i];
    const double y = 5000.0 * static_cast<double>(i);
    MvProduct* first = workspace.NewProduct(pair.className, pair.measures).release();
    MvProduct* second = workspace.NewProduct(pair.className, pair.measures).release();
    if (first == nullptr || second == nullptr) return {};
    first->SetLength(1000);
    second->SetLength(1000);
    const AcGeVector3d z(0, 0, 1);
    PutJoint(first, 1, AcGePoint3d(0, y, 0), AcGeVector3d::kXAxis, pair.vertical ? z : AcGeVector3d::kYAxis);
    if (pair.parallel) {
      PutJoint(second, 0, AcGePoint3d(2000, y + 1000, 0), -AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis);
    } else {
      PutJoint(second, 0, AcGePoint3d(1000, y + 1000, 0), -AcGeVector3d::kYAxis, pair.vertical ? z : AcGeVector3d::kXAxis);
    }
    products.insert(products.end(), {first, second});
  }
  return aerodux::test::WriteProductDrawing(drawing, products);
}

const SavedProduct* WithHandle(const std::vector<SavedProduct>& products, const std::string& handle) {
  for (const SavedProduct& product : products)
    if (product.handle == handle) return &product;
  return nullptr;
}

// The products joined to the straight's joint in the saved drawing, by handle.
std::vector<const SavedProduct*> Neighbours(const std::vector<SavedProduct>& products, const SavedProduct& product) {
  std::vector<const SavedProduct*> neighbours;
  for (const auto& connection : product.connections)
    neighbours.push_back(WithHandle(products, connection.otherHandle));
  return neighbours;
}

TEST(JoinInCadhost, SysjoinPutsTheBendsOfEachShapeBetweenTwoStraights) {
  aerodux::test::TempDir dir("system-join");
  const std::filesystem::path drawing = dir / "ends.drw";
  const std::string reopened = (dir / "joined.drw").string();
  const std::vector<Pair> pairs = {
      {"VCircStraight", {{"diameter", 200}}, false, false},
      {"VRectStraight", {{"a", 400}, {"b", 200}}, false, false},
      {"VFlatOvalStraight", {{"width", 400}, {"height", 200}}, true, false},
      {"VFlatOvalStraight", {{"width", 400}, {"height", 200}}, false, false},
      {"VCircStraight", {{"diameter", 200}}, false, true},
  };
  const std::vector<std::string> handles = WritePairs(drawing, pairs);
  ASSERT_EQ(handles.size(), 2 * pairs.size());
  std::vector<std::string> script;
  for (std::size_t pair = 0; pair < pairs.size(); ++pair)
    script.insert(script.end(), {"SYSJOIN", handles[2 * pair], "1", handles[2 * pair + 1], "0"});
  // The first pair's ends are joined now.
  script.insert(script.end(), {"SYSJOIN", handles[0], "1", handles[1], "0", "SYSFIT"});
  script.insert(script.end(), {"SAVE " + reopened, "OPEN " + reopened, "SYSFIT"});
  const auto run = RunSystemProbe(SampleInstallDir(), drawing.string(), script);
  ASSERT_EQ(run.process.exitCode, 0) << run.process.output;
  const std::string& output = run.process.output;
  EXPECT_NE(output.find("\njoined AXB90200\n"), std::string::npos) << output;
  EXPECT_NE(output.find("\nnot joined\n"), std::string::npos) << output;
  const std::size_t notJoined = output.find("\nnot joined\n");
  EXPECT_NE(output.find("\nfit\n", notJoined), std::string::npos) << output;
  EXPECT_EQ(output.find("misfit"), std::string::npos) << output;
  // The sharp bend of "SE" keeps the radius of 100 in its code.
  EXPECT_NE(output.find("\njoined  400 200 400 90 100 "), std::string::npos) << output;

  const char* bends[] = {"VCircBend", "VRectSharpBend", "VFlatOvalEasyBend", "VFlatOvalBend"};
  for (std::size_t pair = 0; pair < 4; ++pair) {
    SCOPED_TRACE(bends[pair]);
    const SavedProduct* first = WithHandle(run.products, handles[2 * pair]);
    const SavedProduct* second = WithHandle(run.products, handles[2 * pair + 1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(first->connections.size(), 1u) << output;
    ASSERT_EQ(second->connections.size(), 1u);
    const SavedProduct* bend = Neighbours(run.products, *first)[0];
    ASSERT_NE(bend, nullptr);
    EXPECT_EQ(bend->className, bends[pair]);
    EXPECT_EQ(second->connections[0].otherHandle, bend->handle);
    ASSERT_EQ(bend->connections.size(), 2u);
  }
  // The parallel pair: bend, straight, bend.
  const SavedProduct* first = WithHandle(run.products, handles[8]);
  const SavedProduct* second = WithHandle(run.products, handles[9]);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(first->connections.size(), 1u) << output;
  const SavedProduct* bendA = Neighbours(run.products, *first)[0];
  ASSERT_NE(bendA, nullptr);
  EXPECT_EQ(bendA->className, "VCircBend");
  ASSERT_EQ(bendA->connections.size(), 2u);
  const SavedProduct* middle = WithHandle(run.products, bendA->connections[1].otherHandle);
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->className, "VCircStraight");
  ASSERT_EQ(second->connections.size(), 1u);
  const SavedProduct* bendB = WithHandle(run.products, second->connections[0].otherHandle);
  ASSERT_NE(bendB, nullptr);
  EXPECT_EQ(bendB->className, "VCircBend");
  EXPECT_EQ(run.products.size(), 2 * pairs.size() + 4 + 3) << output;
}

}  // namespace
