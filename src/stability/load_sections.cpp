// The load and water sections of the stability input file.
#include "core/keywords.h"
#include "platform/numbers.h"
#include "stability/globals.h"
#include "stability/section_guard.h"

namespace {

const char* CapillaryLine(bool included) {
  return included ? "  1    capillary water included" : "  0    capillary water not included";
}

}  // namespace

bool TSTGlobals::WriteFluxaNet(TTextFile& f) const {
  const std::string& keyword = SectionKeywords().FluxaNet;
  f.WriteLn(keyword);
  f.WriteLn(" Use potential file " + FFluxaNetFileName);
  f.WriteLn(FIsUseWaterNet ? "  1 : Use water net of Fluxa file"
                           : "  0 : Do not use water net of Fluxa file");
  f.WriteLn(FIsNegativePressuresZero ? "  1 : Make negative pressures 0"
                                     : "  0 : Do not make negative pressures 0");
  f.WriteLn(EndKeyword(keyword));
  return true;
}

bool TSTGlobals::WriteUnitWeightWater(TTextFile& f) const {
  const std::string& keyword = SectionKeywords().UnitWeightWater;
  f.WriteLn(keyword);
  f.WriteLn("  " + FormatFixed(FUnitWeightWater, 7, 2) + " : Unit weight water");
  f.WriteLn(EndKeyword(keyword));
  return true;
}

bool TSTGlobals::WriteDegreeOfConsolidation(TTextFile& f) const {
  const TSTConsPerc defaults;
  const TSTConsPerc& degrees = FConsolidationDegrees ? *FConsolidationDegrees : defaults;
  const std::string& keyword = SectionKeywords().DegreeOfConsolidation;
  f.WriteLn(keyword);
  if (FGeometry != nullptr) {
    const int n = GeometryLayerCount();
    f.WriteLn(FormatInt(n, 4) + " Number of layers ");
    for (int i = n; i >= 1; --i) {
      f.Write(FormatInt(i, 6) + "    " + " ");
      int written = 0;
      for (int j = n; j >= i; --j) {
        f.Write(FormatInt(RoundHalfEvenInt(degrees.Value(i, j)), 4));
        ++written;
        if (written % 10 == 0 && j > i) {
          f.WriteLn();
          f.Write(std::string(11, ' '));
        }
      }
      f.WriteLn();
    }
  }
  f.WriteLn(CapillaryLine(FIsCapillaryConsolidation));
  f.WriteLn(EndKeyword(keyword));
  return true;
}

void TSTGlobals::WriteDegreeLine(TTextFile& f, const TSTDocLayer& degrees) const {
  const int n = GeometryLayerCount();
  f.Write(std::string(11, ' '));
  for (int i = 1; i <= n; ++i) {
    f.Write(FormatInt(degrees.Value(i), 3) + " ");
    if (i % 10 == 0 && i < n) {
      f.WriteLn();
      f.Write(std::string(11, ' '));
    }
  }
  f.WriteLn();
}

bool TSTGlobals::WriteDegreeTemporaryLoads(TTextFile& f) const {
  const TSTDocLayer defaults;
  const std::string& keyword = SectionKeywords().DegreeTemporaryLoads;
  f.WriteLn(keyword);
  WriteDegreeLine(f, FTemporaryLoadDegrees ? *FTemporaryLoadDegrees : defaults);
  f.WriteLn(CapillaryLine(FIsCapillaryTemporaryLoads));
  f.WriteLn(EndKeyword(keyword));
  return true;
}

bool TSTGlobals::WriteDegreeEarthquake(TTextFile& f) const {
  const TSTDocLayer defaults;
  const std::string& keyword = SectionKeywords().DegreeEarthQuake;
  f.WriteLn(keyword);
  WriteDegreeLine(f, FEarthquakeDegrees ? *FEarthquakeDegrees : defaults);
  f.WriteLn(EndKeyword(keyword));
  return true;
}

bool TSTGlobals::WriteLineLoads(TTextFile& f) const {
  const std::string& keyword = SectionKeywords().LineLoads;
  f.WriteLn(keyword);
  f.WriteLn(FormatInt(LineLoadCount(), 3) + "    " + "=  number of items");
  for (const auto& load : lineLoads_) {
    f.WriteLn(load->Name);
    f.WriteLn(FormatFixed(load->Magnitude(), 7, 2) + "  = magnitude");
    f.WriteLn(FormatFixed(load->XCoordinate, 7, 2) + "    " + FormatFixed(load->YCoordinate, 7, 2) +
              "    " + " = x and y co-ordinate ");
    f.WriteLn(FormatFixed(load->Direction(), 7, 2) + "    " +
              FormatFixed(load->DistributionAngle(), 7, 2) + "    " + " = direction & distr angle");
  }
  f.WriteLn(EndKeyword(keyword));
  return true;
}

bool TSTGlobals::WriteUniformLoads(TTextFile& f) const {
  const std::string& keyword = SectionKeywords().UniformLoads;
  f.WriteLn(keyword);
  f.WriteLn(FormatInt(UniformLoadCount(), 3) + "    " + " = number of items");
  for (const auto& load : uniformLoads_) {
    f.WriteLn(load->Name);
    f.WriteLn(FormatFixed(load->Magnitude(), 7, 2) + " = magnitude ");
    f.WriteLn(FormatFixed(load->XStart, 7, 2) + "    " + FormatFixed(load->XEnd, 7, 2) +
              " = xstart and xend ");
    f.WriteLn(FormatFixed(load->DistributionAngle(), 7, 2) + " = distribution angle ");
    f.WriteLn(load->IsTemporary ? FormatInt(2, 7) + " = temporary load "
                                : FormatInt(1, 7) + " = permanent load ");
  }
  f.WriteLn(EndKeyword(keyword));
  return true;
}

bool TSTGlobals::WriteEarthquake(TTextFile& f) const {
  const TSTEarthquake defaults;
  const TSTEarthquake& earthquake = FEarthquake ? *FEarthquake : defaults;
  const std::string& keyword = SectionKeywords().EarthQuake;
  f.WriteLn(keyword);
  f.WriteLn("    " + FormatFixed(earthquake.HorizontalAcceleration(), 6, 3) +
            " = horizontal acceleration ");
  f.WriteLn("    " + FormatFixed(earthquake.VerticalAcceleration(), 6, 3) +
            " = vertical acceleration ");
  f.WriteLn("    " + FormatFixed(earthquake.FreeWaterMomentFactor(), 6, 3) +
            " = free water moment factor ");
  f.WriteLn(EndKeyword(keyword));
  return true;
}

bool TSTGlobals::WriteExternalWaterLevels(TTextFile& f) const {
  return WriteReportingFailure([&] {
    TSTStochasticWaterList defaults;
    defaults.SetGeometry(FGeometry.get());
    const TSTStochasticWaterList& levels = FExternalWaterLevels ? *FExternalWaterLevels : defaults;
    const std::string& keyword = SectionKeywords().ExternalWaterLevels;
    f.WriteLn(keyword);
    levels.WriteContent(f, FileVersion);
    f.WriteLn(EndKeyword(keyword));
  });
}
