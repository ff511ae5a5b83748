// The load and water sections of the stability input file.
#include "core/keywords.h"
#include "platform/numbers.h"
#include "stability/globals.h"
#include "stability/section_writers.h"

namespace {

// Written after the degree tables of consolidation and temporary loads: 1 when the model's flag
// for that section is set, 0 otherwise.
const char* CapillaryLine(bool included) {
  return included ? "  1    capillary water included" : "  0    capillary water not included";
}

}  // namespace

// The potential file name is written as it stands. Each of the two switches is written as 1 or 0
// followed by its label.
void WriteFluxaNet(const TSTGlobals& m, TTextFile& f) {
  const std::string& keyword = SectionKeywords().FluxaNet;
  f.WriteLn(keyword);
  f.WriteLn(" Use potential file " + m.FFluxaNetFileName);
  f.WriteLn(m.FIsUseWaterNet ? "  1 : Use water net of Fluxa file"
                             : "  0 : Do not use water net of Fluxa file");
  f.WriteLn(m.FIsNegativePressuresZero ? "  1 : Make negative pressures 0"
                                       : "  0 : Do not make negative pressures 0");
  f.WriteLn(EndKeyword(keyword));
}

void WriteUnitWeightWater(const TSTGlobals& m, TTextFile& f) {
  const std::string& keyword = SectionKeywords().UnitWeightWater;
  f.WriteLn(keyword);
  f.WriteLn("  " + FormatFixed(m.FUnitWeightWater, 7, 2) + " : Unit weight water");
  f.WriteLn(EndKeyword(keyword));
}

void WriteDegreeOfConsolidation(const TSTGlobals& m, TTextFile& f) {
  // Without degrees in the model an empty TSTConsPerc is used, whose every cell reads 100, so a
  // full table of 100 is written.
  const TSTConsPerc defaults;
  const TSTConsPerc& degrees = m.FConsolidationDegrees ? *m.FConsolidationDegrees : defaults;
  const std::string& keyword = SectionKeywords().DegreeOfConsolidation;
  f.WriteLn(keyword);
  // Without geometry the table, its layer count included, is left out, and only the capillary line
  // follows the keyword.
  if (m.FGeometry != nullptr) {
    const int n = m.GeometryLayerCount();
    f.WriteLn(FormatInt(n, 4) + " Number of layers ");
    // Rows run from the top layer n down to 1. Within row i the columns run from n down to i, so
    // row i holds n - i + 1 values. Each degree is rounded half to even before it is written as an
    // integer.
    for (int i = n; i >= 1; --i) {
      f.Write(FormatInt(i, 6) + "    " + " ");
      int written = 0;
      for (int j = n; j >= i; --j) {
        f.Write(FormatInt(RoundHalfEvenInt(degrees.Value(i, j)), 4));
        ++written;
        // After every tenth value the row goes on in a new line indented by 11 spaces. The j > i
        // test stops a break after the row's last value. With n = 12, row 1 breaks after j = 3 and
        // ends with j = 2 and 1. Row 3 ends exactly at its tenth value and gets no empty extra
        // line.
        if (written % 10 == 0 && j > i) {
          f.WriteLn();
          f.Write(std::string(11, ' '));
        }
      }
      f.WriteLn();
    }
  }
  f.WriteLn(CapillaryLine(m.FIsCapillaryConsolidation));
  f.WriteLn(EndKeyword(keyword));
}

