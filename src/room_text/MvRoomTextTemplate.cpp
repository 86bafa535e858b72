/*
 * Fills the template with its default lists and moves it to and from a file, using the shared tag
 * and version header. ReadFileData and WriteFileData must keep the same sequence of numbers,
 * classes, kinds and flag, since nothing in the file names the lists. A read gathers everything in
 * locals and touches the members only once the last item has arrived.
 */
#include "room_text/MvRoomTextTemplate.h"

#include "filing/MvFileFiler.h"
#include "room_text/MvRecordSet.h"

namespace {

constexpr const char* kTag = "MvRoomTe";
constexpr int kVersion = 1;

// A count is refused when its entries, four bytes each at least, cannot all be left.
template <class T>
bool ReadList(MvFileFiler& filer, std::vector<T>& list) {
  int count = 0;
  // The sign is tested before the cast, and the product is formed in 64 bits so that a huge count
  // cannot wrap. A count of 1000 with 3000 bytes left asks for 4000 and is refused before the loop
  // starts.
  if (!record_set::ReadAll(&filer, &count) || count < 0 ||
      static_cast<unsigned long long>(count) * 4 > filer.RemainingBytes()) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    T value{};
    if (!record_set::ReadAll(&filer, &value)) return false;
    list.push_back(std::move(value));
  }
  return true;
}

template <class T>
void WriteList(MvFileFiler& filer, const std::vector<T>& list) {
  filer.WriteItem(static_cast<int>(list.size()));
  for (const T& value : list) filer.WriteItem(value);
}

}  // namespace

MvRoomTextTemplate::MvRoomTextTemplate() { CreateDefaults(); }

// Replaces the filed members only; rowMarks and objects keep what they hold.
void MvRoomTextTemplate::CreateDefaults() {
  numbers = {0, 1};
  productClasses = {"VTerminal",         "VCircSilencer",     "VRectSilencer",
                    "VRectBendSilencer", "VRectCircSilencer", "VCircBendSilencer",
                    "VCircBalancingDamper", "VCircStraight",  "VRectStraight"};
  kinds = {"static", "static", "components", "flow"};
  flag = true;
}

bool MvRoomTextTemplate::ReadFileData(const std::string& fileName) {
  MvFileFiler filer;
  if (filer.SetFileName(fileName.c_str(), MvFileFiler::eRead) != MvDef::eOk ||
      !record_set::ReadHeader(&filer, kTag, kVersion)) {
    return false;
  }
  std::vector<int> readNumbers;
  std::vector<std::string> readClasses;
  std::vector<std::string> readKinds;
  bool readFlag = true;
  if (!ReadList(filer, readNumbers) || !ReadList(filer, readClasses) || !ReadList(filer, readKinds) ||
      !record_set::ReadAll(&filer, &readFlag)) {
    return false;
  }
  numbers = std::move(readNumbers);
  productClasses = std::move(readClasses);
  kinds = std::move(readKinds);
  flag = readFlag;
  return true;
}

bool MvRoomTextTemplate::WriteFileData(const std::string& fileName) const {
  MvFileFiler filer;
  if (filer.SetFileName(fileName.c_str(), MvFileFiler::eWrite) != MvDef::eOk) return false;
  filer.WriteItem(kTag);
  filer.WriteItem(kVersion);
  WriteList(filer, numbers);
  WriteList(filer, productClasses);
  WriteList(filer, kinds);
  filer.WriteItem(flag);
  // The single writes are not checked one by one. The answer rests on the filer's status, asked
  // after Close so that a failure in closing counts too.
  filer.Close();
  return filer.Status() == MvDef::eOk;
}
