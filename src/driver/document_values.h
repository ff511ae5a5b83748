#pragma once

class TDBrevoRolvaSerializeXMLDoc;
class TSTDCreateRolvaProject;

// Copies every value of a read input document that the project builder needs
// into the builder, in the document's order. The soil database is looked for
// beside the document too (builder.FDocumentFileName, set before).
void CopyDocumentValues(const TDBrevoRolvaSerializeXMLDoc& document,
                        TSTDCreateRolvaProject& builder);

// A 1D conversion without a dike material takes the soil of the profile's
// top layer; a profile without layers leaves it empty.
void ApplyDefaultDikeMaterial(TSTDCreateRolvaProject& builder);

// The design values, for a document that asks for a design.
void CopyDesignValues(const TDBrevoRolvaSerializeXMLDoc& document, TSTDCreateRolvaProject& builder);
