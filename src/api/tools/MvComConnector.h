// The connection to a running Corvina, the outside building-services design program,
// through its automation server: the server's running drawing object and application
// object, taken from the running object table (the server is never started), and five
// calls on the application that pass narrow texts (ANSI code page) and numbers.
//
// A connector exists only fully connected: the constructor either holds both interfaces
// or throws one of its six messages as a `const char*` and holds nothing. The calling
// thread must be in COM; the connector neither joins nor leaves it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "api/tools/CorvinaInterfaces.h"

class MvComConnector {
 public:
  // Attaches to the running "CorvComSrv.Drawing" and "CorvComSrv.Corvina". Throws
  // "Could not find CorvComSrv.Drawing installed", "Could not get running instance of
  // CorvComSrv.Drawing", "Could not find CORVCOMSRVLIB::IID_IDrawing", "Could not find
  // CorvComSrv.Corvina installed", "Could not get running instance of
  // CorvComSrv.Corvina" or "Could not find CORVCOMSRVLIB::IID_ICorvina200605 ".
  MvComConnector();
  MvComConnector(const MvComConnector&) = delete;
  MvComConnector& operator=(const MvComConnector&) = delete;
  // Releases the drawing, then the application.
  ~MvComConnector();

  // The application's number; 0 when its call fails.
  int GetNumber() const;
  // The application's text; "" when its call fails.
  void GetText(std::string& out) const;
  // The three calls answer the server's result, -1 without an application interface
  // and -2 when the server's call fails. CallWithTextResult then leaves `out` as it was.
  int CallWithTextResult(const char* a, const char* b, std::string& out) const;
  int CallWithValue(const char* a, const char* b, std::int64_t first) const;
  int CallWithThreeValues(const char* a, const char* b, std::int64_t first, std::int64_t second,
                          std::int64_t third) const;

 private:
  void ReleaseDrawing();

  CORVCOMSRVLIB::IDrawing* drawing = nullptr;                // one reference held
  CORVCOMSRVLIB::ICorvina200605* application = nullptr;      // one reference held
};

// The one owner of a connector; empty while not connected.
using MvComConnectorOwner = std::unique_ptr<MvComConnector>;

// Connects a new connector and puts it into the owner (a connector it held goes). When
// connecting throws, the owner is left as it was and the message passes to the caller.
void CreateComConnector(MvComConnectorOwner& owner);
// Disconnects and frees the owner's connector, if any; the owner is then empty.
void ResetComConnector(MvComConnectorOwner& owner);
// The calls of the owner's connector. An empty owner gives 0, an empty text, or -1 from
// the three calls.
int GetConnectorNumber(const MvComConnectorOwner& owner);
void GetConnectorText(const MvComConnectorOwner& owner, std::string& out);
int CallWithTextResult(const MvComConnectorOwner& owner, const char* a, const char* b, std::string& out);
int CallWithValue(const MvComConnectorOwner& owner, const char* a, const char* b, std::int64_t first);
int CallWithThreeValues(const MvComConnectorOwner& owner, const char* a, const char* b,
                        std::int64_t first, std::int64_t second, std::int64_t third);
