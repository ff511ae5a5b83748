#pragma once

#include <memory>
#include <string>

#include "stability/globals.h"

// A model ready to be written to fileName, with something other than the
// default in every section the builder's files leave at their defaults:
// loads, reinforcements, slip planes, nails, soil groups, the option sets.
std::unique_ptr<TSTGlobals> RichModel();
