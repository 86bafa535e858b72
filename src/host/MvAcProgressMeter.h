// The program's progress meter shown on the host's status bar: each stage shows its
// text with the range, the meter moves with the steps, and the host's break key cancels
// the stage (the base's Step then gives false until the next Initialize). Destroying the
// meter restores the status bar.
#pragma once

#include "util/MvProgressMeter.h"

class MvAcProgressMeter : public MvProgressMeter {
 public:
  MvAcProgressMeter() = default;
  MvAcProgressMeter(const MvAcProgressMeter&) = delete;
  MvAcProgressMeter& operator=(const MvAcProgressMeter&) = delete;
  virtual ~MvAcProgressMeter();

 protected:
  void SubInitialize() override;
  void SetPosition(int32_t position) override;
};
