// Layering fixture: soil must not use stability.
#include "core/object_base.h"
#include "stability/model.h"
