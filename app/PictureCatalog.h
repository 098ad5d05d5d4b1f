#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/DrawStore.h"
#include "pictures/Canvas.h"
#include "pictures/PictureTable.h"
#include "pictures/RandomTicket.h"
#include "pictures/SharedState.h"
#include "pictures/ViewCode.h"

namespace numerant {

struct ViewRow;

// Every picture the program draws, by the name the command line gives it: a row of the table of
// views each ("frequency-analyzer" for the row FrequencyAnalyzer), then the fairness window's
// two ("fairness-counts", "fairness-skips").
std::vector<std::string> PictureNames();
// "main-window, frequency-analyzer, ...": the names, as --help and a refusal list them.
std::string PictureNameList();
// "FrequencyAnalyzer" -> "frequency-analyzer".
std::string PictureNameOf(const ViewRow& row);

// The shared state with which the view opens on the store's history at the time `now`, its own
// selection made as its window makes it: the frequency chart's and the data entry's calendars,
// and the entry, on the newest draw, the trend graph's on the first, the random ticket drawn from
// the clock; the first period and tested number 1 otherwise.
SharedState OpeningState(View code, const DrawStore& store, TimeOfDay now = {});

// A picture as its window opens, for the store's history (which must outlive it).
struct OpenedPicture {
  std::string title;                    // the window's, or the fairness picture's own; Latin-1
  std::function<void(Canvas&)> paint;   // the whole picture, without the window's push buttons
  std::function<PictureTable()> table;  // the numbers it shows
};
// nullopt for a name that is no picture's.
std::optional<OpenedPicture> PictureAsOpened(std::string_view name, const DrawStore& store,
                                             TimeOfDay now = {});

}  // namespace numerant
