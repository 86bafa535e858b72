/*
 * Starts a cadhost process on a generated script and turns the drawing it saves into plain records
 * a test can compare. RunSystemProbe has the process save into a temporary folder, and
 * ReadSavedProducts then opens that file in the test's own process and copies what it needs before
 * the database goes. WriteProductDrawing goes the other way, from product objects to a drawing
 * file. Both of these register the entity classes before they set up a database.
 */
#include "support/SystemCadhost.h"

#include <memory>

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcRxClass.h"
#include "host/MvAcEntity.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvJoint.h"
#include "product/VFlatOvalFlanged.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"
#include "support/ProductEntities.h"
#include "util/MvUtil.h"

namespace aerodux::test {

std::string SampleInstallDir() { return AERODUX_DATA_DIR; }

std::string SampleDrawing() { return SampleInstallDir() + "/Samples/DuctRun.drw"; }

SystemRun RunSystemProbe(const std::string& installDir, const std::string& drawing,
                         const std::vector<std::string>& script) {
  TempDir dir("system-probe");
  const std::filesystem::path saved = dir / "saved.drw";
  const std::filesystem::path scriptFile = dir / "run.scr";
  std::string lines;
  for (const std::string& line : script) lines += line + "\n";
  // These lines follow the caller's, so the saved file holds the state the script left. If cadhost
  // ends before SAVE there is no file, and the product list comes back empty.
  lines += "SAVE " + saved.string() + "\nQUIT\n";
  WriteFileBytes(scriptFile, lines);

  std::vector<std::string> args{"--install", installDir, "--module", BinPath("libcadhost_system_probe.so")};
  if (!drawing.empty()) args.insert(args.end(), {"--drawing", drawing});
  args.insert(args.end(), {"--script", scriptFile.string()});
  SystemRun run;
  run.process = RunProcess(BinPath("cadhost"), args);
  // RunProcess has waited for cadhost by now, so the file is complete; it must be read before dir
  // goes out of scope and removes the folder.
  run.products = ReadSavedProducts(saved);
  return run;
}

namespace {

// A flanged flat-oval joint with the kind it replaces.
std::string JointKind(MvJoint* joint) {
  std::string kind = joint->GetClassName();
  if (const VFlatOvalFlanged* flanged = VFlatOvalFlanged::Cast(joint)) {
    const std::unique_ptr<MvFlatOvalJoint> original(flanged->GetOriginalJoint());
    if (original != nullptr) kind += " " + original->GetClassName();
  }
  return kind;
}

void RegisterEntityClasses() {
  MvBuildAllClasses();
  MvAcEntity::rxInit();
  // Comes after rxInit, because a class takes its place in the runtime class tree only when the
  // hierarchy is built after its registration.
  acrxBuildClassHierarchy();
}

}  // namespace

std::vector<std::string> WriteProductDrawing(const std::filesystem::path& drawing,
                                             const std::vector<MvProduct*>& products,
                                             const std::vector<DrawingJoin>& joins) {
  RegisterEntityClasses();
  std::vector<std::string> handles;
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  for (MvProduct* product : products) {
    const AcDbObjectId id = AppendProduct(db, product);
    handles.push_back(ToNarrowString(id.handle().text()));
  }
  bool joined = true;
  for (const DrawingJoin& join : joins) {
    // Once a join fails, joined stays false and no later join is tried. The range checks come
    // before the subscripts: with two products, a join whose second is 2 fails without touching
    // products[2].
    joined = joined && join.first < products.size() && join.second < products.size() &&
             products[join.first]->ConnectWith(products[join.second], join.firstJoint, join.secondJoint);
  }
  if (!joined || db.saveAs(drawing.wstring().c_str()) != Acad::eOk) handles.clear();
  // db is a local, so the host must let go of its address before the function returns.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return handles;
}

std::vector<SavedProduct> ReadSavedProducts(const std::filesystem::path& drawing) {
  std::vector<SavedProduct> products;
  if (!std::filesystem::exists(drawing)) return products;
  RegisterEntityClasses();
  // readDwgFile needs a database made without the default drawing contents, hence false.
  AcDbDatabase db(false);
  if (db.readDwgFile(drawing.wstring().c_str()) != Acad::eOk) return products;
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  if (db.getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return products;
  const Acad::ErrorStatus opened = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  // Closed before the status is looked at, so that the table is closed on both paths.
  blocks->close();
  if (opened != Acad::eOk) return products;
  for (const AcDbObjectId& id : model->entityIds()) {
    MvAcEntity* entity = nullptr;
    if (const MvProduct* product = OpenProduct(id, entity, AcDb::kForRead)) {
      SavedProduct& saved = products.emplace_back();
      saved.className = product->GetClassName();
      saved.productCode = product->productSizeName;
      saved.handle = product->handle.text;
      for (const auto& [index, joint] : product->joints.GetEntries()) {
        // Soft joints are skipped in both lists together, so a place in them is not a joint index:
        // with joints 0 hard, 1 soft and 2 hard, place 1 is joint 2.
        if (joint == nullptr || !joint->IsHard()) continue;
        saved.jointKinds.push_back(JointKind(joint));
        saved.jointPositions.push_back(product->GetGlobalJointPosition(index));
      }
      for (int position = 0; position < product->connections.size(); ++position) {
        const MvProductConnection* connection = product->connections.GetAt(position);
        if (connection != nullptr)
          saved.connections.push_back({connection->jointIndex, connection->otherHandle.text,
                                       connection->otherJointIndex});
      }
    }
    // Outside the product branch, so an entity that was opened but gave no product is closed too.
    if (entity != nullptr) entity->close();
  }
  model->close();
  return products;
}

}  // namespace aerodux::test
