/*
 * Builds a product from the expressions of a product definition that it finds by name in the
 * workspace. Initialize parses the expressions with the product's variables, held in two parallel
 * lists of names and values, into a chain of links and a set of joints, and Draw turns the chain
 * into a body. The product can also shrink to a flat symbol, after which its joints sit where the
 * symbol has them. Because Initialize makes the joints anew, UpdateJointStructure has to follow it
 * for a shrunk product, as it does on reading and cloning.
 */
#include "dataproduct/VGenericProduct.h"

#include <algorithm>
#include <numbers>

#include "arx/AcDbDatabase.h"
#include "product/MvAcisModeler.h"
#include "dataproduct/MvFlatRep.h"
#include "dataproduct/MvGeParser.h"
#include "dataproduct/MvProductDefInstance.h"
#include "dataproduct/MvProductDefinition.h"
#include "dataproduct/MvTubeSettings.h"
#include "dataproduct/MvTubeSettingsLoading.h"
#include "filing/MvRecordRead.h"
#include "filing/MvAcDrawingPath.h"
#include "filing/MvCircDim.h"
#include "joint/VPipeEnd.h"
#include "object/ExchangeMap.h"
#include "settings/MvContextSystem.h"
#include "settings/MvInstallation.h"

MV_DEFINE_CLASS(VGenericProduct, "VGenericProduct", "VProduct")

namespace {

// Copies field by field so that the two products own separate symbols; null stays null. A field
// added to the symbol definition must be added here too, or clones lose it.
std::unique_ptr<MvFlatRepDefinition> CopyOf(const std::unique_ptr<MvFlatRepDefinition>& definition) {
  if (definition == nullptr) return nullptr;
  auto copy = std::make_unique<MvFlatRepDefinition>();
  copy->name = definition->name;
  copy->symbolName = definition->symbolName;
  copy->joints = definition->joints;
  return copy;
}

int ReadParameterCount(MvFiler* filer) {
  const int count = MvRecordRead::ReadCount(filer);
  // Refuses the whole record before the caller's loop starts, so a damaged count cannot drive a
  // huge read. Exactly kMaxParameters still passes.
  if (count > VGenericProduct::kMaxParameters) throw MvDef::eRecordRefused;
  return count;
}

std::unique_ptr<MvFlatRepDefinition> ReadSymbol(MvFiler* filer) {
  int flag = 0;
  MvRecordRead::Read(filer, &flag);
  // Only 1 announces a symbol; with another value nothing more is read. WriteSymbol writes the
  // matching flag.
  if (flag != 1) return nullptr;
  auto symbol = std::make_unique<MvFlatRepDefinition>();
  symbol->InFields(filer);
  return symbol;
}

void WriteSymbol(MvFiler* filer, MvFlatRepDefinition* symbol) {
  filer->WriteItem(symbol != nullptr ? 1 : 0);
  if (symbol != nullptr) symbol->OutFields(filer);
}

// The joints in index order, empty entries left out.
template <class Visit>
void ForEachJoint(const MvJointPList& joints, Visit visit) {
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (joint != nullptr) visit(index, *joint);
  }
}

}  // namespace

// During construction virtual calls reach this class's versions, so nothing a derived class
// overrides takes part in this first build.
VGenericProduct::VGenericProduct() { Initialize(); }

MvObject* VGenericProduct::Clone() {
  MvObject* copy = VProduct::Clone();
  if (auto* generic = dynamic_cast<VGenericProduct*>(copy)) {
    // The record's form of the symbols and scales is that of old drawings (coordinates
    // and scales rewritten on reading): the clone takes them as they are.
    generic->horizontalFlatRep = CopyOf(horizontalFlatRep);
    generic->verticalFlatRep = CopyOf(verticalFlatRep);
    generic->symbolScaleX = symbolScaleX;
    generic->symbolScaleY = symbolScaleY;
    generic->shrunk = shrunk;
    generic->shrunkHorizontal = shrunkHorizontal;
    // Has to come after the symbols and the shrunk flags are set, as it reads them all; OutFields
    // does not write the flags, so without this step the clone's joints would not sit on the
    // symbol.
    generic->UpdateJointStructure();
  }
  return copy;
}

void VGenericProduct::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  InGenericFields(filer);
}

