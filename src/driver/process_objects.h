#pragma once

// Builds the process-wide objects (the parameter registries and the defaults
// that copy from them) before anything else runs, so that a wrong definition
// stops the program at start-up rather than in the middle of a conversion.
void BuildProcessObjects();
