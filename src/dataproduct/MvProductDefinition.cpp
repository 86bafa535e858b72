/*
 * Files one product definition in two forms, XML through Serialize and binary through InFields and
 * OutFields, and gathers the parameter names its texts use. The binary items carry no names, so
 * the two binary methods must keep the same order.
 */
#include "dataproduct/MvProductDefinition.h"

#include "dataproduct/MvGeParser.h"
#include "filing/MvRecordRead.h"

MV_DEFINE_CLASS(MvProductDefinition, "MvProductDefinition", "MvXMLstorable")

bool MvProductDefinition::Serialize(MvXMLfiler* filer) {
  if (!MvXMLstorable::Serialize(filer)) return false;
  filer->Exchange(Name, "Name");
  filer->ExchangeValue(Rotation, "Rotation");
  return filer->ExchangeVector(Expressions, "Expressions");
}

void MvProductDefinition::InFields(MvFiler* filer) {
  MvRecordRead::Read(filer, &Name);
  // The count tells where the texts end; with 0 the reading goes straight on to the rotation.
  const int count = MvRecordRead::ReadCount(filer);
  for (int i = 0; i < count; ++i) {
    std::string text;
    MvRecordRead::Read(filer, &text);
    Expressions.push_back(std::move(text));
  }
  MvRecordRead::Read(filer, &Rotation.x);
  MvRecordRead::Read(filer, &Rotation.y);
  MvRecordRead::Read(filer, &Rotation.z);
}

void MvProductDefinition::OutFields(MvFiler* filer) {
  filer->WriteItem(Name);
  filer->WriteItem(static_cast<int>(Expressions.size()));
  for (const std::string& text : Expressions) filer->WriteItem(text);
  filer->WriteItem(Rotation.x);
  filer->WriteItem(Rotation.y);
  filer->WriteItem(Rotation.z);
}

bool MvProductDefinition::QueryVariableNames(std::vector<std::string>& names) const {
  MvGeParser parser;
  for (const std::string& text : Expressions) {
    // Each text gets a context of its own, while names is passed on from text to text, so a name
    // used by two texts is added once.
    MvGeParserContext context(text);
    parser.CollectVariableNames(context, names);
  }
  return true;
}
