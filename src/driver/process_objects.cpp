// Builds every process-wide parameter registry at once, ahead of first use.
#include "driver/process_objects.h"

#include "geometry/geometry_parameters.h"
#include "soil/soil_parameters.h"
#include "soil/stability_parameters.h"
#include "stability/genetic_algorithm_parameters.h"

void BuildProcessObjects() {
  SoilParameters();
  StabilityParameters();
  LoadParameters();
  GeometryParameters();
  GeneticAlgorithmParameters();
}
