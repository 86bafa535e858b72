/*
 * Registers the run-time classes of a shell-capturing draw context and implements the capture
 * itself. The geometry's shell call copies its arrays into a record and appends that record to the
 * draw object, which owns it until a caller takes the list. A record then answers its counts by
 * walking its face list. The class descriptors sit in file-level pointers that stay null until the
 * matching rxInit has run.
 */
#include "host/AsdkCustomWorldDraw.h"

#include <algorithm>
#include <cstdlib>

#include "arx/AcDbHostApplicationServices.h"
#include "arx/AcGiEdgeData.h"
#include "arx/AcGiFaceData.h"
#include "arx/AcGiVertexData.h"
#include "arx/AcRxClass.h"

namespace {

// Owned by the host's class dictionary once registered.
AcRxClass* gpWorldDrawDesc = nullptr;
AcRxClass* gpWorldGeometryDesc = nullptr;
AcRxClass* gpTraitsDesc = nullptr;
AcRxClass* gpContextDesc = nullptr;

// Makes the descriptor only while desc is null, so a repeated rxInit keeps the registered one; the
// hierarchy is rebuilt on each call.
void Register(AcRxClass*& desc, const ACHAR* name, const ACHAR* parent) {
  if (desc == nullptr) desc = newAcRxClass(name, parent, 0, 0);
  acrxBuildClassHierarchy();
}

}  // namespace

AsdkShellData::~AsdkShellData() {
  delete[] pVertexList;
  delete[] pFaceList;
  delete pEdgeData;
  delete pFaceData;
  delete pVertexData;
}

template <class Visit>
void AsdkShellData::WalkFaces(Visit visit) const {
  if (pFaceList == nullptr) return;
  for (Adesk::UInt32 at = 0; at < faceListSize;) {
    const Adesk::Int32 count = pFaceList[at];
    // Widening to 64 bits first lets even the most negative count have an absolute value.
    const Adesk::UInt32 size = static_cast<Adesk::UInt32>(std::abs(static_cast<Adesk::Int64>(count)));
    if (size > faceListSize - at - 1) return;
    // A hole loop is stepped over without a visit: {4,0,1,2,3,-3,4,5,6} calls visit(4) once, moves
    // at from 0 to 5 and then to 9, so faceCount gives 1 and vertexReferenceCount gives 4.
    if (count > 0) visit(size);
    at += size + 1;
  }
}

int AsdkShellData::faceCount() const {
  int faces = 0;
  WalkFaces([&](Adesk::UInt32) { ++faces; });
  return faces;
}

int AsdkShellData::vertexReferenceCount() const {
  int references = 0;
  WalkFaces([&](Adesk::UInt32 vertices) { references += static_cast<int>(vertices); });
  return references;
}

int AsdkShellData::setFaceColor(short color) {
  // One entry per counted face. Refilling may move the buffer, so new face data is made over it
  // afterwards.
  faceColors_.assign(static_cast<size_t>(faceCount()), color);
  delete pFaceData;
  pFaceData = new AcGiFaceData;
  pFaceData->setColors(faceColors_.data());
  return 0;
}

AcRxClass* AsdkCustomSubEntityTraits::desc() { return gpTraitsDesc; }
AcRxClass* AsdkCustomSubEntityTraits::isA() const { return desc(); }
void AsdkCustomSubEntityTraits::rxInit() {
  Register(gpTraitsDesc, L"AsdkCustomSubEntityTraits", L"AcGiSubEntityTraits");
}

AcRxClass* AsdkCustomContext::desc() { return gpContextDesc; }
AcRxClass* AsdkCustomContext::isA() const { return desc(); }
void AsdkCustomContext::rxInit() { Register(gpContextDesc, L"AsdkCustomContext", L"AcGiContext"); }
AcDbDatabase* AsdkCustomContext::database() const { return acdbHostApplicationServices()->workingDatabase(); }

AcRxClass* AsdkCustomWorldGeometry::desc() { return gpWorldGeometryDesc; }
AcRxClass* AsdkCustomWorldGeometry::isA() const { return desc(); }
void AsdkCustomWorldGeometry::rxInit() {
  Register(gpWorldGeometryDesc, L"AsdkCustomWorldGeometry", L"AcGiWorldGeometry");
}

bool AsdkCustomWorldGeometry::shell(Adesk::UInt32 nbVertex, const AcGePoint3d* pVertexList,
                                    Adesk::UInt32 faceListSize, const Adesk::Int32* pFaceList, const AcGiEdgeData*,
                                    const AcGiFaceData*, const AcGiVertexData*, const resbuf*, bool) const {
  // A call without vertices or faces still leaves a record, with null lists and zero sizes.
  auto* record = new AsdkShellData;
  if (pVertexList != nullptr && nbVertex > 0) {
    record->nbVertex = nbVertex;
    record->pVertexList = new AcGePoint3d[nbVertex];
    std::copy(pVertexList, pVertexList + nbVertex, record->pVertexList);
  }
  if (pFaceList != nullptr && faceListSize > 0) {
    record->faceListSize = faceListSize;
    record->pFaceList = new Adesk::Int32[faceListSize];
    std::copy(pFaceList, pFaceList + faceListSize, record->pFaceList);
  }
  // The method is const, but the reference member still lets it change the drawing, which owns the
  // record from here.
  draw_.addShell(record);
  return false;
}

AcRxClass* AsdkCustomWorldDraw::desc() { return gpWorldDrawDesc; }
AcRxClass* AsdkCustomWorldDraw::isA() const { return desc(); }
void AsdkCustomWorldDraw::rxInit() { Register(gpWorldDrawDesc, L"AsdkCustomWorldDraw", L"AcGiWorldDraw"); }

AsdkCustomWorldDraw::AsdkCustomWorldDraw()
    : shells_(8),
      initial_(new AsdkShellData),
      traits_(std::make_unique<AsdkCustomSubEntityTraits>()),
      geometry_(std::make_unique<AsdkCustomWorldGeometry>(*this)),
      context_(std::make_unique<AsdkCustomContext>()) {}

AsdkCustomWorldDraw::~AsdkCustomWorldDraw() {
  for (int i = 0; i < shells_.length(); ++i) delete shells_[i];
  delete initial_;
}

AsdkShellData* AsdkCustomWorldDraw::initialShell() {
  AsdkShellData* initial = initial_;
  // Nulling the member passes ownership on; a second call gives null.
  initial_ = nullptr;
  return initial;
}

AcArray<AsdkShellData*> AsdkCustomWorldDraw::shells() {
  AcArray<AsdkShellData*> taken = shells_;
  // Emptying the array after the copy keeps the destructor from deleting records the caller now
  // owns.
  shells_.removeAll();
  return taken;
}
