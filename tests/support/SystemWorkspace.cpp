/*
 * Sets up the process-wide workspace, settings, tolerances and pipe-series store for a test, and
 * puts products into place in it. The SystemWorkspace constructor saves the values it is about to
 * replace and the destructor assigns them back, so whatever runs between them shares one global
 * state. Products made by NewProduct are placed by PutJoint, or by Connect, which also joins them;
 * LayRun chains the two into a straight run. Meets, JoinedThrough and DescribeTable only inspect
 * the result.
 */
#include "support/SystemWorkspace.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "selector/MvProductBuilder.h"
#include "selector/MvSelector.h"
#include "dataproduct/MvTubeSettings.h"
#include "module/MvAcApplication.h"
#include "selector/MvWorkspace.h"
#include "joint/MvJoint.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "product/MvProductTable.h"
#include "settings/MvContextSystem.h"
#include "settings/MvPipeSerieLookup.h"
#include "settings/MvPipeSeries.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace aerodux::test {

namespace {

// The systems find their series by name in the pipe-series store, which is the user's
// file; the installation ships the global file only, so the store gets the global file's
// series, each under the name its items give.
MvPipeSeries StoreOfGlobalFile(const std::string& path) {
  MvPipeSeries store;
  store.Name = "Settings";
  for (const MvPipeItem& item : GlobalPipeSerie(path)->Data) {
    // Items of one series need not stand together: names A, B, A give two series, the first with
    // two items. A series takes its discipline from the first item that names it.
    auto serie = std::find_if(store.Data.begin(), store.Data.end(),
                              [&](const MvPipeSerie& named) { return named.Name == item.SeriesName; });
    if (serie == store.Data.end()) {
      // emplace answers the new element's iterator, so the item below goes into the new series and
      // not through the end iterator.
      serie = store.Data.emplace(store.Data.end());
      serie->Name = item.SeriesName;
      serie->Discipline = item.Discipline;
    }
    serie->Data.push_back(item);
  }
  return store;
}

std::string Number(double value) { return FormatNumber(value, 3); }

std::string Point(const AcGePoint3d& p) { return "(" + Number(p.x) + "," + Number(p.y) + "," + Number(p.z) + ")"; }

std::string Vector(const AcGeVector3d& v) { return "(" + Number(v.x) + "," + Number(v.y) + "," + Number(v.z) + ")"; }

}  // namespace

std::string SystemTestInstallDir() { return AERODUX_SYSTEM_INSTALL_DIR; }

MvContextSystem ProjectSystem(const char* name, const char* discipline, const char* type, const char* pipeSeries) {
  MvContextSystem system;
  system.systemName = name;
  system.discipline = discipline;
  system.systemType = type;
  system.pipeSerie = pipeSeries;
  return system;
}

// What the constructor replaces and the destructor restores. The settings and the store are full
// copies, while selectorSettings is just the address the selector had. The catalogue is not kept
// here, which is why it ends up empty.
struct SystemWorkspace::Saved {
  MvProjectSettings settings;
  MvProjectSettings* selectorSettings = nullptr;
  MvPipeSeries store;
  double distanceTolerance = 0.0;
  double angleTolerance = 0.0;
  std::vector<double> circAngles;
};

SystemWorkspace::SystemWorkspace(const std::string& installDir) : saved(std::make_unique<Saved>()) {
  MvBuildAllClasses();
  // All the saving is done before the first global is changed below; a new global set by this
  // constructor needs its old value taken here and put back in the destructor.
  saved->settings = MvAcMain::ProjSettings();
  saved->selectorSettings = Selector()->GetProjectSettingsForSelection();
  saved->store = MvTubeSettings::Instance().pipeSeries;
  saved->distanceTolerance = MvGe::distanceTolerance;
  saved->angleTolerance = MvGe::angleTolerance;
  saved->circAngles = MvGe::circAngles;

  // The start-up's tolerances and project values.
  MvGe::distanceTolerance = 1.0;
  MvGe::angleTolerance = 3.0;
  MvGe::circAngles = {0.0, 15.0, 30.0, 45.0, 60.0, 90.0};
  MvProjectSettings& settings = Settings();
  // Assigns into the workspace's own object, so its address stays the same and can be handed to
  // the selector further down. The fresh object drops values left by earlier code before the start
  // values and the two extra systems go in.
  settings = MvProjectSettings();
  settings.SetStartValues();
  settings.AddSystem(ProjectSystem(kPipingSystem, "Heating", "Supply", kPipingSeries));
  settings.AddSystem(ProjectSystem(kSewerSystem, "Drainage", "Outlet", kSewerSeries));
  settings.pipeSeriesPath = installDir + "/Db/PipeSeries.xml";
  // Needs pipeSeriesPath, set on the line above, and replaces the whole store rather than adding
  // to it.
  MvTubeSettings::Instance().pipeSeries = StoreOfGlobalFile(settings.pipeSeriesPath);

  MvProductBuilder* catalogue = Catalogue();
  catalogue->Clear();
  Selector()->Clear();
  const std::string path = installDir + "/Db/SE/products.qpd";
  MvAcLoadProductCatalogue(path);
  // A good read status is not enough: a catalogue without groups would let the tests start with
  // nothing to select from, so it stops the set-up as well.
  if (catalogue->GetReadStatus() != MvDef::eOk || catalogue->groupInfos.empty())
    throw std::runtime_error("no catalogue in " + path);
  Selector()->SetProjectSettingsForSelection(&settings);
  Selector()->SetCurrent("");
  Selector()->SetSystem("");
  Selector()->SetSystemType("");
}

