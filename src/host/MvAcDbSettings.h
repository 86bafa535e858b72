// A guard over the host drawing settings that an interactive operation may change: the
// current UCS and the system variables ANGBASE, ELEVATION, ORTHOMODE and PICKSTYLE of the
// working database. Constructed with save true it records them, and its destruction puts
// them back, so they return on every way out of the operation that holds the guard on its
// stack (an exception included). With save false it records and restores nothing. The
// values go back only into the drawing they came from, while it is still the working one,
// and the elevation only when it could be read.
#pragma once

#include "acge/AcGeMatrix3d.h"

class AcDbDatabase;

class MvAcDbSettings {
 public:
  explicit MvAcDbSettings(bool save);
  virtual ~MvAcDbSettings();
  MvAcDbSettings(const MvAcDbSettings&) = delete;
  MvAcDbSettings& operator=(const MvAcDbSettings&) = delete;

 private:
  AcGeMatrix3d ucs;  // identity when nothing was saved
  bool orthoMode = false;
  double angBase = 0.0;  // radians
  double elevation = 0.0;
  int pickStyle = 0;
  bool restoreOnExit;
  AcDbDatabase* database = nullptr;  // the drawing the values came from; not owned
  bool elevationRead = false;
};
