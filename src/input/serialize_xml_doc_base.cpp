#include "input/serialize_xml_doc_base.h"

#include <exception>

#include "platform/program_info.h"
#include "platform/text_file.h"

namespace {

const char kSchemaInstanceURI[] = "http://www.w3.org/2001/XMLSchema-instance";

void CheckSerializers(const TSerializers& serializers) {
  Check(!serializers.empty(), "Serializer count can not be zero.");
}

// The serializers' RootNode refers into a document that lives for one load or
// save only; this lets go of it however the operation ends.
class TRootNodeRelease {
 public:
  explicit TRootNodeRelease(const TSerializers& serializers) : serializers_(serializers) {}
  ~TRootNodeRelease() {
    for (TDSerializerXMLBase* serializer : serializers_) serializer->RootNode = TXmlNode();
  }
  TRootNodeRelease(const TRootNodeRelease&) = delete;
  TRootNodeRelease& operator=(const TRootNodeRelease&) = delete;

 private:
  const TSerializers& serializers_;
};

}  // namespace

void TDSerializeXMLDocBase::WriteRootAttributes(TXmlNode root) {
  root.SetAttribute("xmlns:xsi", kSchemaInstanceURI);
}

void TDSerializeXMLDocBase::ConfigureXml(TXmlDocument& /*xml*/) {}

void TDSerializeXMLDocBase::LoadFromFile(const std::string& fileName) {
  TTextFile f = TTextFile::OpenRead(fileName);
  std::string text;
  while (!f.Eof()) text += f.ReadLine();
  f.Close();
  LoadFromString(text);
}

void TDSerializeXMLDocBase::SaveToFile(const std::string& fileName) {
  TTextFile f = TTextFile::CreateWrite(fileName);
  f.Write(SaveToString());
  f.Close();
}

void TDSerializeXMLDocBase::LoadFromString(const std::string& /*text*/) {}

void TDSerializeXMLDocBase::LoadFromDocument(const TDocumentText& document) {
  loadingDocument_ = &document;
  try {
    LoadFromString(document.Text());
  } catch (...) {
    loadingDocument_ = nullptr;
    throw;
  }
  loadingDocument_ = nullptr;
}

std::string TDSerializeXMLDocBase::SaveToString() {
  return "";
}

void TDSerializeXMLDocBase::LoadFromSerializers(const TSerializers& serializers,
                                                const std::string& text) {
  CheckSerializers(serializers);
  // Numbers are read with '.' whatever the machine's settings: the number
  // module never consults the locale, so there is no separator to switch here.
  if (RootName.empty()) RootName = serializers.front()->ElementName;
  try {
    ReadSerializers(serializers, text);
  } catch (const EError& e) {
    throw EDSerializeXMLDocBase("The input XML string is unreadable.\r\n" + e.Message());
  } catch (const std::exception& e) {
    throw EDSerializeXMLDocBase(std::string("The input XML string is unreadable.\r\n") + e.what());
  }
}

void TDSerializeXMLDocBase::ReadSerializers(const TSerializers& serializers,
                                            const std::string& text) {
  TRootNodeRelease release(serializers);
  TXmlDocument xml(RootName);
  ConfigureXml(xml);
  // The lookup runs on the still empty root, so the default prefix applies.
  Prefix = UsePrefix ? LookupPrefix(xml.Root(), NamespaceURI) : "";
  // The places of a document file apply to its own text only, not to a text
  // a derived document made of it.
  const bool ownText = loadingDocument_ != nullptr && loadingDocument_->Text().data() == text.data();
  xml.ReadFromString(text, ownText ? loadingDocument_ : nullptr);
  TXmlNode root = xml.Root();
  if (root.Name() != Prefix + RootName) root.SetName(Prefix + RootName);
  for (TDSerializerXMLBase* serializer : serializers) {
    serializer->RootNode = root;
    // Looked up once: resolving the serializer's own prefix does not move its
    // element, which is named with its parent's or the document's prefix.
    const TXmlNode element = FindSerializerElement(*serializer, root, Prefix);
    if (element) {
      serializer->ResolvePrefix();
      serializer->ReadElement(element);
      serializer->Found = true;
    } else {
      serializer->Found = false;
    }
  }
}

std::string TDSerializeXMLDocBase::SaveToSerializers(const TSerializers& serializers) {
  CheckSerializers(serializers);
  if (RootName.empty()) RootName = serializers.front()->ElementName;
  TRootNodeRelease release(serializers);
  TXmlDocument xml(RootName);
  ConfigureXml(xml);
  TXmlNode root = xml.Root();
  WriteRootAttributes(root);
  int counter = 0;
  Prefix = UsePrefix ? NextPrefix(counter) : "";
  root.SetName(Prefix + RootName);
  if (!NamespaceURI.empty()) DeclareNamespace(root, Prefix, NamespaceURI);
  for (TDSerializerXMLBase* serializer : serializers) {
    serializer->RootNode = root;
    serializer->AssignPrefix(counter);
  }
  for (TDSerializerXMLBase* serializer : serializers)
    serializer->WriteElement(root.NodeNew(Prefix + serializer->ElementName));
  return xml.WriteToString();
}

void ReadSerializer(TDSerializerXMLBase& serializer, const TXmlNode& root,
                    const std::string& documentPrefix) {
  serializer.RootNode = root;
  serializer.ResolvePrefix();
  TXmlNode element = FindSerializerElement(serializer, root, documentPrefix);
  if (!element) throw EDSerializeXMLDocBase(serializer.NotFoundMessage);
  serializer.ReadElement(element);
}

TDSerializeXMLDocBaseWithFileIdentification::TDSerializeXMLDocBaseWithFileIdentification()
    : FFileIdentification(std::make_unique<TDFileIdentification>()),
      FFileIdentificationSerializer(std::make_unique<TDFileIdentificationSerializeXML>()) {
  FFileIdentificationSerializer->FileIdentification = FFileIdentification.get();
  RootName = FFileIdentificationSerializer->ElementName;
}

std::string TDSerializeXMLDocBaseWithFileIdentification::SaveToString() {
  FFileIdentification->Version = ProgramVersion();
  return TDSerializeXMLDocBase::SaveToString();
}
