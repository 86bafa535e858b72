#include "support/SystemCadhost.h"

#include "arx/AcDbBlockTable.h"
#include "arx/AcDbDatabase.h"
#include "arx/AcRxClass.h"
#include "host/MvAcEntity.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "product/MvProductConnection.h"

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
  lines += "SAVE " + saved.string() + "\nQUIT\n";
  WriteFileBytes(scriptFile, lines);

  std::vector<std::string> args{"--install", installDir, "--module", BinPath("libcadhost_system_probe.so")};
  if (!drawing.empty()) args.insert(args.end(), {"--drawing", drawing});
  args.insert(args.end(), {"--script", scriptFile.string()});
  SystemRun run;
  run.process = RunProcess(BinPath("cadhost"), args);
  run.products = ReadSavedProducts(saved);
  return run;
}

std::vector<SavedProduct> ReadSavedProducts(const std::filesystem::path& drawing) {
  std::vector<SavedProduct> products;
  if (!std::filesystem::exists(drawing)) return products;
  MvBuildAllClasses();
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase db(false);
  if (db.readDwgFile(drawing.wstring().c_str()) != Acad::eOk) return products;
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  if (db.getSymbolTable(blocks, AcDb::kForRead) != Acad::eOk) return products;
  const Acad::ErrorStatus opened = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
  blocks->close();
  if (opened != Acad::eOk) return products;
  for (const AcDbObjectId& id : model->entityIds()) {
    MvAcEntity* entity = nullptr;
    if (const MvProduct* product = OpenProduct(id, entity, AcDb::kForRead)) {
      SavedProduct& saved = products.emplace_back();
      saved.className = product->GetClassName();
      saved.productCode = product->productSizeName;
      saved.handle = product->handle.text;
      for (int position = 0; position < product->connections.size(); ++position) {
        const MvProductConnection* connection = product->connections.GetAt(position);
        if (connection != nullptr)
          saved.connections.push_back({connection->jointIndex, connection->otherHandle.text,
                                       connection->otherJointIndex});
      }
    }
    if (entity != nullptr) entity->close();
  }
  model->close();
  return products;
}

}  // namespace aerodux::test
