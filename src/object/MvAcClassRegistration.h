// Registration of the module's host classes. Every host class registers once per load:
// a second registration of the same class does nothing, and a class whose name another
// class object holds already is not registered at all (the host keeps running and that
// other class keeps its objects), which is reported on the command line.
#pragma once

#include "arx/AcRxClass.h"

// What the host is told about a class.
struct MvAcClassInfo {
  MvAcClassInfo(const ACHAR* name, const ACHAR* parentName, const ACHAR* dxfName, AcRxPseudoConstructor creator)
      : name(name), parentName(parentName), dxfName(dxfName), creator(creator) {}

  const ACHAR* name;
  const ACHAR* parentName;
  const ACHAR* dxfName;
  AcRxPseudoConstructor creator;
  // The filing identity shared by the module's classes unless a class says otherwise.
  int dwgVersion = 21;
  int maintenanceVersion = 0;
  int proxyFlags = 895;  // every proxy operation but cloning
  const ACHAR* appName = L"AERODUX";
};

// Registers the class and keeps it in cached (owned by the host's class dictionary);
// gives it, or null when the name is taken by another class object.
AcRxClass* MvAcRegisterClass(AcRxClass*& cached, const MvAcClassInfo& info,
                             AppNameChangeFuncPtr appNameChange = nullptr);

// Deletes the registered class from the host and forgets it; nothing when none is.
void MvAcDeleteClass(AcRxClass*& cached);