// Reads in exactly the order OutFields writes; a field added to one must be added at the same
// place in the other. The lists are emptied first because the loops append.
void VGenericProduct::InGenericFields(MvFiler* filer) {
  VarValues.clear();
  VarNames.clear();
  MvRecordRead::Read(filer, &ProdDefName);
  MvRecordRead::Read(filer, &productType);
  MvRecordRead::Read(filer, &ProductGroup);
  for (int i = 0, count = ReadParameterCount(filer); i < count; ++i) {
    double value = 0.0;
    MvRecordRead::Read(filer, &value);
    VarValues.push_back(value);
  }
  for (int i = 0, count = ReadParameterCount(filer); i < count; ++i) {
    std::string name;
    MvRecordRead::Read(filer, &name);
    VarNames.push_back(std::move(name));
  }
  // The two counts in the record are independent, so the lists are brought to equal length here,
  // before Initialize appends to both.
  RemoveRepeatedNames();
  horizontalFlatRep = ReadSymbol(filer);
  verticalFlatRep = ReadSymbol(filer);
  MvRecordRead::Read(filer, &symbolScaleX);
  MvRecordRead::Read(filer, &symbolScaleY);
  MvFlatRep::ApplyScaleRule(symbolScaleX, symbolScaleY);
  // Older records end earlier, and a field they lack keeps its present value. A record of version
  // 402 gives altDimTxt and Extra1 but leaves Extra2 alone.
  if (version >= 20) MvRecordRead::Read(filer, &altDimTxt);
  if (version >= 402) MvRecordRead::Read(filer, &Extra1);
  if (version >= 405) MvRecordRead::Read(filer, &Extra2);
  // Needs the definition's name and the variables read above. The joint update follows because
  // this call replaces the joints.
  Initialize();
  UpdateJointStructure();
}

void VGenericProduct::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  filer->WriteItem(ProdDefName);
  filer->WriteItem(productType);
  filer->WriteItem(ProductGroup);
  filer->WriteItem(static_cast<int>(VarValues.size()));
  for (double value : VarValues) filer->WriteItem(value);
  filer->WriteItem(static_cast<int>(VarNames.size()));
  for (const std::string& name : VarNames) filer->WriteItem(name);
  WriteSymbol(filer, horizontalFlatRep.get());
  WriteSymbol(filer, verticalFlatRep.get());
  filer->WriteItem(symbolScaleX);
  filer->WriteItem(symbolScaleY);
  filer->WriteItem(altDimTxt);
  filer->WriteItem(Extra1);
  filer->WriteItem(Extra2);
}

// Keeps the first of equal names together with its value, compacting both lists in place. Names a,
// b, a with values 1, 2 are first padded to 1, 2, 0 and end as a, b with 1, 2. Values beyond the
// last name are dropped.
void VGenericProduct::RemoveRepeatedNames() {
  VarValues.resize(VarNames.size(), 0.0);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < VarNames.size(); ++i) {
    const auto end = VarNames.begin() + static_cast<std::ptrdiff_t>(kept);
    // Only the kept front part is searched, so names already moved away are never compared.
    if (std::find(VarNames.begin(), end, VarNames[i]) != end) continue;
    // Without this test a name would be moved onto itself, which may leave the string empty.
    if (kept != i) {
      VarNames[kept] = std::move(VarNames[i]);
      VarValues[kept] = VarValues[i];
    }
    ++kept;
  }
  VarNames.resize(kept);
  VarValues.resize(kept);
}

void VGenericProduct::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  if (VarNames.size() != VarValues.size()) return;
  // The map receives addresses inside VarValues. They hold only until that list grows, which
  // Initialize can cause by adding a variable.
  for (std::size_t i = 0; i < VarNames.size(); ++i) AddExchangeItem(map, VarNames[i], &VarValues[i]);
}

// Upright products measure half the distance between their first two joints, others half the width
// of the first joint. Upright joints 300 apart give 150; a lying product of width 200 gives 100.
// An upright product with fewer than two joints counts as having no extent, and a lying one
// without a circular first joint gives 0.
double VGenericProduct::GetLocalHeight(HeightLocation location) {
  const MvJointPList::Entries& entries = joints.GetEntries();
  MvJoint* first = entries.empty() ? nullptr : entries.begin()->second;
  if (situation.xAxis.isParallelTo(AcGeVector3d::kZAxis)) {
    double distance = 0.0;
    if (entries.size() >= 2 && first != nullptr && std::next(entries.begin())->second != nullptr)
      distance = first->DistanceTo(*std::next(entries.begin())->second);
    return SymmetricLocalHeight(location, distance / 2.0);
  }
  const MvCircDim* circular = first != nullptr ? MvCircDim::Cast(first->GetDimension()) : nullptr;
  return circular != nullptr ? SymmetricLocalHeight(location, circular->GetWidth() / 2.0) : 0.0;
}

bool VGenericProduct::Draw(MvAcisModeler* modeler) {
  modeler->MakeGraphicalChainBody(graphicalChain);
  return true;
}

void VGenericProduct::GetLocalGripPoints(std::vector<MvGrip>& grips) { grips.emplace_back(AcGePoint3d::kOrigin, "Middle"); }

