#include "arx/AcGiRegenerationMeter.h"

#include <algorithm>

#include "arx/AcEdStatusBar.h"
#include "arx/AcGiDrawingPreparer.h"

namespace {

// The meter of the regeneration running now (null: none); not owned. Set and cleared on
// the regeneration's thread outside its preparation, read by the preparer's threads.
std::atomic<AcGiRegenerationMeter*> running{nullptr};
std::atomic<std::chrono::steady_clock::duration::rep> delayTicks{
    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::seconds(1)).count()};

}  // namespace

AcGiRegenerationMeter::AcGiRegenerationMeter(int entities)
    : entities_(entities), otherMeter_(acedStatusBarState().meterShown), outer_(running.exchange(this)) {}

AcGiRegenerationMeter::~AcGiRegenerationMeter() {
  running.store(outer_);
  if (shown_) acedRestoreStatusBar();
}

void AcGiRegenerationMeter::drawn() {
  ++drawn_;
  update();
}

void AcGiRegenerationMeter::prepared() {
  AcGiRegenerationMeter* meter = running.load();
  if (meter == nullptr) return;
  meter->prepared_.fetch_add(1, std::memory_order_relaxed);
  if (std::this_thread::get_id() == meter->thread_) meter->update();
}

void AcGiRegenerationMeter::setDelay(std::chrono::steady_clock::duration delay) { delayTicks.store(delay.count()); }

void AcGiRegenerationMeter::update() {
  if (!shown_) {
    const std::chrono::steady_clock::duration delay(delayTicks.load());
    if (otherMeter_ || entities_ <= 0 || std::chrono::steady_clock::now() - start_ < delay) return;
    shown_ = acedSetStatusBarProgressMeter(L"Regenerating", 0, 2 * entities_) == 0;
    if (!shown_) return;
  }
  // Drawing starts once the preparation has ended, whatever it reported.
  const int position =
      drawn_ > 0 ? entities_ + drawn_ : std::min(prepared_.load(std::memory_order_relaxed), entities_);
  acedSetStatusBarProgressMeterPos(position);
}

void acgiDrawingPrepared() { AcGiRegenerationMeter::prepared(); }
