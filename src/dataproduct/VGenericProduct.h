// A product built from a generic product definition. It names its definition and holds
// the values of the definition's named parameters; each Initialize rebuilds from them,
// through the geometry text parser (MvGeParser), its body as a graphical chain of simple
// shapes and its joints. Prototypes come from the loader (one per instance of the
// generic product data), others by name through the class registry and from drawings.
//
// Its two-dimensional replacement: a symbol drawing in the folder "symbols" beside the
// module, named by the horizontal or the vertical flat representation definition. When
// the product is shrunk to it, its joints move onto the symbol's joints. The definitions
// and the scale factors are the product's own (owned) and go with every clone.
//
// Record after the product's: definition name, type text, group, value count and values,
// name count and names, horizontal and vertical symbol (flag 1 and the definition's
// record, or 0), scale x and y, then from record version 20 the alternative dimension
// text, from 402 Extra1, from 405 Extra2. The shrunk state is not filed.
//
// A copy goes through Clone: the record rebuilds the copy's own chain links and joints,
// then the clone takes the symbols, scales and shrunk state as they are.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "product/MvGraphicalChain.h"
#include "dataproduct/MvFlatRepDefinition.h"
#include "product/VProduct.h"

class MvProductDefInstance;
class MvProductDefinition;

class VGenericProduct : public VProduct {
  MV_DECLARE_CLASS(VGenericProduct)

  // An empty chain and no joints: without a definition name Initialize builds nothing.
  VGenericProduct();

  // The record's copy, then the flat representation (definitions, scales, shrunk state).
  MvObject* Clone() override;
  // Throws MvDef::eRecordRefused for more than kMaxParameters values or names, or an
  // item that cannot be read. Ends with Initialize and UpdateJointStructure.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The named parameters, each name with its value, when names and values pair up;
  // otherwise none.
  void Exchange(ExchangeMap* map) override;

  bool IsInsertable() override { return true; }
  // A vertical product: half the distance of its first two joints above and below its
  // origin; else half the diameter of a circular first joint; else 0.
  double GetLocalHeight(HeightLocation location) override;
  // The union body of the graphical chain.
  bool Draw(MvAcisModeler* modeler) override;
  // One grip "Middle" at the local origin.
  void GetLocalGripPoints(std::vector<MvGrip>& grips) override;
  void SetTypeOfProduct() override { typeOfProduct = productType; }

  // The symbol name of horizontalFlatRep (horizontal) or verticalFlatRep when the
  // drawing of that name with the drawing extension (kMvAcDrawingExtension) appended can
  // be read from the symbols folder, else null. With checkAV3 a symbol "AV3" whose product has joint 2 along the world Z axis
  // (either way) is renamed "AV" on both symbols, for good. A name that could reach
  // outside the folder is refused (MvAcIsSafeBlockName). The text belongs to the
  // definition.
  const char* Query2dReplacement(bool horizontal, bool checkAV3) override;
  // Marks the product shrunk with the orientation and moves its joints onto the symbol
  // when it is not yet shrunk and has a replacement; whether it is shrunk (a product
  // shrunk before keeps its first symbol).
  bool ShrinkTo2dReplacement(bool horizontal) override;
  bool ShrunkFor2dReplacement() override { return shrunk; }
  // When shrunk, moves the joints (never their directions) onto the chosen symbol's
  // joints: each onto the first symbol joint facing its way (dot product above 0); each
  // joint left over onto the untaken symbol joint nearest its direction in angle (never
  // one exactly opposite), that joint's position turned by the angle about the
  // perpendicular (perpVector) of its direction.
  void UpdateJointStructure() override;

  // Whether some hard joint among the first NumberOfHardJoints indices faces exactly
  // against an earlier one: the product can sit within a run. False for one hard joint.
  virtual bool CanBreakOtherProducts();

  // Rebuilds chain and joints from the definition: parameters the definition's texts
  // use that the product lacks are added with the value 0, every joint is made anew,
  // and the pipe ends take, in order, the system types the old pipe ends had. Without a
  // definition the chain is emptied and the joints stay.
  void Initialize() override;
  // The current system's name, discipline, system and system class (joints retyped),
  // when the workspace has a current system; then Initialize.
  void ExternalInitialize();
  // Turns the placement about the world X, Y and Z axes through the origin, in this
  // order, by the definition's rotation in degrees; nothing without a definition.
  void TransformByAccordingToProductDefinition();

  // The catalogue's definition of ProdDefName (waiting for the loader), or null for an
  // empty name, no catalogue or no such definition. Owned by the generic product data
  // or the catalogue.
  MvProductDefinition* GetProductDefinition();
  // The first instance of the generic product data with the product's dimension name
  // and definition name, after the loader has ended; null for an empty model name or
  // none. Owned by the generic product data.
  MvProductDefInstance* GetProductDefinitionInstance();

  MvGraphicalChain& GraphicalChain() { return graphicalChain; }

  // The folder of the symbol drawings: MvInstallation::MainDir and "\symbols".
  static std::string SymbolFolder();

  // More named parameter values or names than this refuse the record.
  static constexpr int kMaxParameters = 10000;

  std::string ProdDefName;
  std::unique_ptr<MvFlatRepDefinition> horizontalFlatRep;
  std::unique_ptr<MvFlatRepDefinition> verticalFlatRep;
  // The definition's type text ("RegulatingValve", "BalancingValve", ...) and its
  // alternative dimension text, a diameter text that may be empty.
  std::string productType;
  std::string altDimTxt;
  std::string ProductGroup;
  std::vector<double> VarValues;
  std::vector<std::string> VarNames;
  double symbolScaleX = 1.0;
  double symbolScaleY = 1.0;
  // Kept and filed with the product; nothing else reads them.
  double Extra1 = 0.0;
  double Extra2 = 0.0;

 protected:
  // The record after the product's, by the record version read (version), then
  // Initialize and UpdateJointStructure.
  void InGenericFields(MvFiler* filer);

 private:
  // Keeps the first of repeated names with the value at its place; names without a
  // value get 0 and values without a name are dropped.
  void RemoveRepeatedNames();

  MvGraphicalChain graphicalChain;
  bool shrunk = false;
  bool shrunkHorizontal = false;
};

// The generic product definitions by name of the workspace's catalogue for its project
// settings (owned by the catalogue); null while the workspace has no catalogue. Defined
// with the load-time objects, beside the workspace.
std::map<std::string, MvProductDefinition*>* WorkspaceProductDefinitions();
