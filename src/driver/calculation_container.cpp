// Runs one conversion in the process: document, builder, model picture, one error channel.
#include "driver/calculation_container.h"

#include "builder/create_rolva_project.h"
#include "driver/document_values.h"
#include "driver/model_picture_file.h"
#include "driver/soil_geometry_2d.h"
#include "input/brevo_rolva_doc.h"
#include "platform/text.h"

namespace {

// Why the document could not be deserialized, on one line: what its bytes
// are when they hold no document at all, otherwise what the reader said.
std::string WhyUnreadable(const TDocumentText& document, const std::exception& error) {
  std::string problem = document.Problem();
  if (problem.empty()) problem = ReplaceText(error.what(), "\r\n", " ");
  return problem;
}

}  // namespace

void TSTDCalculationContainer::Run(const std::string& documentText,
                                   const std::string& documentFileName, TPictureRequest* picture) {
  Run(TDocumentText(documentText), documentFileName, picture);
}

void TSTDCalculationContainer::Run(const TDocumentText& document,
                                   const std::string& documentFileName, TPictureRequest* picture) {
  const std::string prefix = "Could not deserialize XML Input file: ";
  try {
    Convert(document, documentFileName, picture);
  } catch (const EError& e) {
    throw ESTDCalculationContainerError(prefix + e.Message());
  } catch (const std::exception& e) {
    // Failures of the standard library (memory, ranges) end the same way as ours.
    throw ESTDCalculationContainerError(prefix + e.what());
  }
}

// The builder is declared first: the document fills the builder's profile
// and must go before it.
void TSTDCalculationContainer::Convert(const TDocumentText& documentText,
                                       const std::string& documentFileName,
                                       TPictureRequest* picture) {
  auto builder = std::make_unique<TSTDCreateRolvaProject>();
  TDBrevoRolvaSerializeXMLDoc document;
  document.SetProfile(builder->FProfile.get());
  try {
    document.LoadFromDocument(documentText);
  } catch (const std::exception& e) {
    throw ESTDCalculationContainerError("Could not deserialize XML Input file: " +
                                        WhyUnreadable(documentText, e));
  }
  builder->FDocumentFileName = documentFileName;
  CopyDocumentValues(document, *builder);
  if (picture != nullptr) RequestModelPicture(*builder, *picture);
  const TGeometryCreationOptions options = document.GetGeometryCreationOptions();
  if (options.SoilGeometryType == TSoilGeometryType::SoilGeometry1D)
    ApplyDefaultDikeMaterial(*builder);
  if (options.IsDesign) CopyDesignValues(document, *builder);
  if (options.SoilGeometryType == TSoilGeometryType::SoilGeometry2D) {
    PrepareSoilGeometry2D(options, *builder);
    builder->CreateProject(TSoilGeometryType::SoilGeometry2D, true);
  } else {
    builder->CreateProject(TSoilGeometryType::SoilGeometry1D, true);
  }
}
