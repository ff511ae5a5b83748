#pragma once

#include "builder/conversion_request.h"

// Turns a conversion request into a complete stability model and writes it
// as the request's output file, by a fixed sequence of steps. Raises
// ECreateRolvaProject or lets the errors of the steps pass; the output file
// is then absent. The request is only read.
void CreateProject(const TConversionRequest& request);
