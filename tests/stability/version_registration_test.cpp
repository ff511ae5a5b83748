// The format versions every written file announces: their order and numbers
// are part of the file format, so a change here must be deliberate.
#include "stability/version_registration.h"

#include <gtest/gtest.h>

#include "core/file_version.h"

TEST(VersionRegistrationTest, EmptiesTheTableAndFillsItInOrder) {
  TDFileVersion& table = FileVersionTable();
  table.SetVersion("Extra", 1);
  RegisterFileVersions();
  EXPECT_EQ(table.Entries(),
            (std::vector<std::string>{"Soil=1008", "Geometry=1001", "StressCurve=1000",
                                      "BondStressDiagram=1000", "Pendra=1009"}));
}
