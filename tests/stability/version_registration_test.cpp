// The format versions every written file announces: their order and numbers
// are part of the file format, so a change here must be deliberate.
#include "stability/version_registration.h"

#include <gtest/gtest.h>

TEST(VersionRegistrationTest, ListsTheWrittenFormatsInOrder) {
  EXPECT_EQ(FileVersionTable().Entries(),
            (std::vector<std::string>{"Soil=1008", "Geometry=1001", "StressCurve=1000",
                                      "BondStressDiagram=1000", "Pendra=1009"}));
}
