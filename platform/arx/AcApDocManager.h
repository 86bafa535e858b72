// The host's document manager: the open documents, each owning one drawing database, and
// the current one, whose database is the working database. The host opens, activates and
// closes documents (cadhost's NEW, OPEN, DOC n, CLOSE); applications read them and are
// told through document-manager reactors.
//
// A working database that no document holds (a program that sets it directly, as tests
// do) is served by one standing document whose database is always the working one; it
// is never created, destroyed or listed.
//
// Strings sent for execution are queued and run by the host's command line after the
// running command has ended, as if typed.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arx/AcAdesk.h"
#include "arx/Acad.h"

#include "arx/AcDbTransactionManager.h"

class AcDbDatabase;

namespace AcAp {
enum DocLockMode { kNone = 0, kAutoWrite = 1, kNotLocked = 2, kWrite = 4, kProtectedAutoWrite = 8, kRead = 0x10,
                   kXWrite = 0x20 };
}  // namespace AcAp

class AcApDocument {
 public:
  // The standing document's form: the working database, whatever it is.
  AcApDocument() = default;
  AcApDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName);
  ~AcApDocument();
  AcApDocument(const AcApDocument&) = delete;
  AcApDocument& operator=(const AcApDocument&) = delete;

  AcDbDatabase* database() const;
  // The transactions of the document's database (owned by it); null without one.
  AcTransactionManager* transactionManager() const;
  // The file the document was opened from; empty for a new drawing.
  const ACHAR* fileName() const { return fileName_.c_str(); }
  // The mode of the innermost lock held; kNotLocked without one.
  AcAp::DocLockMode lockMode() const { return locks_.empty() ? AcAp::kNotLocked : locks_.back(); }

 private:
  friend class AcApDocManager;
  std::unique_ptr<AcDbDatabase> database_;  // owned; null for the standing document
  std::wstring fileName_;
  std::vector<AcAp::DocLockMode> locks_;
};

// Told about the documents' lives; added to and removed from the document manager, which
// does not own it.
class AcApDocManagerReactor {
 public:
  virtual ~AcApDocManagerReactor() = default;
  virtual void documentCreated(AcApDocument* /*document*/) {}
  virtual void documentBecameCurrent(AcApDocument* /*document*/) {}
  virtual void documentToBeDestroyed(AcApDocument* /*document*/) {}
};

// Walks the open documents in the order they were opened; the caller deletes it.
class AcApDocumentIterator {
 public:
  explicit AcApDocumentIterator(std::vector<AcApDocument*> documents) : documents_(std::move(documents)) {}
  bool done() const { return index_ >= documents_.size(); }
  void step() {
    if (!done()) ++index_;
  }
  AcApDocument* document() const { return done() ? nullptr : documents_[index_]; }

 private:
  std::vector<AcApDocument*> documents_;
  size_t index_ = 0;
};

class AcApDocManager {
 public:
  AcApDocManager() = default;
  ~AcApDocManager();
  AcApDocManager(const AcApDocManager&) = delete;
  AcApDocManager& operator=(const AcApDocManager&) = delete;

  // The document of the working database (the standing document when no open document
  // holds it); null without a working database.
  AcApDocument* curDocument() const;
  // The document shown: the current one here, as there is one window at a time.
  AcApDocument* mdiActiveDocument() const { return curDocument(); }
  // The open document holding the database, or null.
  AcApDocument* document(const AcDbDatabase* database) const;
  int documentCount() const { return static_cast<int>(documents_.size()); }
  AcApDocumentIterator* newAcApDocumentIterator() const { return new AcApDocumentIterator(documents()); }
  std::vector<AcApDocument*> documents() const;

  // Locks nest; while the document holds an exclusive lock (kXWrite) every further lock
  // is refused with eWasOpenForWrite: the holder alone may change the document. Unlocking
  // answers eNotApplicable when the document holds no lock and eNoDocument for a null
  // document.
  Acad::ErrorStatus lockDocument(AcApDocument* document, AcAp::DocLockMode mode = AcAp::kWrite);
  Acad::ErrorStatus unlockDocument(AcApDocument* document);

  // Reactors are told in the order added; adding one twice keeps one entry.
  void addReactor(AcApDocManagerReactor* reactor);
  void removeReactor(AcApDocManagerReactor* reactor);

  // For the host: opens a document over the database (taken over) and tells the
  // reactors documentCreated; it does not become current.
  AcApDocument* appendDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName = L"");
  // Makes the open document current: its database becomes the working database, and
  // the reactors are told documentBecameCurrent. eNoDocument for one that is not open.
  Acad::ErrorStatus activateDocument(AcApDocument* document);
  // Tells the reactors documentToBeDestroyed, then deletes the document and its
  // database. Closing the current document makes the one opened before it current (the
  // first when it was the first), or leaves no working database when it was the last.
  Acad::ErrorStatus closeDocument(AcApDocument* document);

  // Queues the text for the document's command line; "\n" ends a line. activate, the
  // wrap-up of an inactive document and echoing change nothing: every line runs in the
  // current document. eNoDatabase (nothing queued) for a null document or text.
  Acad::ErrorStatus sendStringToExecute(AcApDocument* document, const ACHAR* text, bool activate = true,
                                        bool wrapUpInactiveDoc = false, bool echoString = true);

  // For the host: the next queued line, taken out of the queue.
  std::optional<std::wstring> takePendingLine();

 private:
  template <class Notify>
  void notify(Notify&& tell) const {
    const std::vector<AcApDocManagerReactor*> reactors = reactors_;  // a reactor may remove itself
    for (AcApDocManagerReactor* reactor : reactors) tell(*reactor);
  }

  std::vector<std::unique_ptr<AcApDocument>> documents_;
  std::vector<AcApDocManagerReactor*> reactors_;  // not owned
  mutable AcApDocument standing_;
  std::deque<std::wstring> pending_;
  std::wstring partial_;  // text after the last "\n" sent, not ended yet
};

// The one document manager; null once it has been destroyed at the end of the process.
AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()