// True when two hard joints face exactly opposite ways, so that the product can sit in a straight
// run. Directions +x, -x and +y qualify through the first pair, while +x and +y alone do not. The
// count of hard joints serves as the index limit, so they have to lead the list.
bool VGenericProduct::CanBreakOtherProducts() {
  const int hard = joints.NumberOfHardJoints();
  if (hard <= 1) return false;
  const MvJointPList& list = joints;
  for (int j = 1; j < hard; ++j) {
    const MvJoint* later = list[static_cast<unsigned>(j)];
    if (later == nullptr) continue;
    for (int i = 0; i < j; ++i) {
      const MvJoint* earlier = list[static_cast<unsigned>(i)];
      if (earlier != nullptr && later->situation.xAxis.isEqualTo(-earlier->situation.xAxis)) return true;
    }
  }
  return false;
}

void VGenericProduct::Initialize() {
  const MvProductDefinition* definition = GetProductDefinition();
  DataMap parameters;
  GetData(parameters);
  graphicalChain.DeleteLinks();
  // Without a definition the chain is left empty but the joints stay as they are.
  if (definition == nullptr) return;
  // The system types of the pipe ends would be lost with the joints purged below, so they are
  // saved in index order and dealt out again in that order. If the new build has more pipe ends,
  // the extra ones keep the type the parser gave them; surplus saved types are dropped.
  std::vector<std::string> systemTypes;
  ForEachJoint(joints, [&](int, MvJoint& joint) {
    if (VPipeEnd::Cast(&joint) != nullptr) systemTypes.push_back(joint.systemType);
  });
  std::vector<std::string> names;
  definition->QueryVariableNames(names);
  for (std::string& name : names) {
    // Variables the product does not have yet start at 0. They are added before parsing, which
    // works on this product, and to both lists at once to keep them parallel.
    if (parameters.count(name) != 0) continue;
    VarNames.push_back(std::move(name));
    VarValues.push_back(0.0);
  }
  joints.PurgeAll();
  graphicalChain.DeleteLinks();
  MvGeParser parser;
  std::size_t nextType = 0;
  for (const std::string& text : definition->Expressions) {
    MvGeParserContext context(text);
    MvGeParser::LinkList links;
    MvGeParser::JointList made;
    // An expression that fails to parse is passed over with whatever it produced, and the others
    // still build.
    if (!parser.ParseObject(context, this, links, made)) continue;
    for (std::unique_ptr<MvChainLink>& link : links) graphicalChain.AppendLink(std::move(link));
    for (std::unique_ptr<MvJoint>& joint : made) {
      if (VPipeEnd::Cast(joint.get()) != nullptr && nextType < systemTypes.size()) joint->systemType = systemTypes[nextType++];
      // The joint list takes over ownership here, so the joint's type has to be set before the
      // release.
      joints.Insert(joint.release());
    }
  }
}

// Takes over the current system's name, discipline and class before building. With no current
// system the product keeps its own and is only rebuilt.
void VGenericProduct::ExternalInitialize() {
  if (MvContextSystem* system = MvContextSystem::GetCurrentSystem()) {
    systemName = system->systemName;
    SetDiscipline(system->discipline);
    SetSystem(system);
    SetSystemClass(system->SystemClass(), true);
  }
  Initialize();
}

// Reads the definition's rotation as three angles in degrees and turns about x, then y, then z;
// another order would give another position. Each call turns the product further: with 90 about z,
// a second call makes it 180.
void VGenericProduct::TransformByAccordingToProductDefinition() {
  const MvProductDefinition* definition = GetProductDefinition();
  if (definition == nullptr) return;
  const AcGeVector3d& rotation = definition->Rotation;
  for (const auto& [degrees, axis] : {std::pair{rotation.x, AcGeVector3d::kXAxis}, {rotation.y, AcGeVector3d::kYAxis},
                                      {rotation.z, AcGeVector3d::kZAxis}})
    situation.TransformBy(AcGeMatrix3d::rotation(degrees * std::numbers::pi / 180.0, axis, AcGePoint3d::kOrigin));
}

MvProductDefinition* VGenericProduct::GetProductDefinition() {
  if (ProdDefName.empty()) return nullptr;
  const std::map<std::string, MvProductDefinition*>* definitions = WorkspaceProductDefinitions();
  if (definitions == nullptr) return nullptr;
  const auto found = definitions->find(ProdDefName);
  return found != definitions->end() ? found->second : nullptr;
}

