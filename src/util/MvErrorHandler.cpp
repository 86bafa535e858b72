/*
 * Keeps a command name and its messages in one shared instance. BeginCommandErrors names the
 * command, AddCommandError appends to the list and ReportCommandErrors shows it. Reporting does
 * not empty the list, so old messages come up again until BeginCommandErrors is called with
 * clearMessages set.
 */
#include "util/MvErrorHandler.h"

#include <string>
#include <vector>

#include "arx/AcUt.h"
#include "util/MvUtil.h"
#include "win/WinMessageBox.h"

namespace {

MvErrorHandler* instance = nullptr;

// Building a std::string from a null pointer is undefined, so null is turned into empty text
// first.
std::string TextOf(const char* text) { return text != nullptr ? std::string(text) : std::string(); }

}  // namespace

struct MvErrorHandler::Data {
  std::string command;
  std::vector<std::string> messages;  // in the order added; duplicates stay
};

MvErrorHandler* MvErrorHandler::Instance() {
  if (instance == nullptr) instance = new MvErrorHandler();
  return instance;
}

MvErrorHandler::MvErrorHandler() : data(std::make_unique<Data>()) {}

MvErrorHandler::~MvErrorHandler() = default;

void AddCommandError(const char* message) { MvErrorHandler::Instance()->data->messages.push_back(TextOf(message)); }

void BeginCommandErrors(const char* command, bool clearMessages) {
  MvErrorHandler::Data& data = *MvErrorHandler::Instance()->data;
  data.command = TextOf(command);
  if (clearMessages) data.messages.clear();
}

void ReportCommandErrors(bool asMessageBox) {
  const MvErrorHandler::Data& data = *MvErrorHandler::Instance()->data;
  if (data.messages.empty()) return;
  if (asMessageBox) {
    // The text grows as needed: long names and messages are shown whole.
    std::string text = "Failed to perform command: " + data.command;
    for (const std::string& message : data.messages) text += "\n * " + message;
    MessageBoxW(nullptr, ToWideString(text).c_str(), L"Aerodux", MB_OK);
    return;
  }
  acutPrintf(L"\n\nFailed to perform command: %ls", ToWideString(data.command).c_str());
  int number = 0;
  // Numbering starts at 0, so the first entry reads Msg #0. Each message is passed as an argument,
  // so a percent sign in it is printed and not read as a format.
  for (const std::string& message : data.messages) {
    acutPrintf(L"\tMsg #%d: %ls", number++, ToWideString(message).c_str());
  }
  acutPrintf(L"\n");
}
