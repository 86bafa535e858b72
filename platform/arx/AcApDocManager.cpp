/*
 * Keeps the list of open documents, each owning its database, and takes the current one from the
 * host's working database rather than from a pointer of its own. Opening adds to the list and then
 * tells the reactors; activating sets the working database before telling them; closing tells them
 * first, then removes the document, passes currency on and destroys it. Command text is cut into
 * lines on a queue that takePendingLine empties from the front.
 */
#include "arx/AcApDocManager.h"

#include <algorithm>

#include "arx/AcDbDatabase.h"
#include "arx/AcDbExtentsIndex.h"
#include "arx/AcDbHostApplicationServices.h"

namespace {
// Set when the manager is destroyed, so that an application's reactor destroyed after it
// does not reach a dead manager.
bool managerGone = false;
}  // namespace

AcApDocument::AcApDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName)
    : database_(std::move(database)), fileName_(std::move(fileName)) {}

AcApDocument::~AcApDocument() = default;

// Without a database of its own, a document answers with the host's working one, so the result can
// change between calls and can be null.
AcDbDatabase* AcApDocument::database() const {
  return database_ != nullptr ? database_.get() : acdbHostApplicationServices()->workingDatabase();
}

AcTransactionManager* AcApDocument::transactionManager() const {
  AcDbDatabase* db = database();
  return db != nullptr ? db->transactionManager() : nullptr;
}

// The manager is built on the first call. After its destruction this returns null, so code that
// runs during shutdown must check the result.
AcApDocManager* acDocManagerPtr() {
  static AcApDocManager manager;
  return managerGone ? nullptr : &manager;
}

AcApDocManager::~AcApDocManager() {
  managerGone = true;
  // Documents still open go without telling anyone: the reactors may be gone already.
  if (AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase(); document(working) != nullptr) {
    // The documents are destroyed after this body, which would leave the host pointing at a dead
    // database. A working database outside the list is left set.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
}

// Null only when no database is working; a working database that belongs to no open document is
// represented by standing_.
AcApDocument* AcApDocManager::curDocument() const {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  if (working == nullptr) return nullptr;
  AcApDocument* open = document(working);
  return open != nullptr ? open : &standing_;
}

AcApDocument* AcApDocManager::document(const AcDbDatabase* database) const {
  if (database == nullptr) return nullptr;
  for (const auto& doc : documents_) {
    if (doc->database_.get() == database) return doc.get();
  }
  return nullptr;
}

std::vector<AcApDocument*> AcApDocManager::documents() const {
  std::vector<AcApDocument*> all;
  all.reserve(documents_.size());
  for (const auto& doc : documents_) all.push_back(doc.get());
  return all;
}

// Locks form a stack per document. Once kXWrite is on it, every further request is refused,
// whatever its mode, until that lock is popped.
Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* document, AcAp::DocLockMode mode) {
  if (document == nullptr) return Acad::eNoDocument;
  if (std::find(document->locks_.begin(), document->locks_.end(), AcAp::kXWrite) != document->locks_.end()) {
    return Acad::eWasOpenForWrite;
  }
  document->locks_.push_back(mode);
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* document) {
  if (document == nullptr) return Acad::eNoDocument;
  if (document->locks_.empty()) return Acad::eNotApplicable;
  // Releases the newest lock, so unlocks must run in the reverse order of the locks.
  document->locks_.pop_back();
  return Acad::eOk;
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor) {
  // A reactor is listed once however often it is added, so one removeReactor is enough.
  if (reactor != nullptr && std::find(reactors_.begin(), reactors_.end(), reactor) == reactors_.end()) {
    reactors_.push_back(reactor);
  }
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor) {
  reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}

AcApDocument* AcApDocManager::appendDocument(std::unique_ptr<AcDbDatabase> database, std::wstring fileName) {
  if (database == nullptr) return nullptr;
  database->extentsIndex().make();
  documents_.push_back(std::make_unique<AcApDocument>(std::move(database), std::move(fileName)));
  // The list holds pointers, so this address stays valid when the vector grows, until the document
  // is closed.
  AcApDocument* created = documents_.back().get();
  notify([&](AcApDocManagerReactor& r) { r.documentCreated(created); });
  return created;
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* document) {
  const auto open = std::find_if(documents_.begin(), documents_.end(),
                                 [&](const auto& doc) { return doc.get() == document; });
  if (document == nullptr || open == documents_.end()) return Acad::eNoDocument;
  // Set before the notice, so that reactors asking for curDocument already get the new document.
  acdbHostApplicationServices()->setWorkingDatabase(document->database());
  notify([&](AcApDocManagerReactor& r) { r.documentBecameCurrent(document); });
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* document) {
  const auto open = std::find_if(documents_.begin(), documents_.end(),
                                 [&](const auto& doc) { return doc.get() == document; });
  if (document == nullptr || open == documents_.end()) return Acad::eNoDocument;
  notify([&](AcApDocManagerReactor& r) { r.documentToBeDestroyed(document); });
  const bool wasCurrent = acdbHostApplicationServices()->workingDatabase() == document->database();
  const size_t index = static_cast<size_t>(open - documents_.begin());
  // The document leaves the list first, so that nothing told about the next current one
  // finds it; its database goes last, while the others are still whole.
  std::unique_ptr<AcApDocument> closing = std::move(*open);
  documents_.erase(open);
  if (wasCurrent) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // The neighbour before the closed one takes over, or the new first one: closing index 2
    // activates index 1, closing index 0 activates what was index 1.
    if (!documents_.empty()) activateDocument(documents_[index > 0 ? index - 1 : 0].get());
  }
  closing.reset();
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* document, const ACHAR* text, bool, bool, bool) {
  if (document == nullptr || text == nullptr) return Acad::eNoDatabase;
  // Only a newline completes a line; the rest waits in partial_ for a later call. "LINE\n0,0"
  // queues "LINE" and keeps "0,0" until the next newline arrives.
  for (const ACHAR* c = text; *c != L'\0'; ++c) {
    if (*c == L'\n') {
      pending_.push_back(std::move(partial_));
      // A moved-from string has unspecified content, so it is emptied before the next line starts.
      partial_.clear();
    } else {
      partial_ += *c;
    }
  }
  return Acad::eOk;
}

// An empty optional means nothing is queued, whereas an empty string is a real line, made by a
// newline with no text before it.
std::optional<std::wstring> AcApDocManager::takePendingLine() {
  if (pending_.empty()) return std::nullopt;
  std::wstring line = std::move(pending_.front());
  pending_.pop_front();
  return line;
}
