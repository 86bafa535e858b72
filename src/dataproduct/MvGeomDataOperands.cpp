/*
 * Files an object whose class is known only at run time: the class name goes first, and on reading
 * it selects the class to create, which then reads its own fields. Operands can hold operands, so
 * Read and Serialize call themselves through the objects they create. A counter per thread limits
 * that nesting in both forms.
 */
#include "dataproduct/MvGeomDataOperands.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "filing/MvXMLfilerX.h"
#include "filing/MvXMLfilerXMarkState.h"
#include "object/MvObjectClass.h"

namespace MvGeomDataOperands {
namespace {

// How deep the operands being read on this thread nest.
thread_local int tDepth = 0;

class DepthGuard {
 public:
  // The counter rises even when the level is refused, and the destructor lowers it in either case,
  // so it stays balanced when an exception unwinds. Level 1000 is allowed, level 1001 refused.
  DepthGuard() : allowed_(++tDepth <= kMaxOperandDepth) {}
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  ~DepthGuard() { --tDepth; }
  bool allowed() const { return allowed_; }

 private:
  bool allowed_;
};

}  // namespace

void Write(MvFiler* filer, MvGeomDataObject* object) {
  if (object == nullptr) {
    filer->WriteString("");
    return;
  }
  filer->WriteString(object->GetClassName());
  object->OutFields(filer);
}

void Read(MvFiler* filer, MvGeomDataObjectPtr& object) {
  // The old object goes first, so object is null whenever the reading below throws.
  object.reset();
  std::string name;
  MvRecordRead::Read(filer, &name);
  if (name.empty()) return;
  // A name of another class says the record is not what this reader knows: the items
  // after it would be misread.
  MvGeomDataObjectPtr made(MvGeomDataObject::Create(name.c_str()));
  // The guard must live until the return, because the InFields call below reads the nested
  // operands that it counts.
  const DepthGuard depth;
  if (!made || !depth.allowed()) throw MvDef::eRecordRefused;
  made->InFields(filer);
  object = std::move(made);
}

std::uint32_t ReadCount(MvFiler* filer) {
  std::uint32_t count = 0;
  MvRecordRead::Read(filer, &count);
  return count;
}

bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters, MvGeomDataObjectPtr& object) {
  switch (filer->GetMode()) {
    case MvXMLfilerX::kLoad: {
      const DepthGuard depth;
      std::string name;
      MvGeomDataObjectPtr made;
      // Callers that read a list take this false as its end, so it is no error here.
      if (!depth.allowed() || !ExchangeClassName(filer, name, made)) return false;
      MvXMLfilerXMarkState element(filer, name.c_str());
      if (!element.entered) return false;
      made->Serialize(filer, parameters);
      // The object is handed over only after it has read its element; every earlier return leaves
      // the caller's pointer as it was.
      object = std::move(made);
      return true;
    }
    case MvXMLfilerX::kWrite: {
      std::string name;
      // For a writer the call only looks up the class name of object, and its false for a null
      // pointer ends the write before an element is made.
      if (!ExchangeClassName(filer, name, object)) return false;
      MvXMLfilerXMarkState element(filer, name.c_str());
      if (element.entered) object->Serialize(filer, parameters);
      return element.entered;
    }
    default: return false;
  }
}

}  // namespace MvGeomDataOperands
