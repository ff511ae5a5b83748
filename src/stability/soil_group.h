#pragma once

#include <cstddef>
#include <memory>

#include "core/object_base.h"

class TDSoilList;

// A named group of soils; only its name is written.
class TSTGroup : public TDObject {
 public:
  // The file keeps this many characters of a group's name.
  static constexpr std::size_t NameLength = 25;

  TSTGroup();
  // A copy of the name and the soils.
  TSTGroup(const TSTGroup& source);
  ~TSTGroup() override;

  // Owned; bound to the process-wide soil definition.
  std::unique_ptr<TDSoilList> Soils;

  void Assign(const TDObject& source) override;
};