SystemWorkspace::~SystemWorkspace() {
  Selector()->Clear();
  // The selector gets its former settings address back before the settings' values are restored;
  // those are copied into the existing object, so addresses of it held elsewhere stay good.
  Selector()->SetProjectSettingsForSelection(saved->selectorSettings);
  Selector()->SetCurrent("");
  Selector()->SetSystem("");
  Selector()->SetSystemType("");
  Catalogue()->Clear();
  MvTubeSettings::Instance().pipeSeries = saved->store;
  Settings() = saved->settings;
  MvGe::distanceTolerance = saved->distanceTolerance;
  MvGe::angleTolerance = saved->angleTolerance;
  MvGe::circAngles = saved->circAngles;
}

MvSelector* SystemWorkspace::Selector() const { return MvAcMain::Workspace().GetSelector(); }

MvProductBuilder* SystemWorkspace::Catalogue() const { return MvAcMain::Workspace().GetCatalogue(); }

MvProjectSettings& SystemWorkspace::Settings() const { return *MvAcMain::Workspace().GetSettings(); }

std::unique_ptr<MvProduct> SystemWorkspace::NewProduct(const std::string& className,
                                                       std::map<std::string, double> measures,
                                                       const std::string& range, const std::string& jointGroup,
                                                       const std::string& productCode,
                                                       const std::string& model) const {
  MvObjectClass* productClass = MvObjectClass::Get(className.c_str());
  // An unknown class name ends here, before the selector is asked.
  if (productClass == nullptr) return nullptr;
  return std::unique_ptr<MvProduct>(
      Selector()->NewProduct(productClass, measures, range, jointGroup, productCode, model, true));
}

bool PutJoint(MvProduct* product, int joint, const AcGePoint3d& origin, const AcGeVector3d& direction) {
  return PutJoint(product, joint, origin, direction, direction.perpVector());
}

bool PutJoint(MvProduct* product, int joint, const AcGePoint3d& origin, const AcGeVector3d& direction,
              const AcGeVector3d& secondAxis) {
  if (product == nullptr) return false;
  // Both axes are normalised here, so callers may pass vectors of another length: (2,0,0) acts as
  // (1,0,0). The false makes the joint take the given direction as its own; Connect passes true to
  // set a joint against another one.
  return product->RotateToSituation(joint, MvSituation(origin, direction.normal(), secondAxis.normal()), false);
}

bool Connect(MvProduct* product, int joint, MvProduct* other, int otherJoint) {
  if (product == nullptr || other == nullptr) return false;
  const MvJointPList& ownJoints = product->joints;
  const MvJointPList& otherJoints = other->joints;
  if (ownJoints[static_cast<unsigned int>(joint)] == nullptr ||
      otherJoints[static_cast<unsigned int>(otherJoint)] == nullptr)
    return false;
  // A joint holds one connection, so either end being taken refuses the join. This and the null
  // checks come before the move, so such a refusal leaves both products where they were.
  if (product->connections.Find(joint) || other->connections.Find(otherJoint)) return false;
  // Only other moves; product stays in place, which lets LayRun build on from products already
  // laid.
  other->RotateToSituation(otherJoint, product->GetGlobalJointSituation(joint), true);
  return product->ConnectWith(other, joint, otherJoint);
}

