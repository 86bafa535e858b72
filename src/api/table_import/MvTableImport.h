// The product-table import: records of another design program's duct model become
// products of this system, are joined into systems and written into the working
// drawing. A front end fills the import with records and terminal templates, then
// calls Run once. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/MvAcProgressMeter.h"
#include "product/MvProductTable.h"

class AcDbDatabase;
class MvImportRecord;
class MvWorkspace;

class MvTableImport {
 public:
  explicit MvTableImport(MvWorkspace* workspace) : workspace(workspace) {}
  MvTableImport(const MvTableImport&) = delete;
  MvTableImport& operator=(const MvTableImport&) = delete;
  // Deletes the records, then the meter, then the tables and their products.
  ~MvTableImport();

  // Appends the record; the import owns it then.
  void AddRecord(MvImportRecord* record);
  // Makes the products of the records, joins them and writes them into the working
  // database on the layer "Aerodux_Imported", with blocks for the special products; the
  // recalled entities go to model space and, when asked, the source entities are
  // erased. Ends with the fit review. A break on the status bar's meter while parts
  // are made or connections solved stops it with the drawing untouched. The host
  // status bar is restored on every way out.
  void Run();

  // The first record of the name found by the part creation; null when none.
  MvImportRecord* FindRecord(const std::string& name) const;

  bool fallbackToStraight = false;
  bool eraseSourceEntities = false;
  bool recallExisting = false;
  std::vector<MvImportRecord*> records;  // owned
  MvProductTable table;
  std::map<std::string, MvImportRecord*> recordsByName;  // not owning
  std::set<std::pair<std::int32_t, std::int32_t>> handledJoints;
  MvProductTable terminalTemplates;
  MvWorkspace* workspace;  // not owned
  std::unique_ptr<MvAcProgressMeter> meter;

 private:
  // Stages of Run. CreateParts and SolveAllConnections answer false when the meter was
  // cancelled.
  void RoundJointSizes();
  bool CreateParts();
  bool SolveAllConnections();
  // The product of the record made, before it goes into the table: the record's system
  // class, its insulation and a terminal's flows.
  void PrepareProduct(MvImportRecord& record, MvProduct& product) const;
  // The special blocks and the table on the import layer, the current layer put back
  // afterwards.
  void WriteIntoDrawing(AcDbDatabase* database);
};

// Lets the user step through the misfits that the fit check finds in the table.
void ShowFitErrors(MvProductTable* table);
