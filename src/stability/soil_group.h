#pragma once

#include <memory>

#include "core/object_base.h"

class TDSoilList;

// A named group of soils; only its name is written.
class TSTGroup : public TDObject {
 public:
  TSTGroup();
  // A copy of the name and the soils.
  TSTGroup(const TSTGroup& source);
  ~TSTGroup() override;

  // Owned; bound to the process-wide soil definition.
  std::unique_ptr<TDSoilList> Soils;

  void Assign(const TDObject& source) override;
};
