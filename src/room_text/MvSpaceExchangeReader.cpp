/*
 * Walks the children of the Spaces element side by side with the room records and copies a fixed
 * list of values from each element into its record. Every failed step throws a ReadFailure, which
 * unwinds to the public function, where it becomes the printed message and the false result.
 * Values are stored as they are read, so a failure leaves the earlier ones in place.
 */
#include "room_text/MvSpaceExchangeReader.h"

#include "arx/AcUt.h"
#include "msxml/msxml.h"
#include "room_text/MvSpace.h"
#include "room_text/MvSpaceExchangeNumber.h"
#include "util/MvUtil.h"
#include "win/WinCodePage.h"
#include "win/WinComApartment.h"

namespace {

// Each of these must be present in every element read: ReadSpace stops at a missing one, even when
// the record has no type for it.
constexpr const char* kReadBack[] = {
    "Name", "Zone", "SupplyAirFlow", "ExhaustAirFlow", "SupplyAirTemperature", "PrimarySupplyAirTemperature",
    "ReverbationTime", "MaxSoundPressureLevel", "Temperature", "TemperatureGradient", "CoolingLoad",
    "MaxVelocity", "OccupationDistance"};

// The thread in COM while the object lives; balanced only when joining succeeded.
class ComInitialization {
 public:
  // S_FALSE, the answer for a thread already in COM, also counts as success and needs its own
  // CoUninitialize.
  ComInitialization() : joined_(SUCCEEDED(CoInitialize(nullptr))) {}
  ComInitialization(const ComInitialization&) = delete;
  ComInitialization& operator=(const ComInitialization&) = delete;
  ~ComInitialization() {
    if (joined_) CoUninitialize();
  }

 private:
  bool joined_;
};

// Why the reading stopped.
struct ReadFailure {
  std::string message;
};

// The result of the DOM call; a failure (raised or an empty answer) stops the reading
// with the message.
template <class Call>
auto Require(Call call, const std::string& message) {
  try {
    auto result = call();
    // Thrown inside the try, but the handler below catches only _com_error, so the message gets
    // out unchanged.
    if (!result) throw ReadFailure{message};
    return result;
  } catch (const _com_error&) {
    throw ReadFailure{message};
  }
}

void Store(MvPropertyStorage& values, const std::string& name, const std::string& text) {
  double number = 0.0;
  switch (values.GetType(name)) {
    case MvPropertyStorage::String:
      values.Set(name, text, MvPropertyStorage::CreateOrUpdate);
      break;
    case MvPropertyStorage::Double:
      // A text such as "n/a" fails here and the record keeps its number.
      if (ReadExchangeNumber(text, number)) values.Set(name, number, MvPropertyStorage::CreateOrUpdate);
      break;
    case MvPropertyStorage::Integer:
      // 12.9 is stored as 12 and -12.9 as -12.
      if (ReadExchangeNumber(text, number)) values.Set(name, TruncateToInt32(number), MvPropertyStorage::CreateOrUpdate);
      break;
    case MvPropertyStorage::None:
      break;
  }
}

void ReadSpace(const IXMLDOMNodePtr& space, MvSpace& room) {
  for (const char* name : kReadBack) {
    const IXMLDOMNodePtr node = Require([&] { return space->selectSingleNode(win::AnsiToWide(name)); },
                                        std::string("Unable to locate XML node: ") + name);
    _variant_t value;
    try {
      value = node->GetnodeTypedValue();
    } catch (const _com_error&) {
      throw ReadFailure{"Unable to retrieve 'xmltext' text"};
    }
    // The length is taken from the BSTR, so a null one, whose length is 0, reads as an empty text.
    if (value.vt == VT_BSTR)
      Store(room.GetProperties(), name, win::WideToAnsi(std::wstring_view(value.bstrVal, SysStringLen(value.bstrVal))));
  }
}

void ReadRooms(const std::string& path, std::vector<MvSpace>& rooms) {
  IXMLDOMDocumentPtr document;
  if (FAILED(document.CreateInstance(CLSID_DOMDocument))) throw ReadFailure{"Unable to create XML parser object"};
  // A synchronous load returns only after parsing, so the error code checked next is final.
  document->Putasync(false);
  const std::string loadFailure = "Unable to load XML document into the parser";
  Require([&] { return document->load(win::AnsiToWide(path)) && document->GetparseError()->GeterrorCode() == 0; },
          loadFailure);
  const IXMLDOMNodePtr spaces =
      Require([&] { return document->selectSingleNode(L"Spaces"); }, "Unable to locate 'Spaces' XML node");
  // An empty Spaces element counts as success; without this test the null first child would be
  // reported as a failure.
  if (!spaces->hasChildNodes()) return;
  IXMLDOMNodePtr space = Require([&] { return spaces->GetfirstChild(); }, "Unable to locate first space");
  for (std::size_t position = 0; space && position < rooms.size(); ++position) {
    ReadSpace(space, rooms[position]);
    space = space->GetnextSibling();
  }
}

}  // namespace

bool ReadSpaceExchangeXml(const std::string& path, std::vector<MvSpace>& rooms) {
  // Outlives the DOM pointers, which are local to ReadRooms, so they are released before the
  // thread leaves COM.
  ComInitialization com;
  try {
    ReadRooms(path, rooms);
    return true;
  } catch (const ReadFailure& failure) {
    acutPrintf(L"\nAn error occured during parsing");
    acutPrintf(L"\nMessage: %ls.\n", win::AnsiToWide(failure.message).c_str());
    return false;
  }
}
