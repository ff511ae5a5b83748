#pragma once

class TDGeometry;
class TSTDCreateRolvaProject;

// Keeps what the input 2D geometry says about PL lines before they are taken
// out of it: the PL lines at top and bottom of every boundary, the points of
// every PL line and the number of the phreatic line.
void SaveInputPLLines(TSTDCreateRolvaProject& builder);

// Creates the PL lines of the stability geometry and gives every layer the PL
// lines acting at its top and bottom, by the builder's PL line assignment and
// intrusion model; then lays the PL lines that no layer uses flat at the
// bottom. Fills the builder's PL 2/3/4 layers (from the profile for a 1D
// profile, by the layer analysis for a 2D geometry with expert knowledge),
// its work tables and its has-points flags. Raises ECreateRolvaProject.
void CreateAndAssignPLLines(TSTDCreateRolvaProject& builder, TDGeometry& geometry);