namespace {

// Writes one degree per layer from layer 1 up, on lines indented by 11 spaces. A line breaks after
// every tenth value unless that value is the last, so 25 layers give lines of 10, 10 and 5 values.
void WriteDegreeLine(const TSTGlobals& m, TTextFile& f, const TSTDocLayer& degrees) {
  const int n = m.GeometryLayerCount();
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

}  // namespace

void WriteDegreeTemporaryLoads(const TSTGlobals& m, TTextFile& f) {
  // A default TSTDocLayer reads 100 for each layer, so a model without these degrees writes 100
  // throughout.
  const TSTDocLayer defaults;
  const std::string& keyword = SectionKeywords().DegreeTemporaryLoads;
  f.WriteLn(keyword);
  WriteDegreeLine(m, f, m.FTemporaryLoadDegrees ? *m.FTemporaryLoadDegrees : defaults);
  f.WriteLn(CapillaryLine(m.FIsCapillaryTemporaryLoads));
  f.WriteLn(EndKeyword(keyword));
}

void WriteDegreeEarthquake(const TSTGlobals& m, TTextFile& f) {
  // Same default of 100 per layer as for temporary loads, but this section has no capillary line.
  const TSTDocLayer defaults;
  const std::string& keyword = SectionKeywords().DegreeEarthQuake;
  f.WriteLn(keyword);
  WriteDegreeLine(m, f, m.FEarthquakeDegrees ? *m.FEarthquakeDegrees : defaults);
  f.WriteLn(EndKeyword(keyword));
}

void WriteLineLoads(const TSTGlobals& m, TTextFile& f) {
  const std::string& keyword = SectionKeywords().LineLoads;
  f.WriteLn(keyword);
  // Loads are counted and fetched from 1. The count written first must equal the number of
  // four-line blocks that follow.
  f.WriteLn(FormatInt(m.LineLoadCount(), 3) + "    " + "=  number of items");
  for (int i = 1; i <= m.LineLoadCount(); ++i) {
    const TSTLineLoad* load = m.LineLoad(i);
    f.WriteLn(load->Name);
    f.WriteLn(FormatFixed(load->Magnitude(), 7, 2) + "  = magnitude");
    f.WriteLn(FormatFixed(load->XCoordinate, 7, 2) + "    " + FormatFixed(load->YCoordinate, 7, 2) +
              "    " + " = x and y co-ordinate ");
    f.WriteLn(FormatFixed(load->Direction(), 7, 2) + "    " +
              FormatFixed(load->DistributionAngle(), 7, 2) + "    " + " = direction & distr angle");
  }
  f.WriteLn(EndKeyword(keyword));
}

void WriteUniformLoads(const TSTGlobals& m, TTextFile& f) {
  const std::string& keyword = SectionKeywords().UniformLoads;
  f.WriteLn(keyword);
  f.WriteLn(FormatInt(m.UniformLoadCount(), 3) + "    " + " = number of items");
  for (int i = 1; i <= m.UniformLoadCount(); ++i) {
    const TSTUniformLoad* load = m.UniformLoad(i);
    f.WriteLn(load->Name);
    f.WriteLn(FormatFixed(load->Magnitude(), 7, 2) + " = magnitude ");
    f.WriteLn(FormatFixed(load->XStart, 7, 2) + "    " + FormatFixed(load->XEnd, 7, 2) +
              " = xstart and xend ");
    f.WriteLn(FormatFixed(load->DistributionAngle(), 7, 2) + " = distribution angle ");
    f.WriteLn(load->IsTemporary ? FormatInt(2, 7) + " = temporary load "
                                : FormatInt(1, 7) + " = permanent load ");
  }
  f.WriteLn(EndKeyword(keyword));
}

void WriteEarthquake(const TSTGlobals& m, TTextFile& f) {
  // Without an earthquake in the model a default one is written, whose three values are all 0.
  const TSTEarthquake defaults;
  const TSTEarthquake& earthquake = m.FEarthquake ? *m.FEarthquake : defaults;
  const std::string& keyword = SectionKeywords().EarthQuake;
  f.WriteLn(keyword);
  f.WriteLn("    " + FormatFixed(earthquake.HorizontalAcceleration(), 6, 3) +
            " = horizontal acceleration ");
  f.WriteLn("    " + FormatFixed(earthquake.VerticalAcceleration(), 6, 3) +
            " = vertical acceleration ");
  f.WriteLn("    " + FormatFixed(earthquake.FreeWaterMomentFactor(), 6, 3) +
            " = free water moment factor ");
  f.WriteLn(EndKeyword(keyword));
}

void WriteExternalWaterLevels(const TSTGlobals& m, TTextFile& f) {
  // The whole section runs inside the callback given to WriteSectionOrFail, including the building
  // of the default list, so a failure anywhere in it goes through that wrapper. The default list
  // gets the model's geometry before its content is written.
  WriteSectionOrFail(SectionKeywords().ExternalWaterLevels, [&] {
    TSTStochasticWaterList defaults;
    defaults.SetGeometry(m.FGeometry.get());
    const TSTStochasticWaterList& levels =
        m.FExternalWaterLevels ? *m.FExternalWaterLevels : defaults;
    const std::string& keyword = SectionKeywords().ExternalWaterLevels;
    f.WriteLn(keyword);
    levels.WriteContent(f, TSTGlobals::FileVersion);
    f.WriteLn(EndKeyword(keyword));
  });
}
