/*
 * Checks that ApplyDefaultDikeMaterial takes an empty dike material from the material name of
 * layer 0, keeps a material already given, and leaves the material empty when the profile has no
 * layers.
 */
#include "driver/document_values.h"

#include <gtest/gtest.h>

#include "builder/create_rolva_project.h"
#include "geometry/geometry_1d.h"

TEST(DocumentValuesTest, DefaultDikeMaterialIsTheTopLayersSoilOfAProfileWithLayers) {
  TSTDCreateRolvaProject builder;
  builder.FProfile->SetLayerCount(2);
  builder.FProfile->SetMaterialName(0, "Top");
  builder.FProfile->SetMaterialName(1, "Bottom");
  ApplyDefaultDikeMaterial(builder);
  EXPECT_EQ(builder.FDikeMaterial, "Top");

  builder.FDikeMaterial = "Given";
  ApplyDefaultDikeMaterial(builder);
  EXPECT_EQ(builder.FDikeMaterial, "Given");

  TSTDCreateRolvaProject empty;
  empty.FProfile->SetLayerCount(0);
  ApplyDefaultDikeMaterial(empty);  // no top layer to read
  EXPECT_EQ(empty.FDikeMaterial, "");
}