bool LayRun(MvProductTable& table, std::initializer_list<MvProduct*> products) {
  MvProduct* previous = nullptr;
  for (MvProduct* product : products) {
    if (product == nullptr) return false;
    // The table takes the product before it is laid. If the second of three cannot be laid, the
    // first two are in the table and the third is still the caller's.
    table.AddProduct(product);
    const bool laid = previous == nullptr ? PutJoint(product, 0, AcGePoint3d(0, 0, 0), -AcGeVector3d::kXAxis)
                                          : Connect(previous, 1, product, 0);
    if (!laid) return false;
    previous = product;
  }
  return true;
}

void FaceEnds(MvProduct* a, int ja, MvProduct* b, int jb, const AcGePoint3d& at) {
  // With at (100,0,0) the ends look at each other across a gap of 100; with a negative x they
  // would look away from each other.
  PutJoint(a, ja, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  PutJoint(b, jb, at, -AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis);
}

bool Meets(const MvProduct* a, int ja, const MvProduct* b, int jb) {
  const MvSituation own = a->GetGlobalJointSituation(ja);
  const MvSituation other = b->GetGlobalJointSituation(jb);
  // Facing means that one first axis equals the other reversed. The second axes are not compared,
  // so joints turned about their common axis still meet. Neither product may be null.
  return own.origin.distanceTo(other.origin) <= MvGe::DistTol() && MvGe::IsEqual(own.xAxis, -other.xAxis);
}

std::optional<std::vector<MvProduct*>> JoinedThrough(MvProductTable& table, MvProduct* a, int ja, MvProduct* b,
                                                     int jb) {
  std::vector<MvProduct*> between;
  MvProduct* current = a;
  int joint = ja;
  // More steps than any reduction takes: a ring of connections ends here.
  for (int step = 0; step < 32; ++step) {
    MvProductConnection* record = nullptr;
    // Each step follows the connection at joint to the next product, and the record tells which of
    // that product's joints it arrives at. A step limit of 32 allows at most 31 products in
    // between.
    MvProduct* next = current->GetConnProduct(joint, &table, record);
    if (next == nullptr) return std::nullopt;
    const int entered = record->otherJointIndex;
    MvProductConnection* back = nullptr;
    // Going back from the entered joint must lead to the same product and the same joint,
    // otherwise the connection is held on one side only.
    if (next->GetConnProduct(entered, &table, back) != current || back->otherJointIndex != joint) return std::nullopt;
    // Tested before the 0 and 1 check, so b may be entered at another joint, such as a branch at
    // 2. If a and b are joined directly, the answer is an empty list, which is not the same as
    // none.
    if (next == b) return entered == jb ? std::optional(between) : std::nullopt;
    if (entered != 0 && entered != 1) return std::nullopt;
    between.push_back(next);
    current = next;
    // Leaves by the opposite end: entered at 0 gives 1, entered at 1 gives 0.
    joint = 1 - entered;
  }
  return std::nullopt;
}

std::string DescribeTable(const MvProductTable& table) {
  std::vector<MvProduct*> products;
  for (MvProductTableIterator it(&table); !it.Done(); it.Next())
    if (MvProduct* product = it.GetCurrentProduct()) products.push_back(product);
  // Sorted by id so that the text does not depend on the order in which the table is walked.
  std::sort(products.begin(), products.end(),
            [](MvProduct* a, MvProduct* b) { return a->GetId().Data() < b->GetId().Data(); });
  std::ostringstream out;
  for (MvProduct* product : products) {
    out << product->GetId().Data() << " " << product->GetClassName() << " \"" << product->GetDimensionName() << "\""
        << (product->deleted ? " deleted" : "") << "\n";
    for (const auto& [index, joint] : product->joints.GetEntries()) {
      if (joint == nullptr) continue;
      const MvSituation world = product->GetGlobalJointSituation(index);
      out << "  joint " << index << " " << joint->GetClassName() << (joint->IsHard() ? "" : " soft") << " at "
          << Point(world.origin) << " towards " << Vector(world.xAxis) << "\n";
    }
    for (int position = 0; position < product->connections.size(); ++position) {
      const MvProductConnection* connection = product->connections.GetAt(position);
      if (connection == nullptr) continue;
      // The other product's id is printed from the connection itself and not looked up, so a link
      // to a product the table lacks still shows, for instance as "joint 1 -> 7:0".
      out << "  joint " << connection->jointIndex << " -> " << connection->otherProductId.Data() << ":"
          << connection->otherJointIndex << "\n";
    }
  }
  return out.str();
}

}  // namespace aerodux::test
