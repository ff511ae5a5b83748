#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/object_base.h"
#include "soil/soil.h"

class TDSoilDefinition;

// The soils of a model, in order. Every soil it holds is bound to the list's
// definition, which decides what the soils write.
class TDSoilList : public TDListOf<TDSoil> {
 public:
  // The format version of the soil collection in a stability input file.
  static constexpr int FileVersion = 1008;

  TDSoilList() = default;

  // Not owned.
  const TDSoilDefinition* Definition = nullptr;

  // Takes the definition and a copy of every soil of source; nothing without source.
  void AssignList(const TDSoilList* source);
  TDSoil* Soils(int index) const { return Items(index); }
  // The first soil whose name equals name ignoring case; -1 for none or an empty name.
  int IndexOfSoil(std::string_view name) const;
  TDSoil* SoilByName(std::string_view name) const;
  // Appends soil; the list must have a definition.
  void AddSoil(std::unique_ptr<TDSoil> soil);

  // Appends a default soil (sourceIndex -1) or a copy of the soil at
  // sourceIndex, gives the last soil the next default colour and the list's
  // definition, and returns it.
  TDSoil* AddItem(int sourceIndex) override;
  void SetDefinition(const TDSoilDefinition* definition);

  // Appends the soils of every "[SOIL COLLECTION]" of a file; a soil whose
  // name an earlier soil already has is dropped.
  void LoadFromFile(const std::string& fileName);

  // The soil collection of a stability input file. Reading replaces the soils
  // and starts after the "[SOIL COLLECTION]" line; it leaves the end line to
  // the caller. Writing writes the collection with both keyword lines.
  void ReadFromText(TTextFile& f, int& fileVersion) override;
  void WriteToText(TTextFile& f, int fileVersion) const override;
};
