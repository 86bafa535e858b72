// Collects the error messages of the running command, so that the command can show all
// its failures at its end, in one message box or as numbered entries on the command
// line. One instance per process, reached through Instance; the free functions below
// work on it.
#pragma once

#include <memory>

class MvErrorHandler {
 public:
  // The one collector, made on first use; it lives until the process ends (nothing
  // deletes it). Never null.
  static MvErrorHandler* Instance();

  MvErrorHandler();
  MvErrorHandler(const MvErrorHandler&) = delete;
  MvErrorHandler& operator=(const MvErrorHandler&) = delete;
  virtual ~MvErrorHandler();

 private:
  friend void AddCommandError(const char* message);
  friend void BeginCommandErrors(const char* command, bool clearMessages);
  friend void ReportCommandErrors(bool asMessageBox);

  struct Data;
  std::unique_ptr<Data> data;  // owned
};

// Appends a copy of the message (null counts as empty).
void AddCommandError(const char* message);
// Names the command (null counts as empty) and, when asked, forgets earlier messages.
void BeginCommandErrors(const char* command, bool clearMessages);
// Shows what was collected, in a message box or on the command line; nothing when there
// are no messages. Reporting changes nothing.
void ReportCommandErrors(bool asMessageBox);
