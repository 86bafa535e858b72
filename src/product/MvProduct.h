// The base class of every product: placement, joints and connections, drawing handle and
// table id, the catalogue's identity texts, system and discipline names, flow and
// pressure values, performance diagram, insulation, text properties and extended data.
// Its record (InFields/OutFields) heads the record of every product class.
//
// A product owns its joints, connection records, diagram, insulation, property map and
// extended-data manager; other products it names only by id and handle. Copying is
// deleted: a product is duplicated through Clone (its record through a copy filer),
// which deep-copies everything it owns. A product made by Create, Make or Clone belongs
// to its caller until a product table takes it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "filing/MvDef.h"
#include "joint/MvJointPList.h"
#include "object/MvClassFamily.h"
#include "product/MvExtendedDataManager.h"
#include "product/MvGrip.h"
#include "product/MvHandle.h"
#include "product/MvJointSizeMap.h"
#include "product/MvProductConnectionPList.h"
#include "product/MvProductId.h"
#include "product/MvSituation.h"
#include "settings/MvSystemClass.h"

class MvContextSystem;
class MvDiagram;
class MvDisciplineBase;
class MvProportions;
class MvDimension;
class MvInsulation;
class MvJoint;
class MvProductTable;

// One published parameter handed out by GetParams.
struct MvParamHolder {
  std::string name;
  double value = 0.0;
};

class MvProduct : public MvObject {
  MV_DECLARE_CLASS(MvProduct)

  // The record version this build writes; readers refuse anything newer.
  static constexpr int kRecordVersion = 600;
  // More connections than this cannot be read back, so they are never written.
  static constexpr int kMaxConnections = 100;
  static constexpr int kUnsetSystemClass = 8;

  enum HeightLocation { eTop = 0, eCenterLine = 1, eBottom = 2 };

  MvProduct();
  MvProduct(const MvProduct&) = delete;
  MvProduct& operator=(const MvProduct&) = delete;
  ~MvProduct() override;

  void SetData(const DataMap& data) override;
  void GetData(DataMap& data) override;
  // The lining-type rule; only products of lined double-wall sets have one.
  void SetDefaultData() override;
  // Reads the product record, then binds the product to its system and discipline.
  // Throws MvDef::ErrorStatus eRecordRefused for a version it cannot read, an impossible
  // count, an unknown joint class or a failed read; the product then holds a partly
  // read state and must be discarded by the caller.
  void InFields(MvFiler* filer) override;
  // Writes the product record. Throws MvDef::ErrorStatus eRecordRefused, before writing
  // anything, when the product holds what the reader would refuse (see CheckWritable).
  void OutFields(MvFiler* filer) override;
  // A deep copy through the copy filer; null when the record cannot be copied.
  MvObject* Clone() override;

  virtual bool IsStretchable() { return false; }
  virtual bool IsBreakable() { return false; }
  virtual bool IsInsertable() { return false; }
  virtual bool IsPositionLocked() { return positionLocked; }
  virtual int CalcType() { return 4; }
  virtual double GetLength() { return 0.0; }
  virtual void SetLength(double) {}
  virtual double MinLength() { return 1.0; }
  virtual MvDimension* GetDimension() { return nullptr; }
  virtual AcGePoint3d StartPoint() { return AcGePoint3d(0, 0, 0); }
  virtual AcGePoint3d EndPoint() { return AcGePoint3d(0, 0, 0); }
  virtual AcGePoint3d GetCenter() { return situation.origin; }
  virtual AcGePoint3d GetVisualCenter() { return GetCenter(); }
  virtual AcGePoint3d GetGeomSize() { return AcGePoint3d(0, 0, 0); }
  virtual void GetInsertJointIndices(int& first, int& second) {
    first = 0;
    second = 1;
  }
  // New holders of the published parameters in name order (owned by the caller); the
  // parameter named "angle" is handed out in degrees.
  virtual void GetParams(std::vector<MvParamHolder*>& params);
  virtual void GetParams(std::vector<double>&) {}
  virtual std::string List() { return std::string(); }
  virtual bool GeometryOK() { return true; }
  virtual std::string GetDimensionName() { return productSizeName; }
  virtual AcGePoint3d GetCrossPoint() { return GetCenter(); }
  virtual bool Flip(MvProductTable*) { return false; }
  virtual bool ShrinkTo2dReplacement(bool) { return true; }
  virtual bool ShrunkFor2dReplacement() { return false; }
  virtual const char* Query2dReplacement(bool, bool) { return nullptr; }
  virtual bool GetJointSizeMap(MvJointSizeMap&) const { return false; }
  // Rebuilds the hard joints from the parameters.
  virtual void UpdateJointStructure() { UpdateJoints(); }
  virtual void UpdateJoints() {}
  virtual void GetLocalGripPoints(std::vector<MvGrip>&) {}
  virtual bool ConnectToSide(MvProduct*, int) { return false; }
  virtual double MaxSideLength() { return 0.0; }
  virtual double Area(double) { return 0.0; }
  virtual bool IsAirDevice() { return false; }
  virtual bool IsMultiSegmentProduct() const { return false; }
  virtual void SetTypeOfProduct() { typeOfProduct.clear(); }
  virtual bool IsMultiSystemTerminal() { return false; }

