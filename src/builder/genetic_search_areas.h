#pragma once

class TSTDGlobals;

// The search areas of the genetic algorithm: a generous area inland of the
// highest surface point (search side right only).

// Installs a 10 x 10 slip circle grid with two tangent lines.
void CreateBishopGeneticArea(TSTDGlobals& model);
// Installs an Uplift-Van definition whose left and right grids are the same
// area, with two tangent lines.
void CreateUpliftVanGeneticArea(TSTDGlobals& model);
