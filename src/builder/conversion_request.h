#pragma once

#include <memory>
#include <string>
#include <vector>

#include "builder/model_save.h"
#include "geometry/geometry.h"
#include "geometry/geometry_1d.h"
#include "input/brevo_rolva_types.h"
#include "soil/soil_list.h"
#include "stability/calculation_options.h"

class TDBrevoRolvaSerializeXMLDoc;

// The files a conversion reads or writes; "" for one it has none of.
struct TConversionFiles {
  std::string Output;
  std::string Document;
  // As found: beside the document when not in the current folder.
  std::string SoilDatabase;
  std::string Geometry2D;
  std::string DesignBase;
  // Every file the conversion reads, which its output must never replace.
  std::vector<std::string> Inputs() const {
    return {Document, SoilDatabase, Geometry2D, DesignBase};
  }
};

// What a 2D soil geometry file brings: its soils, its geometry (moved by the
// document's X origin) and, for a stability input file, its calculation options.
struct TSoilGeometry2D {
  std::shared_ptr<const TDSoilList> Soils;
  std::shared_ptr<const TDGeometry> Geometry;
  // Null for a file that is no stability input file.
  std::shared_ptr<const TSTCalculationOptions> CalculationOptions;
};

// Everything one conversion is asked to do, decided once before the build
// starts: the builder only reads it. The heavy parts are shared and const, so
// a request is a cheap value to copy and vary.
struct TConversionRequest {
  TConversionFiles Files;
  // The kind the document names; a design builds on a 2D base whatever it names.
  TSoilGeometryType DocumentGeometryKind = TSoilGeometryType::SoilGeometry1D;
  // The kind the layers are built from: 2D for a design.
  TSoilGeometryType GeometryKind = TSoilGeometryType::SoilGeometry1D;
  std::shared_ptr<const TDGeometry1DBase> Profile = std::make_shared<TDGeometry1DBase>();
  // The input 2D geometry (empty for a 1D profile); a design replaces it by its base.
  std::shared_ptr<const TDGeometry> Geometry = std::make_shared<TDGeometry>();
  // The soils the geometry file brought; null for none.
  std::shared_ptr<const TDSoilList> GeometrySoils;
  // Default options, or those of a stability input file given as 2D geometry.
  std::shared_ptr<const TSTCalculationOptions> CalculationOptions =
      std::make_shared<TSTCalculationOptions>();
  // 1D: as given, else the soil of the profile's top layer; 2D: as given;
  // design: the base's embankment material.
  std::string DikeMaterial;

  TSurfacePoints SurfaceLine;
  TCharacteristicPoints CharacteristicPoints{};
  TExternalPLLines ExternalPLLines;
  // As the document gives it, which the input checks read.
  TPLLineAssignment PLLineAssignment = TPLLineAssignment::ExpertKnowledge;
  // What the PL lines are assigned by: the 2D geometry's own PL lines when the
  // document asks to keep them, otherwise PLLineAssignment.
  TPLLineAssignment AppliedPLLineAssignment = TPLLineAssignment::ExpertKnowledge;
  TIntrusionVerticalWaterPressure IntrusionVerticalWaterPressure =
      TIntrusionVerticalWaterPressure::Standard;
  double PenetrationLength = 0.0;
  bool IsUseOriginalCalculationOptions = false;
  bool IsDrySituation = false;

  TCalculationModel CalculationModel = TCalculationModel::Bishop;
  TShearStrength ShearStrength = TShearStrength::CPhi;
  bool Probabilistic = false;
  TSearchMethod SearchMethod = TSearchMethod::Grid;
  TGridPosition GridPosition = TGridPosition::Right;
  double MinimalCircleDepth = 0.0;
  TSlipCircleDefinition SlipCircleDefinition;
  TZonesType ZonesType = TZonesType::NoZones;
  TZoneAreas ZoneAreas;
  TForbiddenZone ForbiddenZone;
  TSheetPiling SheetPiling;
  TTrafficLoad TrafficLoad;
  THorizontalBalanceArea HorizontalBalanceArea;
  bool IsDesign = false;
  TDesign Design;

  // Puts the model's file text on disk (with its picture beside it, say);
  // unassigned, the text is written as the whole file. What it raises fails
  // the conversion.
  TModelFileWriter WriteModelFile;
};

// The files a document names, with the soil database looked for beside
// documentFileName too.
TConversionFiles ConversionFiles(const TDBrevoRolvaSerializeXMLDoc& document,
                                 const std::string& documentFileName);

// The request of a read document. profile is the one the document was read
// into; geometry2D what the document's 2D geometry file brought (required for
// a 2D document, ignored otherwise).
TConversionRequest MakeConversionRequest(const TDBrevoRolvaSerializeXMLDoc& document,
                                         std::shared_ptr<const TDGeometry1DBase> profile,
                                         const std::string& documentFileName,
                                         const TSoilGeometry2D* geometry2D = nullptr);

// The dike material by the rules of the request's comment.
std::string DecideDikeMaterial(const std::string& givenMaterial, TSoilGeometryType documentKind,
                               const TDGeometry1DBase& profile, bool isDesign,
                               const TDesign& design);
