// The picture of a converted or read model, written beside the model's file.
#include "driver/model_picture_file.h"

#include <exception>
#include <filesystem>

#include "builder/output_file.h"
#include "input/brevo_rolva_types.h"
#include "picture/model_picture.h"
#include "platform/whole_file.h"

namespace {

// Returns a pointer into request.Inputs to the first input that names the same file as the
// picture, or null. The pointer stays valid only while Inputs is unchanged.
const std::string* InputNamedLikePicture(const TPictureRequest& request) {
  for (const std::string& input : request.Inputs)
    if (NamesSameFile(request.FileName, input)) return &input;
  return nullptr;
}

// The characteristic points the document gave, named by their type.
std::vector<TPictureMark> CharacteristicMarks(const TCharacteristicPoints& points) {
  std::vector<TPictureMark> marks;
  // Index 0 is never read, and entries whose type is None give no mark.
  for (std::size_t type = 1; type < points.size(); ++type) {
    const TCharacteristicPoint& point = points[type];
    if (point.CharacteristicPointType == TCharacteristicPointType::None) continue;
    marks.push_back({point.X, point.Y, EnumToText(point.CharacteristicPointType)});
  }
  return marks;
}

// Only the file part is kept: "out/dike.sti" gives "dike.sti".
std::string TitleOf(const std::string& modelFileName) {
  return std::filesystem::path(modelFileName).filename().string();
}

// A drawing failure is kept in the request instead of being thrown. Clearing Svg drops any earlier
// drawing, so IsDrawn is false.
void Draw(const TSTGlobals& model, const TModelPictureDetails& details, TPictureRequest& request) {
  try {
    request.Svg = DrawModelPicture(model, details);
  } catch (const std::exception& e) {
    request.Svg.clear();
    request.Error = e.what();
  }
}

// A picture that may not be touched is left as it is; any other is written
// with the model, or, when it could not be drawn, only the old one goes.
void WriteModelWithPicture(const std::string& fileName, const std::string& text,
                           TPictureRequest& request) {
  if (request.FileName.empty() || InputNamedLikePicture(request) != nullptr) {
    WriteWholeFile(fileName, text);
    return;
  }
  // The write error is stored, not thrown. WrittenWithModel tells WriteModelPicture not to write
  // the picture a second time.
  request.WriteError = WriteWholeFileWithCompanion(fileName, text, request.FileName,
                                                   request.IsDrawn() ? &request.Svg : nullptr);
  request.WrittenWithModel = true;
}

}  // namespace

std::string PictureFileName(const std::string& modelFileName) {
  std::filesystem::path name(modelFileName);
  // A name without a file part names no model, so no picture either.
  if (name.filename().empty()) return "";
  // Example: "out/dike.sti" gives "out/dike.svg", and a name without an extension just gains
  // ".svg".
  return name.replace_extension(".svg").string();
}

void AnnounceModelPicture(const TConversionFiles& files, TPictureRequest& request) {
  request.FileName = PictureFileName(files.Output);
  // Inputs is replaced, not appended to. So when RequestModelPicture calls this again after
  // AnnounceModelPicture, the list comes out the same: the output first, then the conversion's
  // inputs.
  request.Inputs = {files.Output};
  for (const std::string& input : files.Inputs()) request.Inputs.push_back(input);
}

void RequestModelPicture(TConversionRequest& conversion, TPictureRequest& request) {
  AnnounceModelPicture(conversion.Files, request);
  TModelPictureDetails details{TitleOf(conversion.Files.Output),
                               CharacteristicMarks(conversion.CharacteristicPoints)};
  // The lambda holds request by reference, so the request must outlive the conversion that calls
  // WriteModelFile. Details is moved in and built only once.
  conversion.WriteModelFile = [details = std::move(details), &request](const TSTGlobals& model,
                                                                       const std::string& fileName,
                                                                       const std::string& text) {
    Draw(model, details, request);
    WriteModelWithPicture(fileName, text, request);
  };
}

void DrawModelInto(const TSTGlobals& model, const std::string& modelFileName,
                   TPictureRequest& request) {
  request.FileName = PictureFileName(modelFileName);
  request.Inputs = {modelFileName};
  // A model read from a file is drawn with no characteristic marks.
  Draw(model, {TitleOf(modelFileName), {}}, request);
}

void WriteModelPicture(const TPictureRequest& request) {
  // The checks run in this order: a missing name is reported before a failed drawing, and a failed
  // drawing before a clash with an input.
  if (request.FileName.empty())
    throw EModelPictureError("The model's file name gives no picture name");
  if (!request.IsDrawn())
    throw EModelPictureError("Could not draw the picture \"" + request.FileName +
                             "\": " + request.Error.value_or("nothing drawn"));
  if (const std::string* input = InputNamedLikePicture(request))
    throw EModelPictureError("The picture \"" + request.FileName + "\" would replace \"" + *input +
                             "\", which the run read; it is not written");
  // A picture already written with the model is not written again; only its stored error, if there
  // is one, is thrown.
  if (!request.WrittenWithModel)
    WriteWholeFile(request.FileName, request.Svg);
  else if (request.WriteError)
    throw *request.WriteError;
}

void RemoveStalePicture(const TPictureRequest& request) {
  // This uses the same guard as WriteModelWithPicture: nothing is removed when there is no picture
  // name or when the name matches an input.
  if (request.FileName.empty() || InputNamedLikePicture(request) != nullptr) return;
  RemoveFileQuietly(request.FileName);
}
