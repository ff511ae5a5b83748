// Runs one conversion in the process: document, builder, model picture, one error channel.
#include "driver/calculation_container.h"

#include <optional>

#include "builder/create_rolva_project.h"
#include "driver/model_picture_file.h"
#include "driver/soil_geometry_2d.h"
#include "geometry/geometry_1d.h"
#include "input/brevo_rolva_doc.h"
#include "platform/text.h"

namespace {

// Why the document could not be deserialized, on one line: what its bytes
// are when they hold no document at all, otherwise what the reader said.
std::string WhyUnreadable(const TDocumentText& document, const std::exception& error) {
  return document.Problem().value_or(ReplaceText(error.what(), "\r\n", " "));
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

// The profile is declared first: the document fills it and must go before it.
void TSTDCalculationContainer::Convert(const TDocumentText& documentText,
                                       const std::string& documentFileName,
                                       TPictureRequest* picture) {
  auto profile = std::make_shared<TDGeometry1DBase>();
  TDBrevoRolvaSerializeXMLDoc document;
  document.SetProfile(profile.get());
  try {
    document.LoadFromDocument(documentText);
  } catch (const std::exception& e) {
    throw ESTDCalculationContainerError("Could not deserialize XML Input file: " +
                                        WhyUnreadable(documentText, e));
  }
  if (picture != nullptr)
    AnnounceModelPicture(ConversionFiles(document, documentFileName), *picture);
  const TGeometryCreationOptions options = document.GetGeometryCreationOptions();
  std::optional<TSoilGeometry2D> geometry2D;
  if (options.SoilGeometryType == TSoilGeometryType::SoilGeometry2D)
    geometry2D = ReadSoilGeometry2D(options);
  TConversionRequest request = MakeConversionRequest(document, profile, documentFileName,
                                                     geometry2D ? &*geometry2D : nullptr);
  if (picture != nullptr) RequestModelPicture(request, *picture);
  CreateProject(request);
}
