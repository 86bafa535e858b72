// The product record: the versioned head of every product's filed form.
#include <cmath>

#include "calc/MvDiagram.h"
#include "calc/MvDiagramKinds.h"
#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "joint/MvInsulation.h"
#include "joint/MvJoint.h"
#include "object/MvObjectClass.h"
#include "product/MvOldModelNames.h"
#include "product/MvProduct.h"
#include "settings/MvRegUnits.h"

namespace {
// Record versions whose layouts differ from their neighbours.
constexpr int kRefusedVersion = 26;        // never readable
// A version number selects which fields a record holds, so the reader tests it before each group
// that older records lack. A version 7 record, for example, has the set name (from 6) but no
// product number (from 8), and reading one there would consume bytes of the next field.
constexpr int kFirstWithSystemClass = 2;
constexpr int kFirstWithPressureDrop = 3;
constexpr int kFirstWithSetName = 6;
constexpr int kFirstWithProductNumber = 8;
constexpr int kFirstWithDiagramKind = 9;
constexpr int kFirstWithCustomString = 10;
// Named by its last version, not its first: records up to 11 end the joint block after the soft
// joints, and the hard joint count follows from 12 on.
constexpr int kLastWithoutHardJoints = 11;
constexpr int kFirstWithAutoInserted = 12;
constexpr int kFirstWithIdNumber = 16;
constexpr int kFirstWithDiscipline = 17;
constexpr int kFirstWithArtNr = 19;
constexpr int kFirstWithGuid = 28;
constexpr int kFirstWithFlangedExtra = 29;
constexpr int kFirstWithExtendedData = 400;
constexpr int kFirstWithAuxFlags = 409;

[[noreturn]] void Refuse() { throw MvDef::eRecordRefused; }

using MvRecordRead::Read;
using MvRecordRead::ReadCount;

// Only NaN fails this test; an infinite value passes.
bool IsNumber(double v) { return !std::isnan(v); }
}  // namespace

// Tests the product against the limits the reader enforces, without writing anything. OutFields()
// relies on it to refuse before the first item, and MvProductTable::Share() to learn whether a
// later clone would be refused.
MvDef::ErrorStatus MvProduct::CheckWritable() const {
  if (connections.size() > kMaxConnections) return MvDef::eRecordRefused;
  if (joints.NumberOfHardJoints() > kMaxHardJoints) return MvDef::eRecordRefused;
  // The reader recreates a joint from its class name alone, so a class that is not registered
  // could be written but never read back. Empty entries pass, since the writing loops skip them.
  for (const auto& [index, joint] : joints.GetEntries())
    if (joint && !MvObjectClass::Get(joint->GetClassName().c_str())) return MvDef::eRecordRefused;
  // A diagram marked as not stored may be of any kind, because WriteDiagram() files it as absent.
  if (diagram && !diagram->IsNotStored() && !IsFiledDiagramKind(diagram->IsKindOf()))
    return MvDef::eRecordRefused;
  return MvDef::eOk;
}

// Writes the newest layout whatever version the product was read from. The order of the calls is
// the format: InFields() must read the same items in the same order, and a new item needs a new
// version and a matching guard there.
void MvProduct::OutFields(MvFiler* filer) {
  if (CheckWritable() != MvDef::eOk) Refuse();
  // The filer learns the version before any nested object writes itself, as it does before the
  // nested reads in InFields().
  filer->SetVersion(kRecordVersion);
  filer->WriteItem(kRecordVersion);
  filer->WriteItem(situation);
  OutFieldsJointsAndConns(filer);
  filer->WriteItem(handle.source);
  filer->WriteItem(handle.text);
  filer->WriteItem(maker);
  filer->WriteItem(systemName);
  filer->WriteItem(productSizeName);
  filer->WriteItem(systemClass);
  filer->WriteItem(model);
  filer->WriteItem(floor);
  filer->WriteItem(designFlow);
  filer->WriteItem(flow);
  WriteDiagram(filer);
  filer->WriteItem(pressureDrop);
  filer->WriteItem(setName);
  // The flag tells the reader whether an insulation block follows; without it the next item would
  // be taken for one.
  filer->WriteItem(insulation != nullptr);
  if (insulation) insulation->OutFields(filer);
  filer->WriteItem(material);
  filer->WriteItem(designStatus);
  filer->WriteItem(dimensionStatus);
  filer->WriteULong(productNumber);
  filer->WriteItem(customString);
  filer->WriteItem(autoInserted);
  filer->WriteULong(calculationNumber);
  filer->WriteULong(idNumber);
  filer->WriteItem(status);
  filer->WriteItem(sound);
  filer->WriteItem(disciplineName);
  filer->WriteItem(artNr);
  filer->WriteItem(guid);
  filer->WriteItem(pieceLabel);
  extendedData->OutFields(filer);
  filer->WriteItem(liningType);
  filer->WriteItem(auxDouble2);
  filer->WriteItem(auxFlag);
  filer->WriteItem(positionLocked);
  // A missing map and an empty one are filed alike, as a count of 0.
  filer->WriteItem(properties ? static_cast<int>(properties->size()) : 0);
  if (properties) {
    for (const auto& [key, value] : *properties) {
      filer->WriteItem(key);
      filer->WriteItem(value);
    }
  }
  filer->WriteItem(auxInt2);
  filer->WriteItem(totalPressureDrop);
  filer->WriteItem(auxInt1);
  filer->WriteItem(auxDouble1);
  filer->WriteItem(auxInt4);
  filer->WriteItem(auxInt3);
}