  MvProductId& GetId() { return id; }
  std::string GetGuid() const { return guid; }
  // guid := a new 38-character registry-form GUID (empty when none can be made).
  void CreateGuid();
  std::string GetArtNr() const { return artNr; }
  void SetArtNr(std::string value) { artNr = std::move(value); }
  std::string GetPieceLabel() const { return pieceLabel; }
  void SetPieceLabel(std::string value) { pieceLabel = std::move(value); }
  AcGeMatrix3d GetMatrix() const { return situation.GetMatrix(); }
  // One published parameter; 0 when the class publishes no such name.
  double GetData(const std::string& name);
  // Sets one published parameter and re-applies all of them (defaults, joints).
  void SetData(const std::string& name, double value);
  // Takes over the published parameters of another product that this class publishes.
  void SetData(MvProduct* other);
  // Every published parameter := 0.
  void InitializeExchangeValues();
  std::string GetModelName();
  bool HasLiningType();
  bool IsCircular() const;
  bool IsRectangular() const;
  bool IsFlatOval() const;
  // The other product's id of the first connection; false, id untouched, without one.
  bool GetFirstConnectedId(MvProductId& otherId) const;

  // The product's system in the project settings (the project's, not the caller's), or
  // null. A product without a system name is bound to the current system; a product
  // with a system class gives the system that class's type name.
  MvContextSystem* GetSystem();
  // Binds the product to the project's system of that name (ignoring case) or to the
  // system given: the product takes the system's discipline and name. False, nothing
  // changed, when there is no such system or its discipline cannot be taken.
  bool SetSystem(const std::string& name);
  bool SetSystem(MvContextSystem* system);
  // Sets the system class and moves the discipline to the same group's discipline of
  // that class; with retypeJoints, joints that all share one system type take the new
  // discipline's type.
  void SetSystemClass(MvDef::SystemClass newClass, bool retypeJoints);
  // The cached discipline, derived from the discipline name or the system when absent;
  // owned by the product, null when neither gives one.
  MvDisciplineBase* GetDiscipline();
  // Takes a new discipline object (ownership passes, also on failure) or one made from
  // a name; false for none or when the discipline classes are not registered, the
  // cached discipline then kept.
  bool SetDiscipline(const std::string& name);
  bool SetDiscipline(MvDisciplineBase* newDiscipline);

  void SetExtendedData(const char* application, const char* key, const char* value) {
    extendedData->SetExtendedData(application, key, value);
  }
  void GetExtendedDataValue(const char* application, const char* key, std::string& value) const {
    extendedData->GetExtendedDataValue(application, key, value);
  }
  void DeleteExtendedDataValue(const char* application, const char* key) {
    extendedData->DeleteExtendedDataValue(application, key);
  }

  // Status of writing this product: eRecordRefused when it holds more connections than
  // a reader accepts, a joint whose class the reader cannot make, or a diagram of the
  // plain kind, which a reader would take for a grille.
  MvDef::ErrorStatus CheckWritable() const;

  // The joints and connections block of the record. The reader answers false for more
  // than kMaxConnections connections; the record reader refuses the record then.
  void OutFieldsJointsAndConns(MvFiler* filer);
  bool InFieldsJointsAndConns(MvFiler* filer);

  MvSituation situation;
  MvJointPList joints;
  MvProductConnectionPList connections;
  MvHandle handle;
  std::string systemName;
  int systemClass = kUnsetSystemClass;
  std::string floor;
  std::unique_ptr<MvDiagram> diagram;
  int diagramType = 0;
  double designFlow = 0.0;
  double flow = 0.0;
  double pressureDrop = 0.0;
  double totalPressureDrop = 0.0;
  int auxInt1 = 0;
  double auxDouble1 = 0.0;
  double auxDouble2 = 0.0;
  bool auxFlag = false;
  std::unique_ptr<MvInsulation> insulation;
  int material = 0;
  int liningType = 0;
  int designStatus = 0;
  int auxInt2 = 0;
  int dimensionStatus = 0;
  std::uint32_t productNumber = 0;
  std::uint32_t calculationNumber = 0;
  std::string customString;
  std::uint32_t idNumber = 0;
  bool autoInserted = false;
  std::string artNr;
  bool positionLocked = false;
  std::unique_ptr<std::map<std::string, std::string>> properties;
  int auxInt3 = 0;
  bool deleted = false;
  bool stretchLocked = false;
  std::string maker = "MERVIK";
  std::string setName;
  std::string model;
  std::string productSizeName;
  std::string disciplineName;
  std::string typeOfProduct;
  int sound = 0;
  int status = 0;
  std::unique_ptr<MvDisciplineBase> discipline;  // cached, derived on demand; not filed
  MvProductId id;
  int version = 0;  // of the record last read; 0 when never read
  std::string guid;
  std::string pieceLabel;
  int auxInt4 = -1;
  std::unique_ptr<MvExtendedDataManager> extendedData;

  // The one proportion table of the program; not owned, outlives every product.
  static MvProportions* pProportions;

 protected:
  // Product classes create their joints and defaults here, from every constructor.
  virtual void Initialize() {}

 private:
  void ReadJoint(MvFiler* filer, const std::string& className, int index);
  void ReadHardJoints(MvFiler* filer, int oldHardCount);
  void ReadDiagram(MvFiler* filer);
  void ReadInsulation(MvFiler* filer);
  void ReadProperties(MvFiler* filer);
  void WriteDiagram(MvFiler* filer);
  // After a record is read: the product takes its system's discipline, and a
  // discipline the system does not allow gives way to that discipline's class.
  void RebindSystem();
};
