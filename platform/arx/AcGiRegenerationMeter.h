// The progress meter of a long regeneration. One that has run for longer than the delay
// (a second unless set otherwise) shows the host's progress meter on the status bar,
// labelled "Regenerating", over twice its entities: the first half moves as the drawing
// preparer reports the drawings it prepared (acgiDrawingPrepared), the second as the
// entities are drawn. A quick regeneration shows nothing. A meter already shown when the
// regeneration starts (a long command's, which regenerates in its course) stays as it is.
// The meter goes when the regeneration ends.
//
// Made on the stack of the regeneration's thread, which alone touches the status bar.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>

class AcGiRegenerationMeter {
 public:
  explicit AcGiRegenerationMeter(int entities);
  AcGiRegenerationMeter(const AcGiRegenerationMeter&) = delete;
  AcGiRegenerationMeter& operator=(const AcGiRegenerationMeter&) = delete;
  ~AcGiRegenerationMeter();

  // One more entity drawn.
  void drawn();
  // One more drawing prepared for the running regeneration, if any: callable from any
  // thread while the preparer prepares; the meter moves on the regeneration's thread.
  static void prepared();
  // How long a regeneration runs before its meter shows (tests set 0).
  static void setDelay(std::chrono::steady_clock::duration delay);

 private:
  void update();

  const int entities_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  const std::thread::id thread_ = std::this_thread::get_id();
  const bool otherMeter_;  // a meter was shown before: this one never shows
  bool shown_ = false;
  int drawn_ = 0;
  std::atomic<int> prepared_{0};
  AcGiRegenerationMeter* outer_;  // the regeneration running around this one, if any; not owned
};
