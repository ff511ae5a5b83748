// The picture of an existing stability input file.
#include "driver/sti_picture.h"

#include <memory>

#include "driver/model_picture_file.h"
#include "geometry/geometry.h"
#include "picture/model_picture.h"
#include "stability/reading_model.h"

void DrawStabilityInputFile(const std::string& fileName) {
  TSTReadModel read = ReadModelFile(fileName);
  const std::unique_ptr<TSTGlobals>& model = read.Model;
  // A picture of a file with a damaged section would show less than the file
  // holds without saying so; such a file is refused instead.
  if (!read.Report.SectionErrors.empty())
    throw EModelPictureError("Could not read \"" + fileName +
                             "\": " + read.Report.SectionErrors.front().Message);
  if (model->FGeometry == nullptr || model->FGeometry->LayerCount() < 1)
    throw EModelPictureError("\"" + fileName +
                             "\" holds no geometry; it is not a stability input file");
  TPictureRequest request;
  DrawModelInto(*model, fileName, request);
  WriteModelPicture(request);
}
