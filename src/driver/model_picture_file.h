#pragma once

#include <optional>
#include <string>
#include <vector>

#include "builder/conversion_request.h"
#include "platform/errors.h"

class TSTGlobals;

// The picture asked for with "/svg": where it goes, and what it holds once
// the model has been drawn.
struct TPictureRequest {
  // The picture's file: the model's file with the extension ".svg".
  std::string FileName;
  // The files the run read, which the picture must never replace.
  std::vector<std::string> Inputs;
  std::string Svg;
  // Why the picture could not be drawn, when it could not.
  std::optional<std::string> Error;
  // Set once the model's file has been written with the picture beside it,
  // with why the picture could not be written, when it could not.
  bool WrittenWithModel = false;
  std::optional<EInOutError> WriteError;
  bool IsDrawn() const { return !Error && !Svg.empty(); }
};

// The picture file beside a model file: the same name with extension ".svg".
std::string PictureFileName(const std::string& modelFileName);

// Names the picture of a conversion's output and the files it must never
// replace, before the conversion is asked for, so that a failure on the way
// removes an older picture (never an input).
void AnnounceModelPicture(const TConversionFiles& files, TPictureRequest& request);

// Lets the conversion draw its model into the request and write the picture
// together with the model's file, so that a picture beside the model's file
// always shows that model (or there is none). A picture that cannot be drawn
// or written never fails the conversion: the request keeps the reason
// instead.
void RequestModelPicture(TConversionRequest& conversion, TPictureRequest& request);

// Draws a model read from modelFileName into the request.
void DrawModelInto(const TSTGlobals& model, const std::string& modelFileName,
                   TPictureRequest& request);

// Writes the drawn picture, complete or not at all (for a request the builder
// wrote with its model: reports how that went); EModelPictureError or
// EInOutError with the reason otherwise.
void WriteModelPicture(const TPictureRequest& request);

// Removes an earlier picture at the request's file name (never an input), so
// that a failed run leaves no picture that could be taken for its result.
void RemoveStalePicture(const TPictureRequest& request);
