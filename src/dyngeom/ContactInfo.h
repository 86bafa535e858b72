// A catalogue record of the dynamic geometry: a supplier's contact in one language.
//
// The record is of no registered class: IsA answers null, so Clone and creation by name
// give nothing.
#pragma once

#include <string>

#include "object/MvObject.h"

class MvXMLfilerX;

namespace DynamicGeometry {

class ContactInfo : public MvObject {
 public:
  ContactInfo() = default;

  MvObjectClass* IsA() const override { return nullptr; }
  MvObject* Make() override { return new ContactInfo(); }

  // The thirteen texts as elements "lang", "lang_ID", "english_name", "native_name",
  // "company", "address", "zip_code", "city", "country", "email", "fax", "phone",
  // "www". Always true.
  bool Serialize(MvXMLfilerX* filer);

  std::string Lang;
  std::string LangID;
  std::string EnglishName;
  std::string NativeName;
  std::string Company;
  std::string Address;
  std::string ZipCode;
  std::string City;
  std::string Country;
  std::string Email;
  std::string Fax;
  std::string Phone;
  std::string Www;
};

}  // namespace DynamicGeometry
