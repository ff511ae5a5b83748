// Layering fixture: regeneration must not use the builder above it, nor input beside it.
#include "builder/surface_cut.h"
#include "input/brevo_rolva_types.h"
