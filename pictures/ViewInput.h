#pragma once

#include "history/DrawRecord.h"
#include "history/DrawStore.h"
#include "pictures/Canvas.h"
#include "pictures/PictureTable.h"
#include "pictures/SharedState.h"

namespace numerant {

// What a view's picture reads: the history, the shared state, and the values that its window
// keeps itself. The window brings them up to date before it paints; the picture only reads.
struct ViewInput {
  const DrawStore& store;
  const SharedState& state;
  int bound = 0;            // the trend graph's: the draw count when its start-date view opened
  DrawRecord entrySlots{};  // the data entry's: the six slots as entered so far
};

// A view's whole picture of its input, as its window paints it.
using ViewPicture = void (*)(Canvas& canvas, const ViewInput& input);
// The numbers that the view's picture of the same input shows, as a table.
using ViewTableOf = PictureTable (*)(const ViewInput& input);

}  // namespace numerant
