// The products of the import records: the choice of creator by record kind, and the
// creators of ducts. Every product made belongs to the caller until it goes into the
// import's table; a creator that cannot make its product answers null.
#pragma once

class MvImportRecord;
class MvProduct;
class MvTableImport;

// The recalled product when the import recalls existing products and the record's is
// accepted, else a new product of the record's kind; null for none.
MvProduct* CreateProduct(MvTableImport& import, MvImportRecord& record);
// A flexible circular duct of the first joint's equivalent diameter, shaped between the
// first two hard joints.
MvProduct* CreateFlexibleDuct(MvTableImport& import, MvImportRecord& record);
