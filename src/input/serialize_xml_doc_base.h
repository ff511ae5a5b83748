#pragma once

#include <memory>
#include <string>

#include "input/file_identification.h"
#include "input/serializer_xml_base.h"
#include "input/xml_dom.h"
#include "platform/document_text.h"
#include "platform/errors.h"

XML2STI_DECLARE_ERROR(EDSerializeXMLDocBase, EError);

// A document made of a root element and one element per serializer. Each load
// or save works on a private XML document that is gone when it returns.
class TDSerializeXMLDocBase {
 public:
  TDSerializeXMLDocBase() = default;
  virtual ~TDSerializeXMLDocBase() = default;
  TDSerializeXMLDocBase(const TDSerializeXMLDocBase&) = delete;
  TDSerializeXMLDocBase& operator=(const TDSerializeXMLDocBase&) = delete;

  // The document-level prefix, valid during one load or save.
  std::string Prefix;
  bool UsePrefix = true;
  // Local name of the root element.
  std::string RootName;
  std::string NamespaceURI;

  // Declares the XML Schema instance namespace on the root.
  virtual void WriteRootAttributes(TXmlNode root);
  // A hook for the output options of the XML layer; its defaults (12
  // significant digits, UTF-8, compact) are the ones every document uses.
  virtual void ConfigureXml(TXmlDocument& xml);
  // The file's lines joined without separators, then LoadFromString.
  virtual void LoadFromFile(const std::string& fileName);
  // The file is replaced by the text of SaveToString.
  virtual void SaveToFile(const std::string& fileName);
  virtual void LoadFromString(const std::string& text);
  virtual std::string SaveToString();
  // LoadFromString of a document file's text; a text that does not parse is
  // refused naming the place by the file's line and column.
  void LoadFromDocument(const TDocumentText& document);

 protected:
  // Reads every serializer whose element is present; any failure leaves as
  // EDSerializeXMLDocBase "The input XML string is unreadable.\r\n" + message.
  void LoadFromSerializers(const TSerializers& serializers, const std::string& text);
  std::string SaveToSerializers(const TSerializers& serializers);

 private:
  void ReadSerializers(const TSerializers& serializers, const std::string& text);

  // The document being loaded by LoadFromDocument, for the places of its errors.
  const TDocumentText* loadingDocument_ = nullptr;
};

// Locates the serializer's element below the root and lets it read it; fails
// with the serializer's NotFoundMessage when the element is absent or empty.
void ReadSerializer(TDSerializerXMLBase& serializer, const TXmlNode& root,
                    const std::string& documentPrefix);

// A document that carries a file identification element first.
class TDSerializeXMLDocBaseWithFileIdentification : public TDSerializeXMLDocBase {
 public:
  TDSerializeXMLDocBaseWithFileIdentification();

  const TDFileIdentification& FileIdentification() const { return *FFileIdentification; }
  void SetFileIdentification(const TDFileIdentification& value) { *FFileIdentification = value; }
  TDFileIdentificationSerializeXML& FileIdentificationSerializer() {
    return *FFileIdentificationSerializer;
  }

  // Stamps the running program's version into the file identification.
  std::string SaveToString() override;

 private:
  std::unique_ptr<TDFileIdentification> FFileIdentification;
  std::unique_ptr<TDFileIdentificationSerializeXML> FFileIdentificationSerializer;
};
