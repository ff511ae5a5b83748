#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/object_base.h"

// The settings of the genetic search algorithm for one slip plane model. The
// object holds parameter lines only; the keywords of its section are set by
// whoever writes it, so that one class serves the three sections. The
// settings' names and starting values are in GeneticAlgorithmOptionTable.
class TDGeneticAlgorithmOptions : public TDObject {
 public:
  TDGeneticAlgorithmOptions();

  // Set by the constructor from the table of settings.
  int EliteCount = 0;
  int PopulationCount = 0;
  int GenerationCount = 0;
  double MutationRate = 0.0;
  double CrossOverScatterFraction = 0.0;
  double CrossOverSinglePointFraction = 0.0;
  double CrossOverDoublePointFraction = 0.0;
  double MutationJumpFraction = 0.0;
  double MutationCreepFraction = 0.0;
  double MutationInverseFraction = 0.0;
  double MutationCreepReduction = 0.0;
  std::string BeginKeyword;
  std::string EndKeyword;

  // Copies the name, the counts and the rates; not the keywords.
  void Assign(const TDObject& source) override;
  // The parameter lines of the section whose begin keyword was just read, up
  // to its end keyword; unknown names are skipped.
  void ReadFromText(TTextFile& f, int& fileVersion) override;
  // The whole section, keywords included; both keywords must be set.
  void WriteToText(TTextFile& f, int fileVersion) const override;
};

// The stored codes of the search method.
inline constexpr std::uint8_t kGridSearchMethod = 0;
inline constexpr std::uint8_t kGeneticSearchMethod = 1;

// The calculation options with the genetic algorithm settings of the three
// slip plane models.
class TSTCalculationOptions : public TDObject {
 public:
  TSTCalculationOptions();

  bool MoveCalculationGrid;
  std::uint8_t ProbCalculationType;
  std::uint8_t SearchMethod;  // kGridSearchMethod or kGeneticSearchMethod
  std::unique_ptr<TDGeneticAlgorithmOptions> GeneticAlgorithmOptionsLiftVan;
  std::unique_ptr<TDGeneticAlgorithmOptions> GeneticAlgorithmOptionsBishop;
  std::unique_ptr<TDGeneticAlgorithmOptions> GeneticAlgorithmOptionsSpencer;

  // The source must be calculation options.
  void Assign(const TDObject& source) override;
  void ReadFromText(TTextFile& f, int& fileVersion) override;
  // The three option lines; the genetic algorithm sets have sections of their own.
  void WriteToText(TTextFile& f, int fileVersion) const override;
};
