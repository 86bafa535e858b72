/*
 * Files one supplier contact as a flat run of text elements.
 */
#include "dyngeom/ContactInfo.h"

#include "filing/MvXMLfilerX.h"

namespace DynamicGeometry {

bool ContactInfo::Serialize(MvXMLfilerX* filer) {
  // The element names are spelled apart from the member names, so renaming a member leaves the
  // filed form alone, while changing a literal changes it.
  filer->ExchangeValue(Lang, "lang");
  filer->ExchangeValue(LangID, "lang_ID");
  filer->ExchangeValue(EnglishName, "english_name");
  filer->ExchangeValue(NativeName, "native_name");
  filer->ExchangeValue(Company, "company");
  filer->ExchangeValue(Address, "address");
  filer->ExchangeValue(ZipCode, "zip_code");
  filer->ExchangeValue(City, "city");
  filer->ExchangeValue(Country, "country");
  filer->ExchangeValue(Email, "email");
  filer->ExchangeValue(Fax, "fax");
  filer->ExchangeValue(Phone, "phone");
  filer->ExchangeValue(Www, "www");
  return true;
}

}  // namespace DynamicGeometry
