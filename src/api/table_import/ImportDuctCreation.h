// The products of the import records: the choice of creator by record kind, and the
// creators of ducts and fittings. Every product made belongs to the caller until it goes
// into the import's table; a creator that cannot make its product answers null.
#pragma once

class MvImportRecord;
class MvProduct;
class MvTableImport;

// The recalled product when the import recalls existing products and the record's is
// accepted, else a new product of the record's kind; null for none. A tee or cross
// record that gives none becomes, with the import's fallback, a straight with branches
// (kind 6).
MvProduct* CreateProduct(MvTableImport& import, MvImportRecord& record);
// A straight from the first hard joint to the second, on the first one's situation.
// Further hard joints stay unmapped.
MvProduct* CreateStraight(MvTableImport& import, MvImportRecord& record);
// As CreateStraight, every hard joint after the second mapped to a side joint; at least
// three hard joints.
MvProduct* CreateStraightWithBranches(MvTableImport& import, MvImportRecord& record);
// A bend of the angle between the two hard joints (whole degrees, at most 90; none
// beyond 92) at the corner where their axes meet.
MvProduct* CreateBend(MvTableImport& import, MvImportRecord& record);
// The tee that the tee joiner chooses to join a branch straight on the third hard
// joint into a run straight between the first two (the branch may be given second).
MvProduct* CreateTee(MvTableImport& import, MvImportRecord& record);
// The cross that matches the record's tee, its fourth hard joint on a joint of the
// cross; none, with an empty joint map, when no joint of the cross faces that way.
MvProduct* CreateCross(MvTableImport& import, MvImportRecord& record);
// A flexible circular duct of the first joint's equivalent diameter, shaped between the
// first two hard joints.
MvProduct* CreateFlexibleDuct(MvTableImport& import, MvImportRecord& record);
