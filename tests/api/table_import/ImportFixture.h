// Import objects filled from small JSON fixtures, as a front end would fill them:
//   {"records": [{"kind": 10, "name": "1A", "code": "...", "description": "...",
//                 "flow": 0, "insulation": 0, "lining": 0, "systemClass": 0,
//                 "situation": {"origin": [x,y,z], "x": [..], "y": [..]},
//                 "joints": [{"shape": "circular", "size": [d], "origin": [..],
//                             "x": [..], "y": [..], "soft": false}],
//                 "connections": {"1": "2B"}}],
//    "templates": [{"model": "...", "size": "...", "systemClass": 2, "joint": {...}}]}
// Shapes are "circular" (diameter), "rectangular" and "flatoval" (height, width); an
// omitted x axis is the world's, an omitted y axis the arbitrary-axis perpendicular of
// the x axis (the world's y for an x axis along the world's x).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "api/table_import/MvImportRecord.h"
#include "api/table_import/MvTableImport.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvRectJoint.h"
#include "products/terminal/VTerminal.h"
#include "util/MvJson.h"

namespace importtest {

inline double Number(const rapidjson::Value& object, const char* name, double fallback = 0.0) {
  return object.HasMember(name) ? object[name].GetDouble() : fallback;
}

inline std::string Text(const rapidjson::Value& object, const char* name) {
  return object.HasMember(name) ? std::string(object[name].GetString()) : std::string();
}

inline AcGeVector3d Vector(const rapidjson::Value& object, const char* name, const AcGeVector3d& fallback) {
  if (!object.HasMember(name)) return fallback;
  const auto& v = object[name];
  return AcGeVector3d(v[0].GetDouble(), v[1].GetDouble(), v[2].GetDouble());
}

inline MvSituation Situation(const rapidjson::Value& object) {
  const AcGeVector3d origin = Vector(object, "origin", AcGeVector3d(0, 0, 0));
  const AcGeVector3d x = Vector(object, "x", AcGeVector3d(1, 0, 0));
  return MvSituation(AcGePoint3d(origin.x, origin.y, origin.z), x, Vector(object, "y", x.perpVector()));
}

// A new joint of the fixture's shape and sizes, owned by the caller.
inline MvJoint* Joint(const rapidjson::Value& object) {
  const std::string shape = Text(object, "shape");
  const auto& size = object["size"];
  MvJoint* joint = nullptr;
  if (shape == "circular") {
    auto* circular = new MvCircJoint;
    static_cast<MvCircDim*>(circular->GetDimension())->Set(size[0].GetDouble());
    joint = circular;
  } else if (shape == "rectangular") {
    auto* rectangular = new MvRectJoint;
    static_cast<MvHeightWidthDim*>(rectangular->GetDimension())->Set(size[0].GetDouble(), size[1].GetDouble());
    joint = rectangular;
  } else {
    auto* flatOval = new MvFlatOvalJoint;
    static_cast<MvHeightWidthDim*>(flatOval->GetDimension())->Set(size[0].GetDouble(), size[1].GetDouble());
    joint = flatOval;
  }
  joint->situation = Situation(object);
  joint->hard = !(object.HasMember("soft") && object["soft"].GetBool());
  return joint;
}

inline MvImportRecord* Record(const rapidjson::Value& object) {
  auto* record = new MvImportRecord;
  record->kind = static_cast<std::int32_t>(Number(object, "kind"));
  record->name = Text(object, "name");
  record->code = Text(object, "code");
  record->description = Text(object, "description");
  record->flow = Number(object, "flow");
  record->insulationThickness = Number(object, "insulation");
  record->liningThickness = Number(object, "lining");
  record->systemClass = static_cast<std::int32_t>(Number(object, "systemClass"));
  record->existingHandle = Text(object, "existingHandle");
  record->existingClassName = Text(object, "existingClassName");
  record->existingJoint = static_cast<std::int32_t>(Number(object, "existingJoint"));
  if (object.HasMember("situation")) record->situation = Situation(object["situation"]);
  if (object.HasMember("joints")) {
    for (const auto& joint : object["joints"].GetArray()) record->joints.Insert(Joint(joint));
  }
  if (object.HasMember("connections")) {
    for (const auto& entry : object["connections"].GetObject()) {
      record->connections.emplace(std::stoi(entry.name.GetString()), entry.value.GetString());
    }
  }
  return record;
}

// A terminal template of the model and size with its one joint, owned by the caller.
inline VTerminal* Template(const rapidjson::Value& object) {
  auto* terminal = new VTerminal;
  terminal->joints.PurgeAll();
  terminal->joints.Insert(Joint(object["joint"]));
  terminal->model = Text(object, "model");
  terminal->productSizeName = Text(object, "size");
  terminal->systemClass = static_cast<int>(Number(object, "systemClass"));
  return terminal;
}

// Indexes the import's records by name as the part creation does, the first of a name
// keeping it.
inline void IndexByName(MvTableImport& import) {
  for (MvImportRecord* record : import.records) import.recordsByName.emplace(record->name, record);
}

// Fills the import from the fixture text.
inline void Fill(MvTableImport& import, const std::string& json) {
  rapidjson::Document document;
  document.Parse(json.c_str());
  ASSERT_FALSE(document.HasParseError()) << json;
  if (document.HasMember("records")) {
    for (const auto& record : document["records"].GetArray()) import.AddRecord(Record(record));
  }
  if (document.HasMember("templates")) {
    for (const auto& entry : document["templates"].GetArray()) import.terminalTemplates.AddProduct(Template(entry));
  }
}

}  // namespace importtest
