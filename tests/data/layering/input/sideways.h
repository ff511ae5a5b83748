// Layering fixture: input and stability do not use each other.
#include "stability/model.h"
