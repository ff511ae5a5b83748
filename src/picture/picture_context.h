#pragma once

#include "picture/picture_frame.h"
#include "picture/picture_legend.h"
#include "picture/svg_writer.h"

class TDGeometry;
class TSTGlobals;

// What every drawing step of a model picture works with.
struct TPictureContext {
  const TSTGlobals& Model;
  const TDGeometry& Geometry;
  const TPictureFrame& Frame;
  TSvgWriter& Svg;
  // Each step adds what it drew, so that the legend shows only what is there.
  TPictureLegend& Legend;
};
