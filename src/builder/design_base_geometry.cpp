// Reading the base geometry of a design from a previous stability input file.
#include "builder/design_base_geometry.h"

#include <filesystem>

#include "builder/builder_error.h"
#include "core/keywords.h"
#include "platform/text.h"
#include "stability/reading_model.h"

namespace {

const char* const NotFoundMessage = "Cannot find base geometry file ";

// Every model holds a geometry, so a file without a geometry section still
// yields one, without layers: only a geometry with layers to build on counts.
bool IsUsableBase(const TDGeometry* geometry) {
  return geometry != nullptr && geometry->BoundaryCount() >= 1 && geometry->IsValid();
}

// The reader keeps what it could read of a damaged section; a design built on
// part of the base's geometry (or on layers whose soils did not come along)
// would be a different dike, so such a base is refused with the reason.
void CheckBaseReadCompletely(const TSTReadReport& report, const std::string& fileName) {
  const TSTSectionKeywords& keywords = SectionKeywords();
  for (const TSTSectionReadError& error : report.SectionErrors) {
    if (!SameText(error.Keyword, keywords.GeometryData) &&
        !SameText(error.Keyword, keywords.SoilCollection))
      continue;
    // A reader's message may go on with a hint on further lines.
    const std::string reason = error.Reason.substr(0, error.Reason.find_first_of("\r\n"));
    throw ECreateRolvaProject(NotFoundMessage + fileName + ": its section " + error.Keyword +
                              " could not be read completely: " + reason);
  }
}

}  // namespace

std::unique_ptr<TDGeometry> ReadDesignBaseGeometry(const std::string& fileName) {
  std::error_code error;
  if (!fileName.empty() && std::filesystem::is_regular_file(fileName, error)) {
    TSTReadModel base = ReadModelFile(fileName);
    const std::unique_ptr<TSTGlobals>& model = base.Model;
    CheckBaseReadCompletely(base.Report, fileName);
    if (IsUsableBase(model->FGeometry.get())) {
      auto geometry = std::make_unique<TDGeometry>(*model->FGeometry);
      // The copy would still look its soils up in the model's list, which goes
      // with the model.
      geometry->SoilList = nullptr;
      return geometry;
    }
  }
  throw ECreateRolvaProject(NotFoundMessage + fileName);
}
