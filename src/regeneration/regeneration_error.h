#pragma once

#include "platform/errors.h"

// Why a regeneration or the surface cut stopped, in the system's own words
// (RegenerationMessage), with what it knows of the cause after them. The
// geometry is then left as the function that threw says.
XML2STI_DECLARE_ERROR(ERegeneration, EError);
