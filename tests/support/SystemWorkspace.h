// The workspace of the tests of product systems (joining, editing and checking): an
// installation's catalogue loaded into MvAcMain::Workspace() as the module's start-up
// loads the country's, with the selector working for the workspace's project settings;
// products made through that selector; joints put at world places; products connected
// and laid in runs; and a product table described for a failure message.
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "settings/MvAcMain.h"
#include "settings/MvProjectSettings.h"

class MvProduct;
class MvProductBuilder;
class MvProductTable;
class MvSelector;

namespace aerodux::test {

// The test installation of the system tests (the sample installation with the test
// catalogue and pipe series; see tests/system/data/README.md).
std::string SystemTestInstallDir();

// The systems of the workspace's project: the start-up's ventilation system, a heating
// (piping) system and a drainage (sewer) system, whose pipe series the installation's
// Db/PipeSeries.xml holds.
inline constexpr char kVentilationSystem[] = "KX1";
inline constexpr char kPipingSystem[] = "VS1";
inline constexpr char kSewerSystem[] = "SP1";
inline constexpr char kPipingSeries[] = "Test steel";
inline constexpr char kSewerSeries[] = "Test sewer";

// A project system of that name, discipline, system type and pipe series.
MvContextSystem ProjectSystem(const char* name, const char* discipline, const char* type, const char* pipeSeries);

// While it lives, the workspace holds the installation's Swedish catalogue, the start-up's
// tolerances and project values with the three systems above (the ventilation system
// current), and the selector works for its settings in its default range. On its end
// the workspace gets back its settings, an empty catalogue and a fresh selection index,
// and the process's pipe-series store what it held: every change a test makes to the
// settings goes with it. The class registry is built once and stays.
class SystemWorkspace {
 public:
  explicit SystemWorkspace(const std::string& installDir = SystemTestInstallDir());
  SystemWorkspace(const SystemWorkspace&) = delete;
  SystemWorkspace& operator=(const SystemWorkspace&) = delete;
  ~SystemWorkspace();

  // The workspace's own; never null.
  MvSelector* Selector() const;
  MvProductBuilder* Catalogue() const;
  MvProjectSettings& Settings() const;

  // A product of the class through the selector (MvSelector::NewProduct, flag true), owned
  // by the caller; null when the selector makes none.
  std::unique_ptr<MvProduct> NewProduct(const std::string& className, std::map<std::string, double> measures,
                                        const std::string& range = "", const std::string& jointGroup = "",
                                        const std::string& productCode = "", const std::string& model = "") const;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved;
};

// Sets one value of the workspace's project settings (flexConnection, useSharpBends,
// connectionTolerance ...) while it lives and puts the old value back on its end.
template <class T>
class ScopedSetting {
 public:
  ScopedSetting(T MvProjectSettings::*member, T value)
      : member(member), old(MvAcMain::ProjSettings().*member) {
    MvAcMain::ProjSettings().*member = std::move(value);
  }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;
  ~ScopedSetting() { MvAcMain::ProjSettings().*member = std::move(old); }

 private:
  T MvProjectSettings::*member;
  T old;
};

// Turns and moves the product so that the world situation of its joint is the given one:
// origin, first axis (out of the product) and second axis (by default the arbitrary-axis
// perpendicular of the first). False when the product has no such joint.
bool PutJoint(MvProduct* product, int joint, const AcGePoint3d& origin, const AcGeVector3d& direction);
bool PutJoint(MvProduct* product, int joint, const AcGePoint3d& origin, const AcGeVector3d& direction,
              const AcGeVector3d& secondAxis);
// Places other so that its joint otherJoint lies on the product's joint, facing it, and
// connects the two joints both ways; false, other not moved, when either joint is missing
// or taken.
bool Connect(MvProduct* product, int joint, MvProduct* other, int otherJoint);
// Adds the products to the table (which takes them), the first with its joint 0 on the
// origin facing -x (the run flowing along +x), every further one connected with its
// joint 0 to joint 1 of the one before. False at the first that cannot be laid.
bool LayRun(MvProductTable& table, std::initializer_list<MvProduct*> products);

// Puts two ends against each other as a joined pair lies, at a distance: the first
// joint at the origin facing +x with its second axis +y, the second at the point facing
// -x with its second axis -y.
void FaceEnds(MvProduct* a, int ja, MvProduct* b, int jb, const AcGePoint3d& at);
// Whether the two joints lie on each other (MvGe::DistTol) facing each other
// (MvGe::AngleTol).
bool Meets(const MvProduct* a, int ja, const MvProduct* b, int jb);
// The products that join joint ja of a to joint jb of b, in order from a: each entered
// at one of its joints 0 and 1 and left at the other, every connection on the way held
// on both sides. None when the connections do not lead there.
std::optional<std::vector<MvProduct*>> JoinedThrough(MvProductTable& table, MvProduct* a, int ja, MvProduct* b,
                                                     int jb);

// One line a product of the table, in ascending id: id, class, product code, deleted
// mark, each joint's index, kind and world origin and direction, and each connection
// as "joint -> id:joint". For failure messages.
std::string DescribeTable(const MvProductTable& table);

}  // namespace aerodux::test
