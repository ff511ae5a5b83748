// The definitions of the soil registry: the stability set first, then the other soil properties.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "core/lasting.h"
#include "core/parameter_rows.h"
#include "soil/name_key.h"
#include "soil/soil_parameters.h"

namespace {

using parameter_rows::TRow;
// Rows no soil field holds are made by the plain row makers.
using parameter_rows::Distribution;
using parameter_rows::Flagged;
using parameter_rows::Number;
using parameter_rows::Plain;
using parameter_rows::Set;
using parameter_rows::TableName;
using parameter_rows::WithCaptionKeys;

// A soil field and its parameter share one name.
#define SOIL_FIELD(name) &TDSoilValues::name, #name

// Overload resolution on the member pointer's type picks the field's type tag, so the tag always
// follows how the member is declared in TDSoilValues; a member of any other type finds no overload
// and the table does not compile.
constexpr TSoilFieldType TypeOf(double TDSoilValues::*) {
  return TSoilFieldType::Real;
}
// One-byte members carry coded choices: Set and Distribution below accept only std::int8_t
// members, so every enumeration field is Ordinal.
constexpr TSoilFieldType TypeOf(std::int8_t TDSoilValues::*) {
  return TSoilFieldType::Ordinal;
}
constexpr TSoilFieldType TypeOf(bool TDSoilValues::*) {
  return TSoilFieldType::Boolean;
}
constexpr TSoilFieldType TypeOf(std::int32_t TDSoilValues::*) {
  return TSoilFieldType::Integer;
}
// Text members hold table names; TableName below accepts only std::string members.
constexpr TSoilFieldType TypeOf(std::string TDSoilValues::*) {
  return TSoilFieldType::Text;
}

// Stores the member pointer in the one slot of the field that matches its type, the slot Type (set
// by TypeOf) tells readers to use; the other slots are left as the field had them.
constexpr void Bind(TSoilField& field, double TDSoilValues::*member) {
  field.Real = member;
}
constexpr void Bind(TSoilField& field, std::int8_t TDSoilValues::*member) {
  field.Ordinal = member;
}
constexpr void Bind(TSoilField& field, bool TDSoilValues::*member) {
  field.Boolean = member;
}
constexpr void Bind(TSoilField& field, std::int32_t TDSoilValues::*member) {
  field.Integer = member;
}
constexpr void Bind(TSoilField& field, std::string TDSoilValues::*member) {
  field.Text = member;
}

// A row held by the soil field member, which is named like the row.
template <class T>
constexpr TSoilParameter Held(T TDSoilValues::*member, TRow row) {
  // Starts from the row, so the parameter keeps the row's name, format, bounds and default; only
  // the field part is filled in here.
  TSoilParameter parameter(row);
  // Held is what makes the parameter count: kFieldCount and kSoilFields take only held parameters,
  // and TDSoil::WriteOrder skips any that is not held.
  parameter.Held = true;
  // Through SOIL_FIELD the row name is the member's own name, so FindSoilField("SoilGamDry")
  // reaches the field bound to &TDSoilValues::SoilGamDry.
  parameter.Field.Name = row.Name;
  // TypeOf and Bind are chosen by the same member type, so Type and the filled slot always agree.
  parameter.Field.Type = TypeOf(member);
  Bind(parameter.Field, member);
  return parameter;
}

// Overloads the plain maker on its first argument: a member pointer gives a held parameter, a
// string gives the plain row of the using-declaration, as for "SoilStressTableNumberOfTests".
template <class T>
constexpr TSoilParameter Number(T TDSoilValues::*member, std::string_view name,
                                std::string_view format, std::string_view minimum,
                                std::string_view defaultValue, std::string_view maximum,
                                std::string_view label = {}, std::string_view unit = {}) {
  // Qualified so the call reaches the row maker in parameter_rows and not one of the member
  // overloads of this namespace.
  return Held(member,
              parameter_rows::Number(name, format, minimum, defaultValue, maximum, label, unit));
}

// Same shape as Number without bounds or unit; used below for the flags and, with no member, for
// the soil name.
template <class T>
constexpr TSoilParameter Plain(T TDSoilValues::*member, std::string_view name,
                               std::string_view format, std::string_view defaultValue,
                               std::string_view label = {}) {
  return Held(member, parameter_rows::Plain(name, format, defaultValue, label));
}

// The value list is one of the constexpr item tables below, which live for the whole program, so
// the row may keep referring to it.
constexpr TSoilParameter Set(std::int8_t TDSoilValues::*member, std::string_view name,
                             std::string_view defaultValue, const TParameterSetInfoType& values,
                             std::string_view label = {}) {
  return Held(member, parameter_rows::Set(name, defaultValue, values, label));
}

// Takes the default as a code in text, as "3" or "2" in the table; the member is one byte like a
// Set's.
constexpr TSoilParameter Distribution(std::int8_t TDSoilValues::*member, std::string_view name,
                                      std::string_view defaultValue, std::string_view label = {}) {
  return Held(member, parameter_rows::Distribution(name, defaultValue, label));
}

// Takes no default: the row's text information (kStressTableInfo for the stress table) goes to the
// row maker instead.
constexpr TSoilParameter TableName(std::string TDSoilValues::*member, std::string_view name,
                                   const TParameterStringInfoType& info, std::string_view label) {
  return Held(member, parameter_rows::TableName(name, info, label));
}

// Rebuilds only the row; Held, the bound field, Place and Releases pass through unchanged, so it
// may wrap any other maker in any order.
constexpr TSoilParameter Flagged(TSoilParameter parameter) {
  parameter.Row = parameter_rows::Flagged(parameter.Row);
  return parameter;
}

// Like Flagged, touches the row alone; in the table it wraps SoilDefaultElasticity, whose Plain
// call gives no label.
constexpr TSoilParameter WithCaptionKeys(TSoilParameter parameter) {
  parameter.Row = parameter_rows::WithCaptionKeys(parameter.Row);
  return parameter;
}

// A value the soil works out from others or from the database's tables.
constexpr TSoilParameter Derived(TSoilParameter parameter) {
  // InFile false keeps the parameter out of TDSoil::WriteOrder, so it is never written to a soil
  // block; it stays held, so its field is still in kSoilFields and FindSoilField finds it, as for
  // SoilStressTableNr.
  parameter.Field.InFile = false;
  return parameter;
}

// TDSoil::WriteOrder does not write a postponed parameter at its own place but keeps it until the
// next ThenPostponed parameter: SoilPOPTop, SoilPOPBottom and SoilAdditionalFactorLEM come out
// right after SoilStrengthIncreaseExponent, and SoilStdPOP and SoilDistPOP right after
// SoilSoilGroup.
constexpr TSoilParameter Postponed(TSoilParameter parameter) {
  parameter.Place = TSoilFilePlace::Postponed;
  return parameter;
}

// A repeated parameter is written at its own place and kept to be written again after the next
// ThenRepeated one: SoilDistCu, SoilDistCuTop and SoilDistCuGradient appear a second time after
// SoilRRatio. It then holds two places of the write order; AddStabilitySet marks both by address,
// and AddName marks both through the run of equal keys.
constexpr TSoilParameter Repeated(TSoilParameter parameter) {
  parameter.Place = TSoilFilePlace::Repeated;
  return parameter;
}

// WriteOrder pushes the parameter itself before the held-back ones, so it keeps its own place and
// the postponed ones follow it. It only acts on a held parameter that is in the file, since
// WriteOrder skips the rest whole; a postponed parameter left without a later release makes its
// final Check fail.
constexpr TSoilParameter ThenPostponed(TSoilParameter parameter) {
  parameter.Releases = TSoilFileRelease::Postponed;
  return parameter;
}

// Releases the repeated list after the parameter itself, as ThenPostponed does with the postponed
// one; a Repeated parameter with no later ThenRepeated makes WriteOrder's final Check fail.
constexpr TSoilParameter ThenRepeated(TSoilParameter parameter) {
  parameter.Releases = TSoilFileRelease::Repeated;
  return parameter;
}

// The values offered by the enumerations of the table.
constexpr TParameterSetInfoTypeItem kSoilSoilTypeItems[] = {
    {1, "Gravel"}, {2, "Sand"}, {3, "Loam"}, {4, "Clay"}, {5, "Peat"}, {7, "Sandy loam"}};
// Codes are the stored values and need not be consecutive: 6 is absent here, so with the default
// "2" a soil starts as Sand.
constexpr TParameterSetInfoType kSoilSoilTypeValues{kSoilSoilTypeItems};

// Two codes, 1 and 2, each named by its slope text.
constexpr TParameterSetInfoTypeItem kSoilRestSlopeItems[] = {{1, "1:2"}, {2, "1:4"}};
constexpr TParameterSetInfoType kSoilRestSlopeValues{kSoilRestSlopeItems};

// Listed out of code order, with 7 after 8 and 9, so a code cannot serve as an index into this
// list.
constexpr TParameterSetInfoTypeItem kSoilMatStrengthTypeItems[] = {
    {1, "Default"},
    {2, "C phi"},
    {3, "Stress table"},
    {4, "Pseudo values"},
    {5, "Su measured"},
    {6, "Su calculated with POP"},
    {8, "Su calculated with yield stress"},
    {9, "Su calculated DOV"},
    {7, "Su gradient"}};
// The list the shear strength choice offers, in the order given above.
constexpr TParameterSetInfoType kSoilMatStrengthTypeValues{kSoilMatStrengthTypeItems};

// The codes a soil's input values choice may take.
constexpr TParameterSetInfoTypeItem kSoilProbInputValuesItems[] = {
    {1, "Default"}, {2, "Mean"}, {3, "Design"}};
constexpr TParameterSetInfoType kSoilProbInputValuesValues{kSoilProbInputValuesItems};

// The same codes as the soil type list for 1 to 5 and 7, with 6 and 8 added.
constexpr TParameterSetInfoTypeItem kSoilBelgianSoilTypeItems[] = {
    {1, "Gravel"}, {2, "Sand"},          {3, "Loam"},       {4, "Clay"},
    {5, "Peat"},   {6, "Tertiary clay"}, {7, "Sandy loam"}, {8, "Clayey sand"}};
constexpr TParameterSetInfoType kSoilBelgianSoilTypeValues{kSoilBelgianSoilTypeItems};

// Two codes, 1 and 2.
constexpr TParameterSetInfoTypeItem kSoilGrainTypeItems[] = {{1, "Fine"}, {2, "Coarse"}};
constexpr TParameterSetInfoType kSoilGrainTypeValues{kSoilGrainTypeItems};

// Two codes, 1 and 2.
constexpr TParameterSetInfoTypeItem kSoilMaxConeResistTypeItems[] = {{1, "Standard"},
                                                                     {2, "Manual"}};
constexpr TParameterSetInfoType kSoilMaxConeResistTypeValues{kSoilMaxConeResistTypeItems};

// Codes 1 to 3 in the order of their captions.
constexpr TParameterSetInfoTypeItem kSoilPreconsolidationTypeItems[] = {
    {1, "Overconsolidation ratio"},
    {2, "Preconsolidation pressure"},
    {3, "Pre-overburden pressure"}};
constexpr TParameterSetInfoType kSoilPreconsolidationTypeValues{kSoilPreconsolidationTypeItems};

// The same captions as the other preconsolidation lists, but 2 and 3 are swapped: code 2 here
// means the pre-overburden pressure, so a code cannot be carried between PreconIsotacheType and
// PreconsolidationType unchanged.
constexpr TParameterSetInfoTypeItem kSoilPreconIsotacheTypeItems[] = {
    {1, "Overconsolidation ratio"},
    {3, "Preconsolidation pressure"},
    {2, "Pre-overburden pressure"}};
constexpr TParameterSetInfoType kSoilPreconIsotacheTypeValues{kSoilPreconIsotacheTypeItems};

// The same codes and captions as kSoilPreconsolidationTypeItems.
constexpr TParameterSetInfoTypeItem kSoilPreconKoppejanTypeItems[] = {
    {1, "Overconsolidation ratio"},
    {2, "Preconsolidation pressure"},
    {3, "Pre-overburden pressure"}};
constexpr TParameterSetInfoType kSoilPreconKoppejanTypeValues{kSoilPreconKoppejanTypeItems};

// Three codes, 1 to 3; the Set that uses it has no member, so no soil field holds it.
constexpr TParameterSetInfoTypeItem kSoilMatTypeItems[] = {
    {1, "Impervious"}, {2, "Permeable"}, {3, "Creeping"}};
constexpr TParameterSetInfoType kSoilMatTypeValues{kSoilMatTypeItems};

// Three codes, 1 to 3.
constexpr TParameterSetInfoTypeItem kSoilPermTypeItems[] = {
    {1, "Constant"}, {2, "Separate"}, {3, "Combined"}};
constexpr TParameterSetInfoType kSoilPermTypeValues{kSoilPermTypeItems};

// Three codes, 1 to 3.
constexpr TParameterSetInfoTypeItem kSoilStorageTypeItems[] = {
    {1, "Vertical consolidation coefficient"},
    {2, "Constant permeability"},
    {3, "Strain dependent permeability"}};
constexpr TParameterSetInfoType kSoilStorageTypeValues{kSoilStorageTypeItems};

// Three codes, 1 to 3.
constexpr TParameterSetInfoTypeItem kSoilLambdaTypeItems[] = {
    {1, "Manual"}, {2, "Straight"}, {3, "Curved"}};
constexpr TParameterSetInfoType kSoilLambdaTypeValues{kSoilLambdaTypeItems};

// Four codes, 1 to 4.
constexpr TParameterSetInfoTypeItem kSoilHorizontalBehaviourTypeItems[] = {
    {1, "Surface"}, {2, "Stiff"}, {3, "Elastic"}, {4, "Foundation"}};
constexpr TParameterSetInfoType kSoilHorizontalBehaviourTypeValues{
    kSoilHorizontalBehaviourTypeItems};

// The text information of the stress table names.
constexpr TParameterStringInfoType kStressTableInfo{"ST"};
constexpr TParameterStringInfoType kNoTableInfo{""};

// The parameter set of the stability program, in its order; these bounds,
// defaults and formats decide the soil lines of the stability input file.
constexpr TSoilParameter kStabilitySet[] = {
    Plain("SoilName", "s", "", "Soil name"),
    Number(SOIL_FIELD(SoilColor), "12d", "0", "0", "0", "Color"),
    Set(SOIL_FIELD(SoilSoilType), "2", kSoilSoilTypeValues, "Soil type"),
    Flagged(Plain(SOIL_FIELD(SoilUseSoilType), "b", "0", "Use soil type")),
    Number(SOIL_FIELD(SoilGamDry), "12.2f", "0.01", "0.01", "100.00", "Gamma-unsat", "kN/m³"),
    Number(SOIL_FIELD(SoilGamWet), "12.2f", "0.01", "0.01", "100.00", "Gamma-sat", "kN/m³"),
    Set(SOIL_FIELD(SoilRestSlope), "0", kSoilRestSlopeValues, "Rest slope"),
    Number(SOIL_FIELD(SoilCohesion), "12.2f", "0", "0", "1e9", "Cohesion (c')", "kN/m²"),
    Number(SOIL_FIELD(SoilPhi), "12.2f", "0", "0", "89", "Friction angle (phi)", "degree"),
    Number(SOIL_FIELD(SoilDilatancy), "12.2f", "-89", "0", "89", "Dilatancy (psi)", "degree"),
    Number(SOIL_FIELD(SoilCuTop), "12.2f", "0", "0", "1e7", "Su top", "kN/m²"),
    Number(SOIL_FIELD(SoilCuBottom), "12.2f", "0", "0", "1e7", "Su bottom", "kN/m²"),
    Number(SOIL_FIELD(SoilCuGradient), "12.2f", "-1e7", "0", "1e7", "Su gradient", "kN/m²/m"),
    TableName(SOIL_FIELD(SoilStressTableName), kStressTableInfo, "Stress table"),
    Derived(Flagged(
        Number(SOIL_FIELD(SoilStressTableNr), "3d", "-1", "-1", "100", "Stress table number"))),
    TableName(SOIL_FIELD(SoilBondStressTableName), kNoTableInfo, "BondStress table"),
    Derived(Flagged(Number(SOIL_FIELD(SoilBondStressTableNr), "3d", "-1", "-1", "100",
                           "BondStress table number"))),
    Postponed(Flagged(
        Number(SOIL_FIELD(SoilPOPTop), "12.2f", "0", "0", "10000", "Yield stress top", "kN/m²"))),
    Postponed(Flagged(Number(SOIL_FIELD(SoilPOPBottom), "12.2f", "0", "0", "10000",
                             "Yield stress bottom", "kN/m²"))),
    Postponed(Flagged(Number(SOIL_FIELD(SoilAdditionalFactorLEM), "12.2f", "0.01", "1.00", "10.00",
                             "Additional material factor in LEM"))),
    Set(SOIL_FIELD(SoilMatStrengthType), "0", kSoilMatStrengthTypeValues, "Shear strength"),
    Flagged(Set(SOIL_FIELD(SoilProbInputValues), "0", kSoilProbInputValuesValues, "Input values")),
    Number(SOIL_FIELD(SoilRatioCuPc), "12.2f", "0", "0.22", "1e9",
           "Undrained shear strength ratio S"),
    ThenPostponed(Number(SOIL_FIELD(SoilStrengthIncreaseExponent), "12.2f", "0", "0.8", "1",
                         "Strength increase exponent m")),
    Number(SOIL_FIELD(SoilPc), "3.2e", "0", "0", "1e99", "Preconsolidation pressure", "kN/m²"),
    Number(SOIL_FIELD(SoilPOP), "12.2f", "0", "0", "10000", "Pre-overburden pressure (POP)",
           "kN/m²"),
    Number(SOIL_FIELD(SoilRheologicalCoefficient), "3.2f", "0", "0", "1",
           "Rheological coefficient"),
    Number(SOIL_FIELD(SoilXCoorSoilPc), "12.3f", "-1e99", "-100", "1e99",
           "X-Co-ordinate preconsolidation stress", "m"),
    Number(SOIL_FIELD(SoilYCoorSoilPc), "12.3f", "-1e99", "-100", "1e99",
           "Y-Co-ordinate preconsolidation stress", "m"),
    Plain(SOIL_FIELD(SoilIsPopCalculated), "b", "0", "Is Pop calculated"),
    Plain(SOIL_FIELD(SoilIsOCRCalculated), "b", "0", "Is the OCR calculated"),
    Plain(SOIL_FIELD(SoilIsAquifer), "b", "0", "Is aquifer"),
    Plain(SOIL_FIELD(SoilUseProbDefaults), "b", "1", "Use probabilistic defaults"),
    Number(SOIL_FIELD(SoilStdCohesion), "12.2f", "0", "0", "1e8", "Standard deviation cohesion",
           "kN/m²"),
    Number(SOIL_FIELD(SoilStdPhi), "12.2f", "0", "0", "89", "Standard deviation phi", "degree"),
    Number(SOIL_FIELD(SoilStdRatioCuPc), "12.2f", "0", "0", "1e8", "Standard deviation ratio S"),
    Number(SOIL_FIELD(SoilStdRatioCuPcPassive), "12.2f", "0", "0", "1e8",
           "Standard deviation passive ratio S"),
    Number(SOIL_FIELD(SoilStdRatioCuPcActive), "12.2f", "0", "0", "1e8",
           "Standard deviation active ratio S"),
    Number(SOIL_FIELD(SoilStdCu), "12.2f", "0", "0", "1e6", "Standard deviation Su", "kN/m²"),
    Number(SOIL_FIELD(SoilStdCuTop), "12.2f", "0", "0", "1e6", "Standard deviation Su top",
           "kN/m²"),
    Number(SOIL_FIELD(SoilStdCuGradient), "12.2f", "0", "0", "1e6",
           "Standard deviation Su gradient", "kN/m²"),
    Number(SOIL_FIELD(SoilStdPn), "12.2f", "0", "0.2", "100", "Standard deviation press pn",
           "kN/m²"),
    Distribution(SOIL_FIELD(SoilDistCohesion), "3", "Distribution cohesion"),
    Distribution(SOIL_FIELD(SoilDistPhi), "3", "Distribution phi"),
    Distribution(SOIL_FIELD(SoilDistStressTable), "3", "Distribution stress table"),
    Distribution(SOIL_FIELD(SoilDistRatioCuPc), "3", "Distribution ratio S"),
    Distribution(SOIL_FIELD(SoilDistRatioCuPcPassive), "3", "Distribution passive ratio S"),
    Distribution(SOIL_FIELD(SoilDistRatioCuPcActive), "3", "Distribution active ratio S"),
    Repeated(Distribution(SOIL_FIELD(SoilDistCu), "3", "Distribution Su")),
    Repeated(Distribution(SOIL_FIELD(SoilDistCuTop), "3", "Distribution Su top")),
    Repeated(Distribution(SOIL_FIELD(SoilDistCuGradient), "3", "Distribution Su gradient")),
    Distribution(SOIL_FIELD(SoilDistPn), "3", "Distribution hydraulic pressure"),
    Number(SOIL_FIELD(SoilCorrelationCPhi), "12.2f", "-1", "0", "1",
           "Correlation coefficient c-phi"),
    Number(SOIL_FIELD(SoilRatioCuPcPassive), "12.2f", "0", "0", "1e9", "Passive ratio S"),
    Number(SOIL_FIELD(SoilRatioCuPcActive), "12.2f", "0", "0", "1e9", "Active ratio S"),
    Number(SOIL_FIELD(SoilCuPassiveTop), "12.2f", "0", "0", "1e7", "Passive Su top"),
    Number(SOIL_FIELD(SoilCuPassiveBottom), "12.2f", "0", "0", "1e7", "Passive Su bottom"),
    Number(SOIL_FIELD(SoilCuActiveTop), "12.2f", "0", "0", "1e7", "Active Su top"),
    Number(SOIL_FIELD(SoilCuActiveBottom), "12.2f", "0", "0", "1e7", "Active Su bottom"),
    Plain(SOIL_FIELD(SoilUniformRatioCuPc), "b", "1", "Uniform ratio S"),
    Plain(SOIL_FIELD(SoilUniformCu), "b", "1", "Uniform S"),
    Number(SOIL_FIELD(SoilDesignPartialCohesion), "12.2f", "0", "1.25", "1e8",
           "Design partial cohesion"),
    Number(SOIL_FIELD(SoilDesignStdCohesion), "12.2f", "-1e8", "-1.65", "1e8",
           "Design std dev cohesion"),
    Number(SOIL_FIELD(SoilDesignPartialPhi), "12.2f", "0", "1.10", "1e8", "Design partial phi"),
    Number(SOIL_FIELD(SoilDesignStdPhi), "12.2f", "-1e8", "-1.65", "1e8", "Design std dev phi"),
    Number(SOIL_FIELD(SoilDesignPartialStressTable), "12.2f", "0", "1.15", "1e8",
           "Design partial stress table"),
    Number(SOIL_FIELD(SoilDesignStdStressTable), "12.2f", "-1e8", "-1.65", "1e8",
           "Design std dev stress table"),
    Number(SOIL_FIELD(SoilDesignPartialRatioCuPc), "12.2f", "0", "1.15", "1e8",
           "Design partial ratio S"),
    Number(SOIL_FIELD(SoilDesignStdRatioCuPc), "12.2f", "-1e8", "-1.65", "1e8",
           "Design std dev ratio S"),
    Number(SOIL_FIELD(SoilDesignPartialCu), "12.2f", "0", "1.15", "1e8", "Design partial Su"),
    Number(SOIL_FIELD(SoilDesignStdCu), "12.2f", "-1e8", "-1.65", "1e8", "Design std dev Su"),
    Number(SOIL_FIELD(SoilDesignPartialPOP), "12.2f", "0", "1.10", "1e8", "Design partial POP"),
    Number(SOIL_FIELD(SoilDesignStdPOP), "12.2f", "-1e8", "-1.65", "1e8", "Design std dev POP"),
    Number(SOIL_FIELD(SoilDesignPartialRRatio), "12.2f", "0", "1.00", "1e8",
           "Design partial RRatio"),
    Number(SOIL_FIELD(SoilDesignStdRRatio), "12.2f", "-1e8", "0.00", "1e8",
           "Design std dev RRatio"),
    Postponed(Number(SOIL_FIELD(SoilStdPOP), "12.2f", "0", "0", "10000", "Standard deviation POP",
                     "kN/m²")),
    Postponed(Distribution(SOIL_FIELD(SoilDistPOP), "2", "Distribution POP")),
    ThenPostponed(Number(SOIL_FIELD(SoilSoilGroup), "3d", "0", "0", "100", "Soil group")),
    Number(SOIL_FIELD(SoilHorFluctScaleCoh), "12.2f", "0", "50", "1000", "Dh cohesion", "m"),
    Number(SOIL_FIELD(SoilVertFluctScaleCoh), "12.2f", "0", "0.25", "100", "Dv cohesion", "m"),
    Number(SOIL_FIELD(SoilNumberOfTestsCoh), "12d", "0", "1", "10000", "Number of tests cohesion"),
    Number(SOIL_FIELD(SoilVarianceRatioCoh), "12.2f", "-1000", "0.75", "1000",
           "Vertical / total variance cohesion"),
    Number(SOIL_FIELD(SoilHorFluctScalePhi), "12.2f", "0", "50", "1000", "Dh phi", "m"),
    Number(SOIL_FIELD(SoilVertFluctScalePhi), "12.2f", "0", "0.25", "100", "Dv phi", "m"),
    Number(SOIL_FIELD(SoilNumberOfTestsPhi), "12d", "0", "1", "10000", "Number of tests phi"),
    Number(SOIL_FIELD(SoilVarianceRatioPhi), "12.2f", "-100", "0.75", "100",
           "Vertical / total variance phi"),
    ThenRepeated(Number(SOIL_FIELD(SoilRRatio), "12.7f", "1e-7", "1", "10", "RR")),
};

// The other soil properties, grouped by kind in their order of definition.
// They never reach the stability input file, but every soil field takes its
// default from here.
constexpr TSoilParameter kOtherParameters[] = {
    Number("SoilStressTableNumberOfTests", "3d", "0", "0", "100", "Number of tests"),
    Flagged(Number(SOIL_FIELD(SoilLam1), "12d", "-1000000", "0", "1000000", "Lam1")),
    Flagged(Number(SOIL_FIELD(SoilLam2), "12d", "-1000000", "0", "1000000", "Lam2")),
    Flagged(Number(SOIL_FIELD(SoilLam3), "12d", "-1000000", "0", "1000000", "Lam3")),
    Plain(SOIL_FIELD(SoilSelected), "b", "0", "Selected"),
    Flagged(Plain(SOIL_FIELD(SoilUseLowAndHighValues), "b", "0", "UseLowAndHighValues")),
    Flagged(Plain(SOIL_FIELD(SoilUseEmod100), "b", "0", "UseEmod100")),
    Plain(SOIL_FIELD(SoilUseTension), "b", "0", "UseTension"),
    Plain(SOIL_FIELD(SoilDrained), "b", "0", "Drained"),
    Plain(SOIL_FIELD(SoilApAsApproximationByCpCs), "b", "0", "ApAsApproximationByCpCs"),
    Plain(SOIL_FIELD(SoilUseEquivalentAge), "b", "0", "UseEquivalentAge"),
    Plain(SOIL_FIELD(SoilSecondarySwellingReduced), "b", "0", "SecondarySwellingReduced"),
    Plain(SOIL_FIELD(SoilPermHorAsFactor), "b", "0", "PermHorAsFactor"),
    Flagged(Plain(SOIL_FIELD(SoilCompRatio), "b", "0", "CompRatio")),
    Flagged(Plain(SOIL_FIELD(SoilUseFormulas), "b", "0", "UseFormulas")),
    Flagged(Plain(SOIL_FIELD(SoilUseMenard), "b", "0", "UseMenard")),
    Flagged(Plain(SOIL_FIELD(SoilUseBrinchHansen), "b", "0", "UseBrinchHansen")),
    Flagged(WithCaptionKeys(Plain(SOIL_FIELD(SoilDefaultElasticity), "b", "0"))),
    Set(SOIL_FIELD(SoilBelgianSoilType), "2", kSoilBelgianSoilTypeValues, "BelgianSoilType"),
    Set(SOIL_FIELD(SoilGrainType), "0", kSoilGrainTypeValues, "GrainType"),
    Distribution(SOIL_FIELD(SoilDistDiameterD70), "3", "DistDiameterD70"),
    Set(SOIL_FIELD(SoilMaxConeResistType), "0", kSoilMaxConeResistTypeValues, "MaxConeResistType"),
    Set(SOIL_FIELD(SoilPreconsolidationType), "0", kSoilPreconsolidationTypeValues,
        "PreconsolidationType"),
    Set(SOIL_FIELD(SoilPreconIsotacheType), "0", kSoilPreconIsotacheTypeValues,
        "PreconIsotacheType"),
    Set(SOIL_FIELD(SoilPreconKoppejanType), "0", kSoilPreconKoppejanTypeValues,
        "PreconKoppejanType"),
    Set("SoilMatType", "2", kSoilMatTypeValues, "MatType"),
    Distribution(SOIL_FIELD(SoilDistWhitesConstant), "3", "DistWhitesConstant"),
    Distribution(SOIL_FIELD(SoilDistBeddingAngle), "3", "DistBeddingAngle"),
    Set(SOIL_FIELD(SoilPermType), "0", kSoilPermTypeValues, "PermType"),
    Set(SOIL_FIELD(SoilStorageType), "0", kSoilStorageTypeValues, "StorageType"),
    Distribution(SOIL_FIELD(SoilDistPermeabKx), "3", "DistPermeabKx"),
    Distribution(SOIL_FIELD(SoilDistribution), "2", "Distribution"),
    Distribution(SOIL_FIELD(SoilDistGamDry), "2", "DistGamDry"),
    Distribution(SOIL_FIELD(SoilDistGamWet), "2", "DistGamWet"),
    Distribution(SOIL_FIELD(SoilDistCv), "2", "DistCv"),
    Distribution(SOIL_FIELD(SoilDistdPc), "2", "DistdPc"),
    Distribution(SOIL_FIELD(SoilDistPriCompIndex), "2", "DistPriCompIndex"),
    Distribution(SOIL_FIELD(SoilDistSecCompIndex), "2", "DistSecCompIndex"),
    Distribution(SOIL_FIELD(SoilDistSecCompRate), "2", "DistSecCompRate"),
    Distribution(SOIL_FIELD(SoilDistOCR), "2", "DistOCR"),
    Distribution(SOIL_FIELD(SoilDistPermeabilityVer), "2", "DistPermeabilityVer"),
    Distribution(SOIL_FIELD(SoilDistPermeabilityHor), "2", "DistPermeabilityHor"),
    Distribution(SOIL_FIELD(SoilDistPermeabilityHorFactor), "2", "DistPermeabilityHorFactor"),
    Distribution(SOIL_FIELD(SoilDistPorosity), "2", "DistPorosity"),
    Distribution(SOIL_FIELD(SoilDistCapillaryHeight), "2", "DistCapillaryHeight"),
    Distribution(SOIL_FIELD(SoilDistInitialVoidRatio), "2", "DistInitialVoidRatio"),
    Distribution(SOIL_FIELD(SoilDistPermeabilityStrainFactor), "2", "DistPermeabilityStrainFactor"),
    Distribution(SOIL_FIELD(SoilDistPermeabilityStrainModulus), "2",
                 "DistPermeabilityStrainModulus"),
    Distribution(SOIL_FIELD(SoilDistLimitStress), "2", "DistLimitStress"),
    Distribution(SOIL_FIELD(SoilDistCp), "2", "DistCp"),
    Distribution(SOIL_FIELD(SoilDistCp1), "2", "DistCp1"),
    Distribution(SOIL_FIELD(SoilDistCs), "2", "DistCs"),
    Distribution(SOIL_FIELD(SoilDistCs1), "2", "DistCs1"),
    Distribution(SOIL_FIELD(SoilDistAp), "2", "DistAp"),
    Distribution(SOIL_FIELD(SoilDistAsec), "2", "DistAsec"),
    Distribution(SOIL_FIELD(SoilDistCar), "2", "DistCar"),
    Distribution(SOIL_FIELD(SoilDistCa), "2", "DistCa"),
    Distribution(SOIL_FIELD(SoilDistRRatio), "2", "DistRRatio"),
    Distribution(SOIL_FIELD(SoilDistCRatio), "2", "DistCRatio"),
    Distribution(SOIL_FIELD(SoilDistSRatio), "2", "DistSRatio"),
    Distribution(SOIL_FIELD(SoilDistCrIndex), "2", "DistCrIndex"),
    Distribution(SOIL_FIELD(SoilDistCcIndex), "2", "DistCcIndex"),
    Distribution(SOIL_FIELD(SoilDistCswIndex), "2", "DistCswIndex"),
    Flagged(Set(SOIL_FIELD(SoilLambdaType), "0", kSoilLambdaTypeValues, "LambdaType")),
    Set(SOIL_FIELD(SoilHorizontalBehaviourType), "2", kSoilHorizontalBehaviourTypeValues,
        "HorizontalBehaviourType"),
    Number(SOIL_FIELD(SoilEquivalentAge), "3.2e", "0", "0", "1e99", "EquivalentAge"),
    Number(SOIL_FIELD(SoilPermeabKx), "3.2e", "0", "0", "1e99", "PermeabKx"),
    Number(SOIL_FIELD(SoilPermeabKy), "3.2e", "0", "0", "1e99", "PermeabKy"),
    Number(SOIL_FIELD(SoilCv), "3.2e", "0", "0", "1e99", "Cv"),
    Number(SOIL_FIELD(SoilPermeabilityVer), "3.2e", "0", "0", "1e99", "PermeabilityVer"),
    Flagged(Number("SoilPermeabilityVer m/s", "3.2e", "0", "0", "1e99", "PermeabilityVer m/s")),
    Number(SOIL_FIELD(SoilPermeabilityHor), "3.2e", "0", "0", "1e99", "PermeabilityHor"),
    Number(SOIL_FIELD(SoilPermeabilityStrainFactor), "3.2e", "0", "0", "1e99",
           "PermeabilityStrainFactor"),
    Number(SOIL_FIELD(SoilPermeabilityStrainModulus), "3.2e", "0", "0", "1e99",
           "PermeabilityStrainModulus"),
    Number(SOIL_FIELD(SoilStdPermeabKx), "3.2e", "0", "0", "1e99", "StdPermeabKx"),
    Number(SOIL_FIELD(SoilStdCv), "3.2e", "0", "0", "1e99", "StdCv"),
    Number(SOIL_FIELD(SoilStdPc), "3.2e", "0", "0", "1e99", "StdPc"),
    Number(SOIL_FIELD(SoilStdPriCompIndex), "3.2e", "0", "0", "1e99", "StdPriCompIndex"),
    Number(SOIL_FIELD(SoilStdSecCompIndex), "3.2e", "0", "0", "1e99", "StdSecCompIndex"),
    Number(SOIL_FIELD(SoilStdSecCompRate), "3.2e", "0", "0", "1e99", "StdSecCompRate"),
    Number(SOIL_FIELD(SoilStdPermeabilityVer), "3.2e", "0", "0", "1e99", "StdPermeabilityVer"),
    Number("SoilStdPermeabilityVer m/s", "3.2e", "0", "0", "1e99", "StdPermeabilityVer m/s"),
    Flagged(
        Number(SOIL_FIELD(SoilStdPermeabilityHor), "3.2e", "0", "0", "1e99", "StdPermeabilityHor")),
    Flagged(Number(SOIL_FIELD(SoilStdPermeabilityStrainFactor), "3.2e", "0", "0", "1e99",
                   "StdPermeabilityStrainFactor")),
    Flagged(Number(SOIL_FIELD(SoilStdPermeabilityStrainModulus), "3.2e", "0", "0", "1e99",
                   "StdPermeabilityStrainModulus")),
    Number(SOIL_FIELD(SoilStdC), "3.2e", "0", "0", "1e99", "StdC"),
    Number(SOIL_FIELD(SoilStdCp), "3.2e", "0", "0", "1e99", "StdCp"),
    Number(SOIL_FIELD(SoilStdCp1), "3.2e", "0", "0", "1e99", "StdCp1"),
    Number(SOIL_FIELD(SoilStdCs), "3.2e", "0", "0", "1e99", "StdCs"),
    Number(SOIL_FIELD(SoilStdCs1), "3.2e", "0", "0", "1e99", "StdCs1"),
    Flagged(Number(SOIL_FIELD(SoilStdAp), "3.2e", "0", "0", "1e99", "StdAp")),
    Flagged(Number(SOIL_FIELD(SoilStdAsec), "3.2e", "0", "0", "1e99", "StdAsec")),
    Number(SOIL_FIELD(SoilC), "3.2e", "0", "0", "1e99", "C"),
    Number(SOIL_FIELD(SoilCp), "3.2e", "0", "0", "1e99", "Cp"),
    Number(SOIL_FIELD(SoilCp1), "3.2e", "0", "0", "1e99", "Cp1"),
    Number(SOIL_FIELD(SoilCs), "3.2e", "0", "0", "1e99", "Cs"),
    Number(SOIL_FIELD(SoilCs1), "3.2e", "0", "0", "1e99", "Cs1"),
    Number(SOIL_FIELD(SoilAp), "3.2e", "0", "0", "1e99", "Ap"),
    Number(SOIL_FIELD(SoilAsec), "3.2e", "0", "0", "1e99", "Asec"),
    Number(SOIL_FIELD(SoilPriCompIndex), "3.2e", "0", "0", "1e99", "PriCompIndex"),
    Number(SOIL_FIELD(SoilSecCompIndex), "3.2e", "0", "0", "1e99", "SecCompIndex"),
    Number(SOIL_FIELD(SoilSecCompRate), "3.2e", "0", "0", "1e99", "SecCompRate"),
    Derived(Flagged(Number(SOIL_FIELD(SoilLinearPriCompIndex), "3.2e", "0", "0", "1e99",
                           "LinearPriCompIndex"))),
    Derived(Flagged(Number(SOIL_FIELD(SoilLinearSecCompIndex), "3.2e", "0", "0", "1e99",
                           "LinearSecCompIndex"))),
    Derived(Flagged(
        Number(SOIL_FIELD(SoilLinearSecCompRate), "3.2e", "0", "0", "1e99", "LinearSecCompRate"))),
    Flagged(Number(SOIL_FIELD(SoilKb0), "3.2e", "-1e99", "0", "1e99", "Kb0")),
    Flagged(Number(SOIL_FIELD(SoilKb1), "3.2e", "-1e99", "0", "1e99", "Kb1")),
    Flagged(Number(SOIL_FIELD(SoilKb2), "3.2e", "-1e99", "0", "1e99", "Kb2")),
    Flagged(Number(SOIL_FIELD(SoilKb3), "3.2e", "-1e99", "0", "1e99", "Kb3")),
    Flagged(Number(SOIL_FIELD(SoilKb4), "3.2e", "-1e99", "0", "1e99", "Kb4")),
    Flagged(Number(SOIL_FIELD(SoilKo0), "3.2e", "-1e99", "0", "1e99", "Ko0")),
    Flagged(Number(SOIL_FIELD(SoilKo1), "3.2e", "-1e99", "0", "1e99", "Ko1")),
    Flagged(Number(SOIL_FIELD(SoilKo2), "3.2e", "-1e99", "0", "1e99", "Ko2")),
    Flagged(Number(SOIL_FIELD(SoilKo3), "3.2e", "-1e99", "0", "1e99", "Ko3")),
    Flagged(Number(SOIL_FIELD(SoilKo4), "3.2e", "-1e99", "0", "1e99", "Ko4")),
    Number(SOIL_FIELD(SoilCurKb1), "3.2e", "-1e99", "0", "1e99", "CurKb1"),
    Number(SOIL_FIELD(SoilCurKb2), "3.2e", "-1e99", "0", "1e99", "CurKb2"),
    Number(SOIL_FIELD(SoilCurKb3), "3.2e", "-1e99", "0", "1e99", "CurKb3"),
    Number(SOIL_FIELD(SoilCurKo1), "3.2e", "-1e99", "0", "1e99", "CurKo1"),
    Number(SOIL_FIELD(SoilCurKo2), "3.2e", "-1e99", "0", "1e99", "CurKo2"),
    Number(SOIL_FIELD(SoilCurKo3), "3.2e", "-1e99", "0", "1e99", "CurKo3"),
    Flagged(Number(SOIL_FIELD(SoilElasticity), "3.2e", "0", "0", "1e99", "Elasticity")),
    Number(SOIL_FIELD(SoilExcessPorePressure), "12.2f", "-1e9", "0", "1e9", "ExcessPorePressure"),
    Number(SOIL_FIELD(SoilPorePressureFactor), "12.2f", "0", "0", "1e9", "PorePressureFactor"),
    Flagged(Number(SOIL_FIELD(SoilGamDryLow), "12.2f", "0", "0", "1e9", "GamDryLow")),
    Flagged(Number(SOIL_FIELD(SoilGamDryHigh), "12.2f", "0", "0", "1e9", "GamDryHigh")),
    Number(SOIL_FIELD(SoilGamOvenDry), "12.2f", "0", "0", "1e9", "GamOvenDry"),
    Flagged(Number(SOIL_FIELD(SoilGamWetLow), "12.2f", "0", "0", "1e9", "GamWetLow")),
    Flagged(Number(SOIL_FIELD(SoilGamWetHigh), "12.2f", "0", "0", "1e9", "GamWetHigh")),
    Number(SOIL_FIELD(SoilInitialVoidRatio), "12.2f", "0", "0", "1e9", "InitialVoidRatio"),
    Number(SOIL_FIELD(SoilPorosity), "12.2f", "0", "0", "1", "Porosity"),
    Flagged(Number(SOIL_FIELD(SoilMinPorosity), "12.2f", "0", "0", "1", "MinPorosity")),
    Flagged(Number(SOIL_FIELD(SoilMaxPorosity), "12.2f", "0", "0", "1", "MaxPorosity")),
    Number(SOIL_FIELD(SoilRelativeDensity), "12.2f", "0", "0", "1e9", "RelativeDensity"),
    Number(SOIL_FIELD(SoilMinVoidRatio), "12.2f", "0", "0", "1e9", "MinVoidRatio"),
    Number(SOIL_FIELD(SoilMaxVoidRatio), "12.2f", "0", "0", "1e9", "MaxVoidRatio"),
    Number(SOIL_FIELD(SoilCapillaryHeight), "12.2f", "0", "0", "1e9", "CapillaryHeight"),
    Number(SOIL_FIELD(SoilDiameterD15), "12.2f", "0", "0", "1e9", "DiameterD15"),
    Number(SOIL_FIELD(SoilDiameterD50), "12.2f", "0", "0", "1e9", "DiameterD50"),
    Number(SOIL_FIELD(SoilDiameterD60), "12.2f", "0", "0", "1e9", "DiameterD60"),
    Number(SOIL_FIELD(SoilDiameterD70), "12.2f", "0", "0", "1e9", "DiameterD70"),
    Number(SOIL_FIELD(SoilStdDiameterD70), "12.2f", "0", "0", "1e9", "StdDiameterD70"),
    Number(SOIL_FIELD(SoilEModSoil), "12.2f", "0", "0", "1e9", "EModSoil"),
    Flagged(Number(SOIL_FIELD(SoilEModSoilLow), "12.2f", "0", "0", "1e9", "EModSoilLow")),
    Flagged(Number(SOIL_FIELD(SoilEModSoilHigh), "12.2f", "0", "0", "1e9", "EModSoilHigh")),
    Number(SOIL_FIELD(SoilEModSoilBottom), "12.2f", "0", "0", "1e9", "EModSoilBottom"),
    Flagged(
        Number(SOIL_FIELD(SoilEModSoilBottomLow), "12.2f", "0", "0", "1e9", "EModSoilBottomLow")),
    Flagged(
        Number(SOIL_FIELD(SoilEModSoilBottomHigh), "12.2f", "0", "0", "1e9", "EModSoilBottomHigh")),
    Number(SOIL_FIELD(SoilEModSoil100), "12.2f", "0", "0", "1e9", "EModSoil100"),
    Flagged(Number(SOIL_FIELD(SoilEModSoil100Low), "12.2f", "0", "0", "1e9", "EModSoil100Low")),
    Flagged(Number(SOIL_FIELD(SoilEModSoil100High), "12.2f", "0", "0", "1e9", "EModSoil100High")),
    Number(SOIL_FIELD(SoilEModMenard), "12.2f", "0", "0", "1e9", "EModMenard"),
    Number(SOIL_FIELD(SoilNu), "12.2f", "0", "0", "1e9", "Nu"),
    Flagged(Number(SOIL_FIELD(SoilCohesionLow), "12.2f", "0", "0", "1e9", "CohesionLow")),
    Flagged(Number(SOIL_FIELD(SoilCohesionHigh), "12.2f", "0", "0", "1e9", "CohesionHigh")),
    Number(SOIL_FIELD(SoilAdhesion), "12.2f", "0", "0", "1e9", "Adhesion"),
    Flagged(Number(SOIL_FIELD(SoilPhiLow), "12.2f", "0", "0", "89", "PhiLow")),
    Flagged(Number(SOIL_FIELD(SoilPhiHigh), "12.2f", "0", "0", "89", "PhiHigh")),
    Number(SOIL_FIELD(SoilDelta), "12.2f", "0", "0", "89", "Delta"),
    Number(SOIL_FIELD(SoilCu), "12.2f", "0", "0", "1e9", "Cu"),
    Flagged(Number(SOIL_FIELD(SoilCuTopLow), "12.2f", "0", "0", "1e9", "CuTopLow")),
    Flagged(Number(SOIL_FIELD(SoilCuTopHigh), "12.2f", "0", "0", "1e9", "CuTopHigh")),
    Flagged(Number(SOIL_FIELD(SoilCuBottomLow), "12.2f", "0", "0", "1e9", "CuBottomLow")),
    Flagged(Number(SOIL_FIELD(SoilCuBottomHigh), "12.2f", "0", "0", "1e9", "CuBottomHigh")),
    Flagged(Number(SOIL_FIELD(SoilCuBearingCapacityFactor), "12.2f", "0", "0", "1e9",
                   "CuBearingCapacityFactor")),
    Number("SoilStressTableSigma", "8.2f", "0", "0", "1e9", "StressTableSigma"),
    Number("SoilStressTableTau", "8.2f", "0", "0", "1e9", "StressTableTau"),
    Number("SoilStressTableTauCharacteristic", "8.2f", "0", "0", "1e9",
           "StressTableTauCharacteristic"),
    Number("SoilStressTableTauMean", "8.2f", "0", "0", "1e9", "StressTableTauMean"),
    Flagged(Number("SoilBondStressTableSigmaUltimate", "8.2f", "0", "0", "1e9",
                   "BondStressTableSigmaUltimate")),
    Flagged(Number("SoilBondStressTableTauUltimate", "8.2f", "0", "0", "1e9",
                   "BondStressTableTauUltimate")),
    Flagged(Number("SoilYieldStressTableX", "12.3f", "-1e9", "0", "1e9", "YieldStressTableX")),
    Flagged(Number("SoilYieldStressTableY", "12.3f", "-1e9", "0", "1e9", "YieldStressTableY")),
    Flagged(Number("SoilYieldStressTableYieldStress", "12.3f", "0", "0", "1e9",
                   "YieldStressTableYieldStress")),
    Number(SOIL_FIELD(SoilTrafficLoadDegreeOfConsolidation), "12.2f", "0", "0", "1e9",
           "TrafficLoadDegreeOfConsolidation"),
    Number(SOIL_FIELD(SoilMaxConeResist), "12.2f", "0", "0", "1e9", "MaxConeResist"),
    Number(SOIL_FIELD(SoilOCR), "12.2f", "0", "0", "1e9", "OCR"),
    Number(SOIL_FIELD(SoilK0), "12.2f", "0", "0", "1e9", "K0"),
    Number(SOIL_FIELD(SoilLimitStress), "12.2f", "0", "0", "1e9", "LimitStress"),
    Number(SOIL_FIELD(SoilSecondarySwellingFactor), "12.2f", "0", "0", "1e9",
           "SecondarySwellingFactor"),
    Number(SOIL_FIELD(SoilUnloadingStressRatio), "12.2f", "0", "0", "1e9", "UnloadingStressRatio"),
    Number(SOIL_FIELD(SoilWhitesConstant), "12.2f", "0", "0", "1e9", "WhitesConstant"),
    Number(SOIL_FIELD(SoilBeddingAngle), "12.2f", "0", "0", "89", "BeddingAngle"),
    Number(SOIL_FIELD(SoilStdWhitesConstant), "12.2f", "0", "0", "1e9", "StdWhitesConstant"),
    Number(SOIL_FIELD(SoilStdBeddingAngle), "12.2f", "0", "0", "1e9", "StdBeddingAngle"),
    Number(SOIL_FIELD(SoilPermeabilityHorFactor), "12.2f", "0", "0", "1e9",
           "PermeabilityHorFactor"),
    Number(SOIL_FIELD(SoilStdGamDry), "12.2f", "0", "0", "1e9", "StdGamDry"),
    Number(SOIL_FIELD(SoilStdGamWet), "12.2f", "0", "0", "1e9", "StdGamWet"),
    Number(SOIL_FIELD(SoilStdOCR), "12.2f", "0", "0", "1e9", "StdOCR"),
    Flagged(Number(SOIL_FIELD(SoilStdPermeabilityHorFactor), "12.2f", "0", "0", "1e9",
                   "StdPermeabilityHorFactor")),
    Flagged(Number(SOIL_FIELD(SoilStdPorosity), "12.2f", "0", "0", "1e9", "StdPorosity")),
    Flagged(
        Number(SOIL_FIELD(SoilStdCapillaryHeight), "12.2f", "0", "0", "1e9", "StdCapillaryHeight")),
    Flagged(Number(SOIL_FIELD(SoilStdInitialVoidRatio), "12.2f", "0", "0", "1e9",
                   "StdInitialVoidRatio")),
    Flagged(Number(SOIL_FIELD(SoilStdLimitStress), "12.2f", "0", "0", "1e9", "StdLimitStress")),
    Flagged(Number(SOIL_FIELD(SoilStdCar), "12.2f", "0", "0", "1e9", "StdCar")),
    Flagged(Number(SOIL_FIELD(SoilStdCa), "12.2f", "0", "0", "1e9", "StdCa")),
    Flagged(Number(SOIL_FIELD(SoilStdRRatio), "12.2f", "0", "0", "1e9", "StdRRatio")),
    Flagged(Number(SOIL_FIELD(SoilStdCRatio), "12.2f", "0", "0", "1e9", "StdCRatio")),
    Flagged(Number(SOIL_FIELD(SoilStdSRatio), "12.2f", "0", "0", "1e9", "StdSRatio")),
    Flagged(Number(SOIL_FIELD(SoilStdCrIndex), "12.2f", "0", "0", "1e9", "StdCrIndex")),
    Flagged(Number(SOIL_FIELD(SoilStdCcIndex), "12.2f", "0", "0", "1e9", "StdCcIndex")),
    Flagged(Number(SOIL_FIELD(SoilStdCswIndex), "12.2f", "0", "0", "1e9", "StdCswIndex")),
    Flagged(Number(SOIL_FIELD(SoilCorCpCp1), "12.2f", "-1", "0", "1", "CorCpCp1")),
    Flagged(Number(SOIL_FIELD(SoilCorCsCp1), "12.2f", "-1", "0", "1", "CorCsCp1")),
    Flagged(Number(SOIL_FIELD(SoilCorCs1Cp1), "12.2f", "-1", "0", "1", "CorCs1Cp1")),
    Flagged(Number(SOIL_FIELD(SoilCorApCp1), "12.2f", "-1", "0", "1", "CorApCp1")),
    Flagged(Number(SOIL_FIELD(SoilCorASecCp1), "12.2f", "-1", "0", "1", "CorASecCp1")),
    Flagged(
        Number(SOIL_FIELD(SoilCorCrIndexCcIndex), "12.2f", "-1", "0", "1", "CorCrIndexCcIndex")),
    Flagged(Number(SOIL_FIELD(SoilCorRRatioCRatio), "12.2f", "-1", "0", "1", "CorRRatioCRatio")),
    Flagged(Number(SOIL_FIELD(SoilCorCaCcIndexOrCRatio), "12.2f", "-1", "0", "1",
                   "CorCaCcIndexOrCRatio")),
    Flagged(Number(SOIL_FIELD(SoilCorPriCompIndexSecCompIndex), "12.2f", "-1", "0", "1",
                   "CorPriCompIndexSecCompIndex")),
    Flagged(Number(SOIL_FIELD(SoilCorSecCompRateSecCompIndex), "12.2f", "-1", "0", "1",
                   "CorSecCompRateSecCompIndex")),
    Flagged(Number(SOIL_FIELD(SoilCar), "12.2f", "0", "0", "1e9", "Car")),
    Number(SOIL_FIELD(SoilCa), "12.2f", "0", "0", "1e9", "Ca"),
    Number(SOIL_FIELD(SoilCRatio), "12.2f", "0", "0", "1e9", "CRatio"),
    Flagged(Number(SOIL_FIELD(SoilSRatio), "12.2f", "0", "0", "1e9", "SRatio")),
    Number(SOIL_FIELD(SoilCrIndex), "12.2f", "0", "0", "1e9", "CrIndex"),
    Number(SOIL_FIELD(SoilCcIndex), "12.2f", "0", "0", "1e9", "CcIndex"),
    Flagged(Number(SOIL_FIELD(SoilCswIndex), "12.2f", "0", "0", "1e9", "CswIndex")),
    Flagged(Number(SOIL_FIELD(SoilLa), "12.2f", "0", "0", "1e9", "La")),
    Flagged(Number(SOIL_FIELD(SoilLn), "12.2f", "0", "0", "1e9", "Ln")),
    Flagged(Number(SOIL_FIELD(SoilLp), "12.2f", "0", "0", "1e9", "Lp")),
    Number(SOIL_FIELD(SoilShellFactor), "12.2f", "0", "0", "1e9", "ShellFactor"),
};

#undef SOIL_FIELD

// The whole table in registry order: the stability set first.
template <std::size_t First, std::size_t Second>
constexpr std::array<TSoilParameter, First + Second> Joined(
    const TSoilParameter (&first)[First], const TSoilParameter (&second)[Second]) {
  // Value-initialised first, so that the copies below fill a constexpr array.
  std::array<TSoilParameter, First + Second> joined{};
  // The first array takes places 0 to First − 1, so a stability parameter's place in the table is
  // its place in kStabilitySet.
  std::copy(std::begin(first), std::end(first), joined.begin());
  // The second array starts at First and runs to the end, leaving no place unfilled.
  std::copy(std::begin(second), std::end(second), joined.begin() + First);
  return joined;
}

// The registry order; the stability set is its leading run, which StabilitySetParameters takes as
// a prefix and TDSoilDefinition::AddStabilitySet tests by address against that range.
constexpr auto kSoilParameters = Joined(kStabilitySet, kOtherParameters);

// The rows as the registry refers to them.
constexpr auto kSoilRows = [] {
  // Element i points at the row of table entry i; the pointers stay valid because kSoilParameters
  // has static storage.
  std::array<const TRow*, kSoilParameters.size()> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = &kSoilParameters[i].Row;
  return rows;
}();

// The rows' places in name order: the registry takes them as they are.
constexpr auto kSoilRowPlacesByName = [] {
  // Places are 16-bit, so the table may hold at most 65536 parameters.
  std::array<std::uint16_t, kSoilParameters.size()> places{};
  for (std::size_t i = 0; i < places.size(); ++i) places[i] = static_cast<std::uint16_t>(i);
  // The sort compares names byte by byte and is case-sensitive, so upper case sorts first:
  // "SoilPOP" comes before "SoilPc". It is not stable, so two equal names would fall in no set
  // order.
  std::sort(places.begin(), places.end(), [](std::uint16_t a, std::uint16_t b) {
    return kSoilParameters[a].Row.Name < kSoilParameters[b].Row.Name;
  });
  // Each entry is a place in kSoilRows, since both follow the order of kSoilParameters.
  return places;
}();

// The fields the soil holds, in table order, and the same ordered by name.
constexpr std::size_t kFieldCount =
    static_cast<std::size_t>(std::count_if(kSoilParameters.begin(), kSoilParameters.end(),
                                           [](const TSoilParameter& p) { return p.Held; }));

// The fields are copied out of the parameters, so a pointer into this array never equals the
// address of a parameter's own Field member.
constexpr auto kSoilFields = [] {
  std::array<TSoilField, kFieldCount> fields{};
  std::size_t n = 0;
  for (const TSoilParameter& parameter : kSoilParameters)
    if (parameter.Held) fields[n++] = parameter.Field;
  return fields;
}();

// A name key with the field it was made from, a pointer into kSoilFields.
struct TKeyedField {
  std::uint64_t Key;
  const TSoilField* Field;
};

// The fields ordered by the key of their name: a file's every soil value is
// looked up by name, and names that all start alike compare slowly.
constexpr auto kFieldsByKey = [] {
  // Same size and order as kSoilFields before the sort, so each field gets exactly one entry.
  std::array<TKeyedField, kFieldCount> fields{};
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i] = {NameKey(kSoilFields[i].Name), &kSoilFields[i]};
  // Ordered by key alone; entries with equal keys fall in no set order, which is why FindSoilField
  // checks every entry of an equal-key run.
  std::sort(fields.begin(), fields.end(),
            [](const TKeyedField& a, const TKeyedField& b) { return a.Key < b.Key; });
  return fields;
}();

}  // namespace

