// Counts the steps of a long operation, turns the count into a display position between
// 0 and a range, and tells the operation whether it is to stop. It shows nothing itself:
// a derived meter shows the caption in SubInitialize, moves its display in SetPosition
// and calls Cancel when the user asks to stop.
//
// The destructor is not virtual: a derived meter with clean-up of its own declares a
// virtual destructor and is deleted through its own type.
#pragma once

#include <cstdint>
#include <string>

class MvProgressMeter {
 public:
  // An idle meter: empty caption, total 100, range 100.
  MvProgressMeter();
  MvProgressMeter(const MvProgressMeter&) = default;
  MvProgressMeter(MvProgressMeter&&) = default;
  MvProgressMeter& operator=(const MvProgressMeter&) = default;
  MvProgressMeter& operator=(MvProgressMeter&&) = default;
  ~MvProgressMeter() = default;

  // Starts a phase: stores caption, total and range, resets the count, the last position
  // and a cancellation, then calls SubInitialize.
  void Initialize(std::string text, int32_t total, int32_t range);
  // Adds steps (0 or negative too) and moves the display when the position passes the
  // last one shown. False once cancelled.
  bool Step(int32_t steps);
  bool IsCanceled() const { return cancelled; }

 protected:
  void Cancel() { cancelled = true; }
  virtual void SubInitialize() {}
  virtual void SetPosition(int32_t position) {}

  const std::string& Text() const { return text; }
  int32_t Range() const { return range; }

 private:
  int32_t total = 100;
  int32_t range = 100;
  int32_t count = 0;
  bool cancelled = false;
  int32_t lastPosition = 0;
  std::string text;
};
