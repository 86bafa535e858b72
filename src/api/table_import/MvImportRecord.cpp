/*
 * Purges the joint list when a record dies, because the record owns its joints.
 */
#include "api/table_import/MvImportRecord.h"

MvImportRecord::~MvImportRecord() { joints.PurgeAll(); }
