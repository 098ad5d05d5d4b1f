#pragma once

// The pictures that the benchmark times and the pixel comparison checks against its reference
// images: one per row of the table of views, painted by the row's own picture, the very function
// that the view's window paints with, so both always list every view and test what the windows
// draw. A header here, beside the other test helpers, because the benchmark already sees the
// tests folder and needs no library of its own for it.
//
// A new row of the table of views gets its picture here by itself; its reference images are
// written by running
//   NUMERANT_WRITE_PICTURES=1 build/tests/app_tests --gtest_filter='*PictureReference*/NewName*'
// (see tests/references/README.md).

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/PictureCatalog.h"
#include "app/ViewTable.h"
#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "pictures/Canvas.h"
#include "pictures/SharedState.h"
#include "pictures/ViewInput.h"
#include "support/PictureNames.h"

namespace numerant {

// What a paint reads: the game's built-in history and a fresh shared state, as on start-up.
struct PictureInput {
  explicit PictureInput(const Game& game) : store(game) {}
  DrawStore store;
  SharedState state;
  bool selected = false;  // the view's selection is set up, so that a repaint only paints
};

struct Picture {
  const char* view;  // the name of the view's row
  void (*paint)(Canvas& canvas, PictureInput& input);
  const Game* game;  // the game whose built-in history it shows

  const Game& PlayedGame() const { return *game; }
  PictureInput Input() const { return PictureInput(PlayedGame()); }
  // Its name in the tests and the benchmark, from the view's and the game's:
  // "FrequencyAnalyzer_lotto_texas_6_54" (see PictureNames.h).
  std::string Name() const { return PictureTestName(view, *game); }
};

namespace view_pictures {

// The selection that each picture shows, as the window would have prepared it (see
// OpeningState), but for the data entry's, of the two-year table's first row, and the random
// ticket's, the fresh state's.
inline void Select(View code, PictureInput& input) {
  input.state = OpeningState(code, input.store);
  if (code == View::RandomGenerator) input.state.randomSet = SharedState().randomSet;
  if (code == View::DataEntry) {
    SharedState& state = input.state;
    state.EntryRow = 1;
    state.CalendarCursor = input.store.DrawCount() - DrawStore::kTwoYearRows + state.EntryRow;
    const Game& game = input.store.PlayedGame();
    state.SelectedDateText = SelectedDateText(game, state.CalendarCursor);
    state.SelectedDateCountText = SelectedDateCountText(game, state.CalendarCursor);
  }
  input.selected = true;
}

template <int Code>
void Paint(Canvas& canvas, PictureInput& input) {
  constexpr View code = static_cast<View>(Code);
  if (!input.selected) Select(code, input);
  ViewInput in{.store = input.store, .state = input.state, .bound = input.store.DrawCount()};
  if (code == View::DataEntry) in.entrySlots = input.store.TwoYearRow(input.state.EntryRow);
  ViewRowOf(code).picture(canvas, in);
}

template <std::size_t... Code>
std::vector<Picture> Pictures(std::index_sequence<Code...>) {
  std::vector<Picture> pictures;
  for (const Game& game : Games())
    for (const Picture& picture : {Picture{ViewRowOf(static_cast<View>(Code)).name,
                                           Paint<static_cast<int>(Code)>, &game}...})
      pictures.push_back(picture);
  return pictures;
}

}  // namespace view_pictures

// One picture per row of the table of views, for every game: each game's in the table's order,
// the games in the order of Games().
inline const std::vector<Picture> kPictures =
    view_pictures::Pictures(std::make_index_sequence<static_cast<std::size_t>(kViewCount)>());

}  // namespace numerant
