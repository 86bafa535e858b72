// The host's document manager. cadhost has one open document at a time: the document of
// the working database. Strings sent for execution are queued and run by the host's
// command line after the running command has ended, as if typed.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "arx/AcAdesk.h"
#include "arx/Acad.h"

#include "arx/AcDbTransactionManager.h"

class AcDbDatabase;

class AcApDocument {
 public:
  AcDbDatabase* database() const;
  // The transactions of the document's database (owned by it); null without one.
  AcTransactionManager* transactionManager() const;
};

class AcApDocManager {
 public:
  // The document of the working database; null when there is none. The pointer stays
  // valid for the process.
  AcApDocument* curDocument() const;
  // Queues the text for the document's command line; "\n" ends a line. activate, the
  // wrap-up of an inactive document and echoing change nothing with one document.
  // eNoDatabase (nothing queued) for a null document or text.
  Acad::ErrorStatus sendStringToExecute(AcApDocument* document, const ACHAR* text, bool activate = true,
                                        bool wrapUpInactiveDoc = false, bool echoString = true);

  // For the host: the next queued line, taken out of the queue.
  std::optional<std::wstring> takePendingLine();

 private:
  std::deque<std::wstring> pending_;
  std::wstring partial_;  // text after the last "\n" sent, not ended yet
};

AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()
