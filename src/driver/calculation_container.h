#pragma once

#include <string>

#include "platform/document_text.h"
#include "platform/errors.h"

struct TPictureRequest;

XML2STI_DECLARE_ERROR(ESTDCalculationContainerError, EError);

// Runs one conversion: deserializes the input document, reads the 2D soil
// geometry it names, makes the conversion request of both and lets the
// builder write the stability input file. Every failure leaves as one
// ESTDCalculationContainerError starting with "Could not deserialize XML Input file: ".
class TSTDCalculationContainer {
 public:
  // documentFileName, when given, names the file the text came from, so that
  // the output can never replace it. With a picture request the model is
  // drawn into it once written.
  void Run(const std::string& documentText, const std::string& documentFileName = "",
           TPictureRequest* picture = nullptr);
  // The same for the text of a document file: a document that cannot be read
  // is refused with the reason, and where it stopped by the file's line and
  // column.
  void Run(const TDocumentText& document, const std::string& documentFileName = "",
           TPictureRequest* picture = nullptr);

 private:
  // The conversion proper; Run turns its failures into one error.
  void Convert(const TDocumentText& document, const std::string& documentFileName,
               TPictureRequest* picture);
};
