// The import's reading of which record joint meets which: the references to products
// standing in the drawing, the neighbour names turned into pairs of record joints, and
// the lookup of the product and product joint behind such a pair.
#pragma once

#include <cstdint>
#include <map>

class MvImportRecord;
class MvProduct;
class MvTableImport;

// Of the records naming one existing product entity, only the one whose meeting joint
// lies nearest the product's first hard joint (its origin without one) keeps the
// reference; the earlier record on a tie. Records of a handle that names no product are
// left alone.
void ResolveExistingReferences(MvTableImport& import);
// Each record's neighbour names (taps' apart) re-keyed by the record joint that lies
// nearest a joint of the neighbour; a neighbour that does not name the record back is
// dropped.
void RebuildConnections(MvTableImport& import);
// Each record's connections paired with the neighbour's record joint that names it
// back; a two-ended record takes its other end when that lies nearer.
void PairConnections(MvTableImport& import);
// The neighbour's product at the record joint and, in productJoint, the product joint
// its paired record joint maps to (-1 for a side joint); null when it has no product in
// the table, the product is deleted or the joint is none of the product's.
MvProduct* FindNeighbourProduct(MvTableImport& import, MvImportRecord& record, std::int32_t recordJoint,
                                std::int32_t& productJoint);
// The first record joint, ascending, that the map sends to the product joint.
bool FindRecordJoint(const std::map<std::int32_t, std::int32_t>& jointMap, std::int32_t productJoint,
                     std::int32_t& recordJoint);
