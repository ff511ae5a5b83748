/*
 * Builds a stability model in which nearly every input section holds non-default content, so
 * writing it exercises multi-line output and all the conditional sections. It starts from the
 * reading model, replaces the geometry with twelve clay layers, and adds a matching clay soil.
 * Then, section by section, it sets loads, slip searches, soil data, zones and a nail. Each value
 * in the threshold checks (slip length, zone penalty, partial factor) is set past its limit, and
 * each of the forbidden line, soil group, geotextile and nail lists gets one item. The model goes
 * to the caller as a unique pointer.
 */
#include "stability/rich_model.h"

#include "geometry/geometry.h"
#include "soil/soil_list.h"
#include "soil/stress_curve.h"
#include "stability/reading_model.h"
#include "stability/stability_test_support.h"

std::unique_ptr<TSTGlobals> RichModel() {
  auto model = CreateReadingModel();
  // More than ten layers: the degree sections continue on a second line.
  auto geometry = LayeredGeometry(12);
  for (int layer = 1; layer <= 12; ++layer) {
    geometry->SetLayerMaterialName(layer, "Clay");
    // Each boundary points its PL-top at its own layer number, so every boundary line in the file
    // is different.
    geometry->BoundaryAt(layer)->PLLineAtTop = layer;
    geometry->BoundaryAt(layer)->PLLineAtBottom = 99;
  }
  // This must come before the move on the next line, which leaves geometry empty. The pointer
  // refers to the soil list the model owns, so it stays valid only while the model lives.
  geometry->SoilList = model->FSoilList.get();
  model->SetGeometry(std::move(geometry));
  // Naming the new soil Clay makes the name every layer refers to.
  TDSoil* clay = model->FSoilList->AddItem(-1);
  clay->SetName("Clay");
  clay->SoilPhi = 30;
  clay->SoilDilatancy = 5;
  // One title is wrapped in square brackets, the same shape as a section keyword line.
  model->FProjectSettings->Texts = {"Title one", "[draft]", "", "", "", "", ""};

  model->FModel->CalculationModel = TSTModelType::mtUpliftVan;
  model->FModel->DefaultShearStrength = TSTShearStrengthModel::ssCuMeasured;
  model->FModel->IsProbabilistic = true;
  model->FModel->MeanOrDesign = 2;
  model->FModel->IsNails = false;
  model->FModel->IsGlobalMeasurements = true;
  model->FModel->SoilResistance->PullOut = 0;
  model->FFluxaNetFileName = "net.fnt";
  model->FIsNegativePressuresZero = true;
  model->FUnitWeightWater = 10.05;
  TSTConsPerc degrees;
  degrees.SetValue(1, 12, 40);
  degrees.SetValue(2, 2, 55);
  model->SetConsolidationDegrees(degrees);
  model->FIsCapillaryConsolidation = true;
  model->FTemporaryLoadDegrees->SetValue(2, 70);
  TSTDocLayer quake;
  quake.SetValue(11, 20);
  model->SetEarthquakeDegrees(quake);
  model->FIsCapillaryTemporaryLoads = true;

  TSTSlipCircle circle;
  circle.SetGrid({10, 20, 2, 8, 5, 4});
  circle.TangentLineTop = -1;
  circle.TangentLineBottom = -9;
  circle.SetTangentLineCount(7);
  circle.FixedPointX = 3.5;
  circle.FixedPointY = -2.25;
  circle.IsFixedPointUsed = true;
  model->SetSlipCircle(circle);
  // The two Spencer slip planes are built in place, with two points and one point.
  model->FSlipSpencer1 = std::make_unique<TSTSlipSpencer>();
  model->FSlipSpencer1->AddPoint({1, 2});
  model->FSlipSpencer1->AddPoint({30.5, -4.125});
  model->FSlipSpencer2 = std::make_unique<TSTSlipSpencer>();
  model->FSlipSpencer2->AddPoint({-3, 7});
  model->FSpencerSlipInterval = 4;
  model->FMinimalSlipPlaneLength = 2.5;
  model->FZonePenalty = 0.5;
  model->FPartialFactorUnitWeight = 1.1;

  TSTLineLoad line;
  line.Name = "Crane";
  line.SetMagnitude(120);
  line.XCoordinate = 12;
  line.YCoordinate = 3.5;
  line.SetDirection(-30);
  line.SetDistributionAngle(15);
  model->AddLineLoad(line);
  TSTUniformLoad uniform;
  uniform.Name = "Traffic";
  uniform.SetMagnitude(13);
  uniform.XStart = 20;
  uniform.XEnd = 22.5;
  uniform.SetDistributionAngle(30);
  uniform.IsTemporary = true;
  model->AddUniformLoad(uniform);
  // The same load object is renamed and made permanent before it is added again. The second load
  // therefore has the same magnitude, span and distribution angle as the temporary one.
  uniform.Name = "Storage";
  uniform.IsTemporary = false;
  model->AddUniformLoad(uniform);
  model->FTreeOnSlope->WindForce = 2.5;
  model->FTreeOnSlope->RootZoneWidth = 4;
  TSTEarthquake earthquake;
  earthquake.SetHorizontalAcceleration(0.125);
  earthquake.SetVerticalAcceleration(-0.5);
  earthquake.SetFreeWaterMomentFactor(1);
  // The configured earthquake is copy-constructed into a new object the model owns.
  model->FEarthquake = std::make_unique<TSTEarthquake>(earthquake);

  TDStressCurve* curve = model->FStressCurves->AddItem(-1);
  curve->SetName("Peat curve");
  curve->SetPoint(1, {10, 4, 3, 3.5});
  // Works on the model's own yield stress object through a reference, not on a copy.
  TDYieldStress& yield = *model->FMeasuredYieldStress;
  yield.SetPointCount(1);
  yield.SetPoint(0, {5, -2, 40});
  TSTGroup group;
  group.Name = "Soft soils";
  model->AddSoilGroup(group);
  TSTGeoTextile textile;
  textile.Name = "7";
  textile.XStart = 1;
  textile.XEnd = 9;
  textile.YStart = -1;
  textile.YEnd = -1.5;
  textile.SetTensileStrength(250);
  textile.ReductionZone = 0.5;
  model->AddGeotextile(textile);
  TSTForbiddenLine forbidden;
  forbidden.Name = "3";
  forbidden.XStart = 40;
  // Equal X ends make the forbidden line vertical, running from Y 5 down to Y -10.
  forbidden.XEnd = 40;
  forbidden.YStart = 5;
  forbidden.YEnd = -10;
  model->AddForbiddenLine(forbidden);

  model->FMinimalCircleDepth = 1.5;
  model->FIsMinXEntryUsed = true;
  model->FXEntryMin = 12.25;
  model->FStartValueSafetyFactor = 1.2;
  model->FReferenceLevel->ExcavationGammaAboveFreaticLevel = 15;
  model->FReferenceLevel->AddPoint({0, -3});
  model->FReferenceLevel->AddPoint({100, -3.5});
  TSTSlipLift lift;
  lift.SetLeftGrid({5, 15, 0, 0, 3, 1});
  lift.SetRightGrid({40, 50, 0, 0, 1, 6});
  lift.TangentLineBottom = -10;
  lift.TangentLineTop = -4;
  lift.SetTangentLineCount(3);
  lift.IsAutomaticTangents = true;
  // The three levels are even steps between the bottom and top tangents set above: (-4 - -10) / (3
  // - 1) = 3, giving -10, -7 and -4.
  lift.TangentLevels = {-10, -7, -4};
  lift.IsMultipleTangents = true;
  model->SetSlipLift(lift);
  model->FExternalWaterLevels->IsWaterDataUsed = true;
  model->FExternalWaterLevels->DesignLevel = 4.5;
  model->FExternalWaterLevels->Norm = 2;
  model->FExternalWaterLevels->Items(0)->Level = 1.25;
  // A second water level item gives the external water levels section more than one entry.
  model->FExternalWaterLevels->AddItem(-1)->SetName("Water data (2)");
  model->FModelFactor->SectionLength = 80;
  model->FModelFactor->IsEndSectionContributionUsed = true;
  model->FEndSectionHalfLength = 12.5;
  model->FIsEndSectionFrictionUsed = true;
  model->FCalculationOptions->SearchMethod = 2;
  model->FCalculationOptions->MoveCalculationGrid = false;
  model->FCalculationOptions->GeneticAlgorithmOptionsSpencer->EliteCount = 4;
  model->FCalculationOptions->GeneticAlgorithmOptionsBishop->MutationRate = 0.35;
  model->FProbabilisticDefaults->SetValue("PhiDesignPartial", 1.2);
  model->FZoneAreas->DikeTableHeight = 6.5;
  model->FZoneAreas->WidthTopRestProfile = 4.25;
  model->FZoneAreas->StabilitySide = 0;
  model->FZoneAreas->IsOvertoppingAtMost01 = false;
  model->FHorizontalBalance->XRight = 33;
  model->FHorizontalBalance->NYInterval = 8;
  model->FSliceData->LiftSlices = 70;
  auto nail = std::make_unique<TSTNail>();
  nail->SetName("Nail 1");
  nail->Inclination = 12;
  nail->NailType->LengthNail = 6;
  nail->LateralStress->SetPoint(0, {1, 2, 0, 0});
  // The nail is moved into the model's nail list, leaving the local pointer empty.
  model->FNails->Add(std::move(nail));
  // A nail type default diameter is set so that the last section also carries a non-default value.
  model->FNailTypeDefaults->DiameterNail = 0.04;
  return model;
}
