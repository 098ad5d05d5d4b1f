#pragma once

#include <string>

#include "history/DrawStore.h"

namespace numerant {

// Where a run keeps its draws beyond the run: the windows save through it without knowing the
// file behind it.
class HistorySink {
 public:
  virtual ~HistorySink() = default;
  // Writes the whole history; false, with the reason, when it could not be kept.
  virtual bool Save(const DrawStore& store, std::string* error) const = 0;
};

}  // namespace numerant