// Files a presence flag, then the kind, then the diagram's own fields. The kind must come first,
// since ReadDiagram() has to build the right object before it can read the fields.
void MvProduct::WriteDiagram(MvFiler* filer) {
  const bool filed = diagram && !diagram->IsNotStored();
  filer->WriteItem(filed);
  if (!filed) return;
  // Refreshed from the diagram itself, so the kind filed cannot differ from the layout that
  // follows it.
  diagramType = diagram->IsKindOf();
  filer->WriteItem(diagramType);
  diagram->OutFields(filer);
}

// Files the connections, then the soft joints, then the hard ones. A soft joint carries its index;
// a hard one does not, because the reader places hard joints at 0, 1, 2 in the order written.
void MvProduct::OutFieldsJointsAndConns(MvFiler* filer) {
  filer->WriteItem(connections.size());
  for (int i = 0; i < connections.size(); ++i) {
    // An empty slot is filed as an empty record, so the count read matches the list.
    const MvProductConnection* c = connections.GetAt(i);
    const MvProductConnection none;
    const MvProductConnection& record = c ? *c : none;
    filer->WriteItem(static_cast<int>(record.jointIndex));
    filer->WriteItem(static_cast<int>(record.otherJointIndex));
    filer->WriteULong(record.otherProductId.Data());
    filer->WriteItem(record.otherHandle.source);
    filer->WriteItem(record.otherHandle.text);
  }
  // The reader loops exactly this many times, so the count has to equal the number of joints the
  // loop below writes. The same holds for the hard joints.
  filer->WriteItem(joints.NumberOfSoftJoints());
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (!joint || joint->IsHard()) continue;
    filer->WriteItem(joint->GetClassName());
    filer->WriteItem(index);
    joint->OutFields(filer);
  }
  filer->WriteItem(joints.NumberOfHardJoints());
  for (const auto& [index, joint] : joints.GetEntries()) {
    if (!joint || !joint->IsHard()) continue;
    filer->WriteItem(joint->GetClassName());
    joint->OutExtraFields(filer);
  }
}

