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
#include "settings/MvSystemClass.h"
#include "util/MvSituation.h"

class AcDbObjectId;
class MvAcDeepCloneInterface;
class MvAcisModeler;
class MvContextSystem;
class MvDiagram;
class MvDimension;
class MvDisciplineBase;
class MvInsulation;
class MvJoint;
class MvProductTable;
class MvProportions;
struct MvInsertionRule;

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
  // Hard joints are the product's connection ends, and a record carries at most
  // kMaxConnections connections to name them: a larger stored count is damage, refused
  // before anything is made for it; the writer refuses such a product alike.
  static constexpr int kMaxHardJoints = kMaxConnections;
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
  // A deep copy through the copy filer, with keepUnadjusted, which the record does not
  // hold; null when the record cannot be copied.
  MvObject* Clone() override;

  // Classes that build their own solid body write it into the context's result body
  // here and answer true; every other class answers false and builds nothing.
  virtual bool Draw(MvAcisModeler*) { return false; }
  virtual bool IsStretchable() { return false; }
  virtual bool IsBreakable() { return false; }
  virtual bool IsInsertable() { return false; }
  virtual bool IsPositionLocked() { return positionLocked; }
  virtual int CalcType() { return 4; }
  virtual double GetLength() { return 0.0; }
  virtual void SetLength(double) {}
  virtual double MinLength() { return 1.0; }
  // Heights by location: the top, centre line or bottom (see HeightLocation). The local
  // height is measured from the product's origin, GetHeight adds the origin's z, and
  // SetHeight moves the origin (not when the position is locked).
  virtual void SetHeight(HeightLocation location, double height);
  virtual double GetHeight(HeightLocation location);
  virtual double GetLocalHeight(HeightLocation location);
  // The local height of a product whose top and bottom lie half above and below its
  // axis: +half for the top, -half for the bottom, 0 for the centre line or any other.
  static double SymmetricLocalHeight(HeightLocation location, double half);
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
  // Moves the product so that the joint lands on point; nothing for an index without a
  // joint or when the position is locked.
  virtual void SetJointPosition(AcGePoint3d point, int index);
  // Product classes re-place and resize themselves between the two points; the base
  // cannot be stretched, so it moves joint 0 to start and answers false.
  virtual bool Stretch(AcGePoint3d start, AcGePoint3d end);
  virtual bool Flip(MvProductTable*) { return false; }
  virtual bool ShrinkTo2dReplacement(bool) { return true; }
  virtual bool ShrunkFor2dReplacement() { return false; }
  virtual const char* Query2dReplacement(bool, bool) { return nullptr; }
  virtual bool GetJointSizeMap(MvJointSizeMap&) const { return false; }
  // Rebuilds the hard joints from the parameters (UpdateJoints), then, unless the
  // product is breakable, sets every flanged joint off along its direction by its flange:
  // the flat-oval flange allowance of the proportions, or a rectangular joint's own
  // flange length.
  virtual void UpdateJointStructure();
  virtual void UpdateJoints() {}
  virtual void GetLocalGripPoints(std::vector<MvGrip>&) {}
  // Appends the rules by which the insertion command places the product; the base has
  // none.
  virtual void GetInsertRules(std::vector<std::shared_ptr<MvInsertionRule>>&) {}
  // Names to the caller the drawing objects to copy with the product's entity; the base
  // names none.
  virtual void AddDeepCloneDependencies(MvAcDeepCloneInterface&) {}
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

  // The object id of the product's entity in the host's working database, looked up by
  // the handle text without making an entry for an unknown handle. The id is what the
  // host answers (null for a handle it does not hold); untouched without a working
  // database.
  void GetAcDbObjectId(AcDbObjectId& objectId) const;

  // Placement and joint geometry. Joints handed out are world copies owned by the
  // caller; the moves change situation only, never the joints' local frames.
  MvJoint* GetGlobalJoint(int index) const;
  // (0,0,0) when the product has no joint at index.
  AcGePoint3d GetGlobalJointPosition(int index) const;
  // The identity when the product has no joint at index.
  MvSituation GetGlobalJointSituation(int index) const;
  // The box around every joint's world position widened by kJointBoxMargin; both
  // arguments untouched when the product has no joint.
  void GetGlobalJointBox(AcGePoint3d& minimum, AcGePoint3d& maximum) const;
  // The joint nearest to point, of every joint or of the hard ones only; of equal
  // distances the lower index wins. Null when no joint qualifies; the index goes to
  // index when that is not null.
  MvJoint* GetNearestGlobalJoint(const AcGePoint3d& point, int* index, bool hardOnly) const;
  // As GetNearestGlobalJoint, over the joints that no connection of the product uses.
  MvJoint* GetNearestFreeGlobalJoint(const AcGePoint3d& point, int* index, bool hardOnly) const;
  // The nearest pair of a joint of this product and a hard joint of other: both world
  // copies go to the caller, the answer is their distance. 0, nothing set, when no pair
  // exists (this product has no joint or other no hard joint).
  double GetNearestJoints(const MvProduct* other, MvJoint** own, MvJoint** others) const;
  double GetNearestJoints(const MvProduct* other, MvJoint** own, MvJoint** others, int* ownIndex,
                          int* otherIndex) const;
  // Move the product so that GetCenter (GetCrossPoint) lands on point, locked or not.
  void SetCenter(AcGePoint3d point);
  void SetCrossPoint(AcGePoint3d point);
  // Stretches joint 0 or 1 to point, keeping the other end and at least MinLength.
  bool StretchJointPosition(int index, AcGePoint3d point);
  // Turns and moves the product so that the joint's world frame becomes frame (flip:
  // faces it). True whenever the joint exists, also when the position is locked.
  bool RotateToSituation(int index, const MvSituation& frame, bool flip);
  // Transforms situation unless the position is locked.
  void TransformBy(const AcGeMatrix3d& matrix);

  // Grips. GetGripPoints appends the class's grips and then carries every entry of the
  // list (also those put in before the call) from local to world coordinates.
  void GetGripPoints(std::vector<MvGrip>& grips);
  // Moves the origin so that grip index lands on point; nothing for an index outside.
  void SetGripPoint(int index, AcGePoint3d point);

  // Connections. A joined pair is symmetric: this product holds (i, j, other) and the
  // other (j, i, this). Tables are used to find the other product by id and stay the
  // owners of their products.
  // One-sided: appends this product's record of joint i to joint j of other. False,
  // with nothing changed, for a null other or when joint i is already connected; true
  // without a new record when this product is already joined to other (a non-null id).
  bool AddConnection(MvProduct* other, int ownJoint, int otherJoint);
  // Two-sided joining; false, with neither product holding a new record, when either
  // side cannot be joined.
  bool ConnectWith(MvProduct* other, int ownJoint, int otherJoint);
  bool RemoveConnection(int ownJoint);
  // This product's records only; the other products keep theirs.
  void ClearConnections();
  // Removes this product's record of the joint and the other side's matching record
  // when the table holds the other product.
  bool Disconnect(int ownJoint, MvProductTable* table);
  // Removes this product's record of the joint only.
  bool Disconnect(int ownJoint);
  void DisconnectAll(MvProductTable* table);
  void DisconnectAll();
  // Moves the connection of joint i to joint k of target (which may be this product).
  bool MoveConnection(int ownJoint, MvProduct* target, int targetJoint, MvProductTable* table);
  // Swaps the joints at which the connections of a and b attach; with one of them
  // connected, moves that one to the other joint and answers false.
  bool FlipConnectionJointIndices(int a, int b, MvProductTable* table);
  // This side's record of the joint and the other product's record of the joint it
  // meets; both stay in their lists. True only when both exist.
  bool GetConnectionPair(int ownJoint, MvProductTable* table, MvProductConnection*& own,
                         MvProductConnection*& others) const;
  // The product connected at the joint, owned by the table; null without a record (own
  // untouched) or when the table lacks the product.
  MvProduct* GetConnProduct(int ownJoint, MvProductTable* table, MvProductConnection*& own) const;
  // The product connected at the joint as the drawing holds it: a copy of the product of
  // the entity the record's handle names in the working database, owned by the caller;
  // null without a record (own untouched) or when the handle names no product entity.
  MvProduct* GetConnProduct(int ownJoint, MvProductConnection*& own) const;
  MvProduct* GetConnProduct(int ownJoint) const;
  // The joint of that product that meets this one's, in world coordinates, owned by the
  // caller; null when the product or the joint is missing.
  MvJoint* GetConnJoint(int ownJoint) const;
  // Drops records of missing joints, second records of a joint and records naming
  // this product's own handle (a product with an empty handle text keeps them all).
  void PurgeInvalidConnections();
  // True when the record names this product's own, non-empty handle text.
  bool NamesItself(const MvProductConnection& record) const;
  // Deletes every soft joint that no record uses; other joints keep their indices.
  void PurgeUnconnectedSoftJoints();
  // The base product takes no soft joints: -1, and the joint stays the caller's.
  int AddSoftJoint(MvJoint* joint);

  // Widening of the joint box on every side (mm).
  static constexpr double kJointBoxMargin = 500.0;

  void SetExtendedData(const char* application, const char* key, const char* value) {
    extendedData->SetExtendedData(application, key, value);
  }
  void GetExtendedDataValue(const char* application, const char* key, std::string& value) const {
    extendedData->GetExtendedDataValue(application, key, value);
  }
  void DeleteExtendedDataValue(const char* application, const char* key) {
    extendedData->DeleteExtendedDataValue(application, key);
  }

  // Status of writing this product: eRecordRefused when it holds more connections or
  // hard joints than a reader accepts, a joint whose class the reader cannot make, or a
  // diagram of the plain kind, which a reader would take for a grille.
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
  // Surface roughness of a pipe product, taken from its pipe size when it is made; not
  // filed.
  double roughness = 0.0;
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
  // Set by editing operations that place a product on purpose: the system adjustment
  // neither moves nor stretches it. Not filed; a clone keeps it.
  bool keepUnadjusted = false;
  // The key of the bodies that the product's entity keeps of the product as it stands
  // (MvAcBodyCache.h); 0 once it may have changed since. A record read into the product
  // or new parameters drop it, and so does every way of changing a product through its
  // entity (MvAcEntity.h). Not filed; a clone starts without one.
  std::uint64_t bodyKey = 0;

  // The one proportion table of the program; not owned, outlives every product.
  static MvProportions* pProportions;

 protected:
  // Product classes create their joints and defaults here, from every constructor.
  virtual void Initialize() {}

 private:
  void ReadJoint(MvFiler* filer, const std::string& className, int index);
  void ReadHardJoints(MvFiler* filer, int oldHardCount);
  // Deletes the soft joints, then the joints from index count upwards, lowest first,
  // until count hard joints are left.
  void TrimToHardJoints(int count);
  void ReadDiagram(MvFiler* filer);
  void ReadInsulation(MvFiler* filer);
  void ReadProperties(MvFiler* filer);
  void WriteDiagram(MvFiler* filer);
  // After a record is read: the product takes its system's discipline, and a
  // discipline the system does not allow gives way to that discipline's class.
  void RebindSystem();
};