// The held fields in table order, in static storage for the whole program.
std::span<const TSoilField> SoilFieldTable() {
  return kSoilFields;
}

// Finds the first entry whose key is not below the name's key, then walks the entries of that key,
// comparing the whole name exactly and case-sensitively. Returns null for a name no field holds,
// as "SoilStressTableSigma" or "SoilName", whose rows were made without a member, and for a name
// differing only in case.
const TSoilField* FindSoilField(std::string_view name) {
  const std::uint64_t key = NameKey(name);
  auto at =
      std::lower_bound(kFieldsByKey.begin(), kFieldsByKey.end(), key,
                       [](const TKeyedField& field, std::uint64_t k) { return field.Key < k; });
  // Keys can collide, so a matching key alone is not taken as a match; the names decide.
  for (; at != kFieldsByKey.end() && at->Key == key; ++at)
    if (at->Field->Name == name) return at->Field;
  return nullptr;
}

// Throws EParameters, naming the parameter, when no set information is found for name.
void TDSoilParameters::ValidateSet(std::string_view name) const {
  if (GetSetInfo(name) == nullptr)
    throw EParameters("Parameter " + std::string(name) + " of type set must have an infopointer");
}

// The full registry, stability set first, then the other soil properties.
std::span<const TSoilParameter> SoilParameterTable() {
  return kSoilParameters;
}

// The leading run of the table with as many entries as kStabilitySet; its addresses are those of
// kSoilParameters, which TDSoilDefinition::AddStabilitySet relies on to know the set's parameters
// in the write order.
std::span<const TSoilParameter> StabilitySetParameters() {
  return std::span(kSoilParameters).first(std::size(kStabilitySet));
}

// Hands over the rows and their places in name order together; each place indexes kSoilRows.
void FillSoilParameters(TDSoilParameters& parameters) {
  parameters.AddRows(std::span<const TRow* const>(kSoilRows), kSoilRowPlacesByName);
}

// The parameters filled by FillSoilParameters, reached through parameter_rows::FilledOnce.
const TDSoilParameters& SoilParameters() {
  return parameter_rows::FilledOnce<TDSoilParameters, FillSoilParameters>();
}
