// The duct run of the installation's sample drawing: six circular products of the
// supply system "KX1", laid end to end in plan and each joined to the next, named and
// sized after the sample catalogue's "Vexa" series: a straight of 200 mm (1500 long),
// a 90 degree bend, a straight of 200 mm (2000), a reducer 200-160, a straight of
// 160 mm (1000) and an end cap of 160 mm with a male end. Every product holds its
// diameters, angle and lengths as its own fields, and its joints come from them.
#pragma once

class AcDbDatabase;

// Appends the run to the model space of db as product entities, in flow order, its
// products bound to the project's system "KX1". The database owns the entities and
// MvAcProductInterface's table their products. The model classes and the product
// entity class must be registered and the project must hold the system. Throws
// std::runtime_error when the system is missing, the host refuses an entity or two
// products cannot be joined.
void MvAddSampleDuctRun(AcDbDatabase& db);
