#pragma once

#include <string>
#include <vector>

#include "support/jet4_writer.h"

// Builds a soil database (the seven tables of the soil data layer) in memory and
// writes it as a Jet 4 file. Numbers of materials, parameters, stress tables and
// rows are generated from 1 in the order of adding, as Access's auto-numbering
// columns would.
class TSoilDatabaseWriter {
 public:
  TSoilDatabaseWriter();

  // MA_INDEX defaults to the material's position (its number).
  int AddMaterial(const std::string& name, const std::string& description = "");
  int AddMaterial(const std::string& name, const std::string& description, int index);
  int AddParameterName(const std::string& name);
  // The PN_NR of a parameter name, adding the name when it is new.
  int ParameterNumber(const std::string& name);
  void AddValue(int materialNr, int parameterNr, double value);
  void SetValue(int materialNr, const std::string& parameterName, double value) {
    AddValue(materialNr, ParameterNumber(parameterName), value);
  }
  int AddStressTable(const std::string& name);
  void AddStressPoint(int tableNr, int valueNr, double sigma, double tauDesign,
                      double tauCharacteristic, double tauMean);

  // The seven tables, in the order DBINFO, APPLICATIONINFO, MATERIALS,
  // PARAMETERNAMES, PARAMETERVALUES, SIGMATAUNAMES, SIGMATAUVALUES. Tests may
  // change them (drop a table or column) before writing.
  std::vector<TJetTable> Tables() const { return tables_; }
  void Write(const std::string& fileName) const { WriteJet4Database(fileName, tables_); }

 private:
  TJetTable& Table(const std::string& name);
  std::vector<TJetTable> tables_;
};
