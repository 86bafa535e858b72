// The one member table of the radiator file binding: for each node class, its members
// (child elements and attributes of the empty namespace), each row
//   X(C, member name, kind, value class, most occurrences reported)
// with C the node class. Every member gets the nine accessors of RadiatorDataAccessors.h
// from this table, and none is written out by hand. The binding neither checks nor
// imposes the order of members or their occurrences: the limits are only reported.
#pragma once

#include <limits>

namespace radiator_data {
// The most occurrences reported for a member that may occur any number of times.
inline constexpr int kUnbounded = std::numeric_limits<int>::max();
}  // namespace radiator_data

// The root element of the radiator data document.
#define RADIATOR_DATA_MEMBERS_OF_CRadiatorDocumentType(X, C) \
  X(C, version, Attribute, CSchemaString, 1)                 \
  X(C, MvXMLstorable, Element, CSchemaString, 1)             \
  X(C, Radiators, Element, CRadiatorsType, 1)

// "Radiators": the radiator models.
#define RADIATOR_DATA_MEMBERS_OF_CRadiatorsType(X, C) \
  X(C, size, Element, CSchemaString, 1)               \
  X(C, MvRadiatorData, Element, CMvRadiatorDataType, radiator_data::kUnbounded)

// "MvRadiatorData": one radiator model.
#define RADIATOR_DATA_MEMBERS_OF_CMvRadiatorDataType(X, C)           \
  X(C, MvXMLstorable, Element, CSchemaString, 1)                     \
  X(C, Company, Element, CSchemaString, 1)                           \
  X(C, Model, Element, CSchemaString, 1)                             \
  X(C, Product, Element, CSchemaString, 1)                           \
  X(C, n, Element, CSchemaDecimal, 1)                                \
  X(C, FlowResistance, Element, CSchemaDecimal, 1)                   \
  X(C, Dimension, Element, CSchemaDecimal, 1)                        \
  X(C, Width, Element, CSchemaDecimal, 1)                            \
  X(C, Height, Element, CSchemaDecimal, 1)                           \
  X(C, Depth, Element, CSchemaDecimal, 1)                            \
  X(C, FastBaseHeight, Element, CSchemaDecimal, 1)                   \
  X(C, FastHeight, Element, CSchemaDecimal, 1)                       \
  X(C, FastWidth, Element, CSchemaDecimal, 1)                        \
  X(C, FastDepth, Element, CSchemaDecimal, 1)                        \
  X(C, Volume, Element, CSchemaDecimal, 1)                           \
  X(C, FloorFix, Element, CSchemaDecimal, 1)                         \
  X(C, CouplingPoints, Element, CCouplingPointsType, 1)              \
  X(C, MvRadiatorHeatTransfers, Element, CMvRadiatorHeatTransfersType, 1)

// "CouplingPoints": the coupling points of a model.
#define RADIATOR_DATA_MEMBERS_OF_CCouplingPointsType(X, C) \
  X(C, size, Element, CSchemaString, 1)                    \
  X(C, CouplingPoint, Element, CCouplingPointType, radiator_data::kUnbounded)

// "CouplingPoint": one coupling point; points and directions are plain texts.
#define RADIATOR_DATA_MEMBERS_OF_CCouplingPointType(X, C) \
  X(C, Name, Element, CSchemaString, 1)                   \
  X(C, SupplyPoint, Element, CSchemaString, 1)            \
  X(C, ReturnPoint, Element, CSchemaString, 1)            \
  X(C, SupplyPointVector, Element, CSchemaString, 1)      \
  X(C, ReturnPointVector, Element, CSchemaString, 1)

// "MvRadiatorHeatTransfers": the rating points of a model.
#define RADIATOR_DATA_MEMBERS_OF_CMvRadiatorHeatTransfersType(X, C) \
  X(C, size, Element, CSchemaString, 1)                             \
  X(C, MvRadiatorHeatTransfer, Element, CMvRadiatorHeatTransferType, radiator_data::kUnbounded)

// "MvRadiatorHeatTransfer": one rating point.
#define RADIATOR_DATA_MEMBERS_OF_CMvRadiatorHeatTransferType(X, C) \
  X(C, MvXMLstorable, Element, CSchemaString, 1)                   \
  X(C, TempIn, Element, CSchemaDecimal, 1)                         \
  X(C, TempOut, Element, CSchemaDecimal, 1)                        \
  X(C, TempRoom, Element, CSchemaDecimal, 1)                       \
  X(C, Effect, Element, CSchemaDecimal, 1)

// The root element of the radiator file list document.
#define RADIATOR_DATA_MEMBERS_OF_CRadiatorFileListType(X, C) \
  X(C, version, Attribute, CSchemaString, 1)                 \
  X(C, RadiatorFile, Element, CRadiatorFileType, radiator_data::kUnbounded)

// Expands X for every member of the node class C.
#define RADIATOR_DATA_MEMBERS(C, X) RADIATOR_DATA_MEMBERS_OF_##C(X, C)
