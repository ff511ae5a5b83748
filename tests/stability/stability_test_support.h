#pragma once

#include <memory>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "stability/globals.h"
#include "support/test_text.h"

// A geometry of horizontal layers between x 0 and 100; boundary i lies at
// y = -20 + 2 i.
std::unique_ptr<TDGeometry> LayeredGeometry(int layers);
// The same with the boundaries at the given levels, from the bottom up.
std::unique_ptr<TDGeometry> LayeredGeometryAt(const std::vector<double>& levels);

// The lines a section writer of the model produced, without their CR LF.
std::vector<std::string> SectionLines(const TSTGlobals& model,
                                      void (*writer)(const TSTGlobals&, TTextFile&));
