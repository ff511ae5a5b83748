// Layering fixture: the regeneration engine uses the geometry only.
#include "core/object_base.h"
#include "geometry/geometry.h"
#include "regeneration/regeneration.h"
