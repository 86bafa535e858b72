// The maker's room comfort program, reached as the automation object "Klimora.ExchangeTxt"
// through COM: one exchange call with the path of the room exchange file, answered by a
// text. The program itself is outside this system.
//
// The thread is in COM from Create until the object goes (the host does not keep the
// thread in COM itself); the object holds its reference on the automation object and
// releases it when it goes.
#pragma once

#include <string>

class IDispatch;

class MvComfortProgram {
 public:
  MvComfortProgram() = default;
  MvComfortProgram(const MvComfortProgram&) = delete;
  MvComfortProgram& operator=(const MvComfortProgram&) = delete;
  ~MvComfortProgram();

  // Makes the automation object; false when the ProgID is not registered or the object
  // cannot be made.
  bool Create();
  // Calls its method 202 with the path (a text by reference); answer receives the
  // result text in the ANSI code page. False, answer untouched, when the call fails or
  // answers no text.
  bool Exchange(const std::string& path, std::string& answer);

 private:
  bool inCom_ = false;
  IDispatch* object_ = nullptr;  // owned reference, released when this goes
};
