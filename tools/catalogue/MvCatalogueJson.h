// The readable form of a catalogue: a JSON document with the tables of the catalogue
// file, for writing products.qpd from text and for looking into one.
//
//   "typeDescriptions": {class: text}          "setNames": [name]
//   "groups": {product id: {"class", "set", "description", "female", "priority",
//              "jointGroup", "codePattern", "picture", "maker", "artNr",
//              "sizes": [dimension id]}}       (fields left out are empty, false or 0;
//                                               "class" and "sizes" are required)
//   "links": {product id: [dimension id]}      (sizes of product ids without a group)
//   "sizes": {dimension id: {"params": [value], "artNr": text,
//              "insulation": {"external": bool, "thickness": value}}}
//   "proportions": {the 21 filed values by name, in mm; "circMinLengths": [[d, l]]}
//   "dimensionGroups": {name: [[value]]}        "jointGroups": {name: [joint class]}
//   "setGroups": {name: {"firstText", "secondText", "option", "thirdText",
//                 "insulationThickness", "liningThickness"}}
//   "classMeasures": {class: [[measure, indexing]]}
//   "definitions": {name: [text]}              "valuePairs": [[key, value]]
//   "grilles": [{"name", "length1", "length2", "height", "width", "extra", "flag"}]
//
// Texts are UTF-8 in the document and Windows-1252 in the catalogue. Write gives one
// canonical document (keys in table order, defaults left out), so a canonical document
// read and written again comes back byte for byte.
#pragma once

#include <string>

class MvProductBuilder;

namespace MvCatalogueJson {

// Fills an empty catalogue (and its proportions) from the document; throws
// std::runtime_error naming the place of the first error: the JSON path and what is
// wrong ("groups.B.class: missing"), or the line and column of a syntax error. Every
// group needs a registered product class and at least one size, and a set named in
// "setNames" when it has one; a document with groups needs "setNames". Class names are
// checked against the class registry, which must be built (MvBuildAllClasses).
void Read(const std::string& json, MvProductBuilder& builder);
// The canonical document of the catalogue's filed tables.
std::string Write(const MvProductBuilder& builder);

}  // namespace MvCatalogueJson
