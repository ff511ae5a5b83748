#pragma once

// Builds the process-wide parameter registries now rather than at their first
// use, for a caller that times conversions without that one-time cost. The
// converter itself leaves them to first use: a run that converts nothing
// builds none.
void BuildProcessObjects();
