// The host's application services: the working database that commands and helpers act
// on. The host sets it when a drawing is made or opened; it is not owned here.
#pragma once

class AcDbDatabase;

class AcDbHostApplicationServices {
 public:
  AcDbDatabase* workingDatabase() const { return working_; }
  void setWorkingDatabase(AcDbDatabase* database) { working_ = database; }

 private:
  AcDbDatabase* working_ = nullptr;  // not owned
};

AcDbHostApplicationServices* acdbHostApplicationServices();
