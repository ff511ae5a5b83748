/*
 * Builds soil groups: each owns a soil list bound to the shared soil definition, and a copy runs
 * the default constructor first, so Assign fills a ready list.
 */
#include "stability/soil_group.h"

#include "soil/soil_definition.h"
#include "soil/soil_list.h"

TSTGroup::TSTGroup() : Soils(std::make_unique<TDSoilList>()) {
  Name = "SoilGroup (1)";
  Soils->SetDefinition(&SoilDefinition());
}

TSTGroup::TSTGroup(const TSTGroup& source) : TSTGroup() {
  Assign(source);
}

TSTGroup::~TSTGroup() = default;

void TSTGroup::Assign(const TDObject& source) {
  TDObject::Assign(source);
  const auto* other = dynamic_cast<const TSTGroup*>(&source);
  if (other == nullptr) return;
  Soils->AssignList(other->Soils.get());
}
