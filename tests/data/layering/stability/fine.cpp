// Layering fixture: a legal include.
#include "geometry/geometry.h"
#include "stability/loads.h"
