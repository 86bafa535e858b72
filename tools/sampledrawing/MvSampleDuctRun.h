// The duct run of the installation's sample drawing: six circular products of the
// supply system "KX1", laid end to end in plan and each joined to the next, made by the
// catalogue from sizes of its "Vexa" series: a straight SR-200 cut to 1500, a 90 degree
// bend AXB90 200, a straight SR-200 cut to 2000, a reducer AXR 200-160, a straight SR-160
// cut to 1000 and an end cap AXEC 160 with a male end. Every product holds the
// catalogue's measures, joints, maker and article number as its own fields, and its
// joints come from its measures.
#pragma once

class AcDbDatabase;
class MvProductBuilder;

// Appends the run to the model space of db as product entities, in flow order, its
// products made by the catalogue and bound to the project's system "KX1". The database
// owns the entities and MvAcProductInterface's table their products. The model classes
// and the product entity class must be registered and the project must hold the system.
// Throws std::runtime_error when the catalogue has no size of the run, the system is
// missing, the host refuses an entity or two products cannot be joined.
void MvAddSampleDuctRun(AcDbDatabase& db, MvProductBuilder& catalogue);
