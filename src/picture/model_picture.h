#pragma once

#include <string>
#include <vector>

#include "platform/errors.h"

class TSTGlobals;

// A picture that cannot be made or written.
XML2STI_DECLARE_ERROR(EModelPictureError, EError);

// A named point to mark on the picture, such as a characteristic point of
// the surface line that the model itself does not keep.
struct TPictureMark {
  double X = 0.0;
  double Y = 0.0;
  std::string Name;
};

// What a picture shows beyond the model.
struct TModelPictureDetails {
  // The heading: the name of the model's file.
  std::string Title;
  std::vector<TPictureMark> Marks;
};

// An SVG picture of the whole stability model at true scale, with axes in
// metres and a legend: the layers in their soils' colours with the soil
// names, boundaries and surface, PL lines (the phreatic line emphasised),
// the slip plane search definition, forbidden lines and sheet piling, the
// forbidden entry zone, loads and the marks. The same model and details
// always give the same text. EModelPictureError when the model has no
// geometry with layers.
std::string DrawModelPicture(const TSTGlobals& model, const TModelPictureDetails& details);
