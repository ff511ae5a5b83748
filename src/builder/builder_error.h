#pragma once

#include "platform/errors.h"

// Every failure the project builder raises itself.
XML2STI_DECLARE_ERROR(ECreateRolvaProject, EError);
