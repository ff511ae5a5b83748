// The picture of an existing stability input file.
#include "driver/sti_picture.h"

#include "picture/model_picture.h"

void DrawStabilityInputFile(const std::string& /*fileName*/) {
  throw EModelPictureError("Reading stability input files is not available in this version");
}