// Reads a record of the current or an older version. Fields the version lacks keep what
// InitializeExchangeValues() left in them, unless set below. A refusal throws, possibly midway,
// when some fields have already been overwritten.
void MvProduct::InFields(MvFiler* filer) {
  bodyKey = 0;
  InitializeExchangeValues();
  Read(filer, &version);
  filer->SetVersion(version);
  // A newer record may have a layout this reader does not know, so it is refused before any field
  // is read.
  if (version > kRecordVersion || version == kRefusedVersion) Refuse();

  Read(filer, &situation);
  // One bad coordinate resets the whole point: (NaN, 5, 0) becomes (0, 0, 0), not (0, 5, 0).
  if (!IsNumber(situation.origin.x) || !IsNumber(situation.origin.y) || !IsNumber(situation.origin.z))
    situation.origin = AcGePoint3d(0, 0, 0);
  const AcGeVector3d& x = situation.xAxis;
  const AcGeVector3d& y = situation.yAxis;
  // The axes are reset as a pair: replacing only the bad one could leave two axes that are not
  // perpendicular.
  if (!IsNumber(x.x) || !IsNumber(x.y) || !IsNumber(x.z) || !IsNumber(y.x) || !IsNumber(y.y) ||
      !IsNumber(y.z)) {
    situation.xAxis = AcGeVector3d(1, 0, 0);
    situation.yAxis = AcGeVector3d(0, 1, 0);
  }
  // An impossible block would leave the rest of the record unreadable.
  if (!InFieldsJointsAndConns(filer)) Refuse();

  Read(filer, &handle.source);
  Read(filer, &handle.text);
  Read(filer, &maker);
  // Replaces makers such as "IDB_7" or "4711", while "A4" stays. The comparison also works on
  // strings shorter than four characters, but the look at the first character needs the test for
  // empty.
  if (maker.compare(0, 4, "IDB_") == 0 || (!maker.empty() && maker[0] == '4')) maker = "MERVIK";
  Read(filer, &systemName);
  Read(filer, &productSizeName);

  if (version >= kFirstWithSystemClass) {
    Read(filer, &systemClass);
    Read(filer, &model);
    Read(filer, &floor);
    Read(filer, &designFlow);
    Read(filer, &flow);
    ReadDiagram(filer);
  }
  if (version >= kFirstWithPressureDrop) Read(filer, &pressureDrop);
  if (version >= kFirstWithSetName) {
    Read(filer, &setName);
    // These set names override the maker read further up, so this has to follow both reads.
    if (setName == "QF Duct System")
      maker = "Dantherm Filtration";
    else if (setName == "Flexit")
      maker = "Flexit";
    ReadInsulation(filer);
    Read(filer, &material);
    Read(filer, &designStatus);
    Read(filer, &dimensionStatus);
  }
  if (version >= kFirstWithProductNumber) Read(filer, &productNumber);
  if (version >= kFirstWithCustomString) Read(filer, &customString);
  if (version >= kFirstWithAutoInserted) {
    Read(filer, &autoInserted);
    Read(filer, &calculationNumber);
  }
  if (version >= kFirstWithIdNumber) Read(filer, &idNumber);
  if (version >= kFirstWithDiscipline) {
    Read(filer, &status);
    Read(filer, &sound);
    Read(filer, &disciplineName);
  }
  if (version >= kFirstWithArtNr) Read(filer, &artNr);
  if (setName == "pipe") setName = "Piping";
  if (version >= kFirstWithGuid) {
    Read(filer, &guid);
    // An empty value in the record is filled in at once: the guid is created, and the label
    // becomes the product number, so 12 gives "12". The number has been read by then, as it came
    // in at version 8.
    if (guid.empty()) CreateGuid();
    Read(filer, &pieceLabel);
    if (pieceLabel.empty()) pieceLabel = std::to_string(productNumber);
  }
  if (version >= kFirstWithExtendedData) {
    extendedData->InFields(filer);
    Read(filer, &liningType);
  }
  // The US catalogue renamed its models when this version came in.
  if (version < kFirstWithExtendedData && MvRegUnits::GetCountryName() == "US") MvOldModelNames::Renew(model);
  if (version >= kFirstWithAuxFlags) {
    Read(filer, &auxDouble2);
    Read(filer, &auxFlag);
  } else {
    auxDouble2 = 0.0;
    auxFlag = false;
  }
  // Higher versions were refused above, so this block is read for the current version only. When
  // kRecordVersion is raised, the guard needs a fixed constant for today's version, or records
  // written today would skip these fields.
  if (version >= kRecordVersion) {
    Read(filer, &positionLocked);
    ReadProperties(filer);
    Read(filer, &auxInt2);
    Read(filer, &totalPressureDrop);
    Read(filer, &auxInt1);
    Read(filer, &auxDouble1);
    Read(filer, &auxInt4);
    Read(filer, &auxInt3);
  }
  // Comes last because it needs the system name, system class, discipline name and joints from the
  // record.
  RebindSystem();
}

void MvProduct::ReadDiagram(MvFiler* filer) {
  bool present = false;
  Read(filer, &present);
  if (!present) {
    diagram.reset();
    return;
  }
  // Records before version 9 name no kind; their diagram is read as a standard one.
  int kind = MvDef::eStandardDiagram;
  if (version >= kFirstWithDiagramKind) {
    Read(filer, &diagramType);
    kind = ReadDiagramKind(diagramType);
  }
  // A diagram of another kind has another layout: reading it as the one held would
  // misread the rest of the record.
  if (!diagram || diagram->IsKindOf() != kind) diagram = NewDiagramOfKind(kind);
  if (diagram->InFields(filer, version) == 0) Refuse();
}

void MvProduct::ReadInsulation(MvFiler* filer) {
  bool present = false;
  Read(filer, &present);
  if (!present) {
    insulation.reset();
    return;
  }
  if (!insulation) insulation = std::make_unique<MvInsulation>();
  if (!insulation->InFields(filer, version)) Refuse();
}

void MvProduct::ReadProperties(MvFiler* filer) {
  const int count = ReadCount(filer);
  // With no pairs filed, the map held is left as it is.
  if (count == 0) return;
  // The pairs are gathered aside and put in place after the last one, so a read that throws leaves
  // the held map whole.
  auto read = std::make_unique<std::map<std::string, std::string>>();
  for (int i = 0; i < count; ++i) {
    std::string key;
    std::string value;
    Read(filer, &key);
    Read(filer, &value);
    // If a key occurs twice, the later value wins.
    read->insert_or_assign(std::move(key), std::move(value));
  }
  properties = std::move(read);
}

