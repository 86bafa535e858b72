// Small storables for the MSXML filer tests: a pipe with one field of every value kind,
// a network holding vectors and lists of pipes, and one whose Serialize always fails.
#pragma once

#include <string>
#include <vector>

#include "filing/MvXMLstorable.h"

class TestPipe : public MvXMLstorable {
 public:
  MV_DECLARE_CLASS(TestPipe)

  bool Serialize(MvXMLfiler* filer) override {
    if (!MvXMLstorable::Serialize(filer)) return false;
    filer->Exchange(name, "name");
    filer->ExchangeValue(diameter, "diameter");
    filer->ExchangeValue(start, "start");
    filer->ExchangeValue(direction, "direction");
    return true;
  }

  bool operator==(const TestPipe& other) const {
    return name == other.name && diameter == other.diameter && start.x == other.start.x &&
           start.y == other.start.y && start.z == other.start.z &&
           direction.x == other.direction.x && direction.y == other.direction.y &&
           direction.z == other.direction.z;
  }

  std::string name;
  double diameter = 0.0;
  AcGePoint3d start;
  AcGeVector3d direction;
};

class TestNetwork : public MvXMLstorable {
 public:
  MV_DECLARE_CLASS(TestNetwork)

  bool Serialize(MvXMLfiler* filer) override {
    if (!MvXMLstorable::Serialize(filer)) return false;
    filer->Exchange(title, "title");
    filer->ExchangeVector(sizes, "sizes");
    filer->ExchangeVector(notes, "notes");
    filer->ExchangeVector(corners, "corners");
    filer->ExchangeVector(pipes, "pipes");
    filer->ExchangeList(branches, nullptr);
    ExchangeListElement(filer, spares, "spares", "spare");
    return true;
  }

  std::string title;
  std::vector<double> sizes;
  std::vector<std::string> notes;
  std::vector<AcGePoint3d> corners;
  std::vector<TestPipe> pipes;
  std::vector<TestPipe> branches;
  std::vector<TestPipe> spares;
};

class TestRefusing : public MvXMLstorable {
 public:
  MV_DECLARE_CLASS(TestRefusing)

  bool Serialize(MvXMLfiler* filer) override {
    std::string text = "written";
    filer->Exchange(text, "text");
    return false;
  }
};

// Registers the storables below "MvObject"; DestroyClasses undoes it.
void RegisterTestStorables();