// Waits for the settings to finish loading before searching them. The first entry matching both
// size and definition name wins, and the result points into the settings' list, so it holds only
// while that entry stays.
MvProductDefInstance* VGenericProduct::GetProductDefinitionInstance() {
  if (model.empty()) return nullptr;
  WaitTubeSettingsLoading();
  for (MvProductDefInstance& instance : MvTubeSettings::Instance().productDefInstances) {
    if (instance.DimensionName == productSizeName && instance.ProdDefName == ProdDefName) return &instance;
  }
  return nullptr;
}

std::string VGenericProduct::SymbolFolder() { return MvInstallation::MainDir() + "\\symbols"; }

// Gives the symbol's name only if its drawing can really be read from the symbol folder. The text
// belongs to the symbol definition and is good only until that is renamed or replaced. With
// checkAV3 the call may change the product.
const char* VGenericProduct::Query2dReplacement(bool horizontal, bool checkAV3) {
  MvFlatRepDefinition* definition = (horizontal ? horizontalFlatRep : verticalFlatRep).get();
  if (definition == nullptr) return nullptr;
  if (checkAV3 && definition->symbolName == "AV3" &&
      GetGlobalJointSituation(2).xAxis.isParallelTo(AcGeVector3d::kZAxis)) {
    // Both symbols are renamed for good, not just the one asked for, so later queries for the
    // other orientation agree. The name is read below, after the change.
    for (MvFlatRepDefinition* symbol : {horizontalFlatRep.get(), verticalFlatRep.get()}) {
      if (symbol != nullptr) symbol->name = symbol->symbolName = "AV";
    }
  }
  const std::string& name = definition->symbolName;
  // The name becomes part of a file path, so it is checked before the path is put together.
  if (!MvAcIsSafeBlockName(name)) return nullptr;
  // Built without default contents and without a document, as reading a drawing file into a
  // database requires.
  AcDbDatabase side(false, true);
  const std::wstring path = MvAcDrawingPath(SymbolFolder() + "\\" + name + kMvAcDrawingExtension);
  if (side.readDwgFile(path.c_str(), 1, false, nullptr) != Acad::eOk) return nullptr;
  return name.c_str();
}

// Shrinks at most once: a later call for the other orientation returns true but keeps the first
// one. Both flags are set before the joint update, which does nothing for a product that is not
// shrunk.
bool VGenericProduct::ShrinkTo2dReplacement(bool horizontal) {
  if (!shrunk && Query2dReplacement(horizontal, true) != nullptr) {
    shrunk = true;
    shrunkHorizontal = horizontal;
    UpdateJointStructure();
  }
  return shrunk;
}

// Moves only the origins of the joints and chooses by their directions alone, so repeating the
// call gives the same result. The first pass takes roughly matching directions, the second spreads
// the remaining joints over the symbol joints nobody took.
void VGenericProduct::UpdateJointStructure() {
  if (!shrunk) return;
  const MvFlatRepDefinition* symbol = (shrunkHorizontal ? horizontalFlatRep : verticalFlatRep).get();
  if (symbol == nullptr) return;
  const std::vector<MvXMLJoint>& targets = symbol->joints;
  // A symbol joint taken in the first pass may be matched again there, never in the second.
  std::vector<bool> taken(targets.size(), false);
  std::vector<MvJoint*> unmatched;
  ForEachJoint(joints, [&](int, MvJoint& joint) {
    for (std::size_t k = 0; k < targets.size(); ++k) {
      // Anything less than 90 degrees apart matches, and the first such symbol joint wins even if
      // a later one is closer. At 60 degrees the product of unit vectors is 0.5 and matches; at 90
      // it is 0 and does not.
      if (targets[k].direction.dotProduct(joint.situation.xAxis) <= 0.0) continue;
      joint.situation.origin = targets[k].position;
      taken[k] = true;
      return;
    }
    unmatched.push_back(&joint);
  });
  for (MvJoint* joint : unmatched) {
    // Starting at a half turn with a strict comparison means that a symbol joint facing exactly
    // the opposite way is not chosen.
    double best = std::numbers::pi;
    std::size_t chosen = targets.size();
    for (std::size_t k = 0; k < targets.size(); ++k) {
      if (taken[k]) continue;
      const double angle = targets[k].direction.angleTo(joint->situation.xAxis);
      if (angle < best) {
        best = angle;
        chosen = k;
      }
    }
    // No symbol joint is left for this one, so it keeps its place.
    if (chosen == targets.size()) continue;
    AcGePoint3d position = targets[chosen].position;
    // The symbol's position is turned about the origin by the angle between the two directions, a
    // quarter turn for a joint at right angles to its symbol joint.
    position.rotateBy(best, targets[chosen].direction.perpVector(), AcGePoint3d::kOrigin);
    joint->situation.origin = position;
    taken[chosen] = true;
  }
}