// Returns false only for too many connections, before anything held is purged; the other failures
// throw.
bool MvProduct::InFieldsJointsAndConns(MvFiler* filer) {
  const int connectionCount = ReadCount(filer);
  if (connectionCount > kMaxConnections) return false;
  connections.PurgeAll();
  for (int i = 0; i < connectionCount; ++i) {
    auto* c = new MvProductConnection;
    // Appended before its fields are read, so the list already holds the record if a read throws.
    connections.Append(c);
    int jointIndex = 0;
    int otherJointIndex = 0;
    std::uint32_t otherId = 0;
    Read(filer, &jointIndex);
    Read(filer, &otherJointIndex);
    Read(filer, &otherId);
    Read(filer, &c->otherHandle.source);
    Read(filer, &c->otherHandle.text);
    c->jointIndex = jointIndex;
    c->otherJointIndex = otherJointIndex;
    c->otherProductId.Set(otherId);
  }

  // The hard joints stay: ReadHardJoints() matches them against the record and needs their number.
  joints.PurgeAllSoftJoints();
  const int softCount = ReadCount(filer);
  for (int i = 0; i < softCount; ++i) {
    std::string className;
    int index = 0;
    Read(filer, &className);
    Read(filer, &index);
    ReadJoint(filer, className, index);
  }
  if (version <= kLastWithoutHardJoints) return true;
  ReadHardJoints(filer, joints.NumberOfHardJoints());
  return true;
}

void MvProduct::ReadJoint(MvFiler* filer, const std::string& className, int index) {
  // A joint of an unknown class has a layout the reader cannot step over.
  std::unique_ptr<MvJoint> joint(MvJoint::Create(className.c_str()));
  if (!joint) Refuse();
  joint->InFields(filer);
  // If the list does not accept the joint, the unique_ptr keeps it and deletes it here.
  if (joints.Insert(joint.get(), index)) joint.release();
}

// Matches hard joints by position: a joint of the filed class is kept and only reads its extra
// fields, one of another class is replaced. oldHardCount is the number held before the record
// changes it.
void MvProduct::ReadHardJoints(MvFiler* filer, int oldHardCount) {
  const int n = ReadCount(filer);
  if (n > kMaxHardJoints) Refuse();
  // A product with fewer hard joints than stored is rebuilt from scratch; each joint is
  // made as its class name is read, so a damaged count costs nothing before the record
  // runs out.
  const bool rebuild = n > oldHardCount;
  if (rebuild) joints.PurgeAll();
  for (int i = 0; i < n; ++i) {
    std::string className;
    Read(filer, &className);
    bool converted = false;
    // Old class names are mapped to the present ones before the comparison, so a joint already of
    // the new class is not replaced.
    if (className == "VFlatOvalEnd") {
      className = "VFlatOvalMale";
    } else if (className == "VRectEnd") {
      className = "VRectFlanged";
      converted = true;
    }
    // Makes an empty slot at this position, which the replacement below then fills.
    if (rebuild) joints.Insert(nullptr, i);
    if (!joints.Exists(i)) Refuse();
    // A reference to the list's own pointer, so assigning to it changes the list.
    MvJoint*& slot = joints[static_cast<unsigned>(i)];
    if (!slot || slot->GetClassName() != className) {
      // Created before the old joint is deleted: an unknown class then leaves the slot valid.
      MvJoint* replacement = MvJoint::Create(className.c_str());
      if (!replacement) Refuse();
      delete slot;
      slot = replacement;
    }
    // These joints were filed without extra fields; reading some would consume the next joint's
    // class name. A "VRectEnd" never has them, a "VRectFlanged" has them from version 29.
    const bool noExtra = className == "VRectFlanged" && (version < kFirstWithFlangedExtra || converted);
    if (!noExtra) slot->InExtraFields(filer);
  }
  // A rectangular side product keeps the ends its class built; the record's extra ends
  // and the soft joints on its sides go.
  if (joints.NumberOfHardJoints() > oldHardCount && IsKindOf(MvObjectClass::Get("VRectSideProduct")))
    TrimToHardJoints(oldHardCount);
}

// Removes the joints from index count upwards. With count 4 and hard joints at 0 to 5, it deletes
// 4, then 5, and stops. The soft joints go first, so the search cannot hit one of them.
void MvProduct::TrimToHardJoints(int count) {
  joints.PurgeAllSoftJoints();
  const MvJointPList::Entries& entries = joints.GetEntries();
  while (joints.NumberOfHardJoints() > count) {
    const auto lowest = entries.lower_bound(count);
    // Without a joint at or above count nothing more can be removed, and the loop would not end.
    if (lowest == entries.end()) break;
    joints.Delete(lowest->first);
  }
}
