// The host's application services: the working database that commands and helpers act
// on (set by the host when a drawing is made or opened; not owned here), and the
// layout manager.
#pragma once

#include "arx/AcDbLayout.h"

class AcDbDatabase;

class AcDbHostApplicationServices {
 public:
  AcDbDatabase* workingDatabase() const { return working_; }
  void setWorkingDatabase(AcDbDatabase* database) { working_ = database; }
  // The host's one layout manager; never null.
  AcDbLayoutManager* layoutManager() { return &layouts_; }

 private:
  AcDbDatabase* working_ = nullptr;  // not owned
  AcDbLayoutManager layouts_;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
