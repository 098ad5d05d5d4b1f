/*
 * Turns a picture's command-line name into a title and two callables, one that paints the picture
 * and one that gives its table. PictureAsOpened looks through the rows of the view table first and
 * then tries the two fairness names. What a picture shows is worked out once, at opening, and kept
 * in a shared object that both callables hold. Painting and table therefore agree, however often
 * and in whatever order they are called.
 */
#include "app/PictureCatalog.h"

#include <cctype>
#include <memory>
#include <span>

#include "app/ViewTable.h"
#include "history/DrawCalendar.h"
#include "history/FairnessReport.h"
#include "pictures/FairnessPictures.h"
#include "pictures/PictureTables.h"
#include "pictures/RandomPicture.h"
#include "pictures/ViewInput.h"
#include "ui/FairnessWindow.h"

namespace numerant {

namespace {

constexpr char kFairnessCounts[] = "fairness-counts";
constexpr char kFairnessSkips[] = "fairness-skips";

// What a view's picture reads as it opens: the state kept beside the store it reads.
struct OpenedView {
  const DrawStore& store;
  SharedState state;
  View code;

  // Built anew at each call from the state fixed at opening. The entry slots are filled for
  // DataEntry alone, not for DataEntrySelect.
  ViewInput Input() const {
    ViewInput in{.store = store, .state = state, .bound = store.DrawCount()};
    if (code == View::DataEntry) in.entrySlots = store.TwoYearRow(state.EntryRow);
    return in;
  }
};

// The callables capture copies of the row's two functions and share one OpenedView, so a random
// set drawn at opening is the same in the picture and in the table.
OpenedPicture ViewAsOpened(const ViewRow& row, const DrawStore& store, TimeOfDay now) {
  const auto view = std::make_shared<const OpenedView>(
      OpenedView{store, OpeningState(row.code, store, now), row.code});
  const ViewPicture picture = row.picture;
  const ViewTableOf table = row.table;
  return {row.title, [view, picture](Canvas& canvas) { picture(canvas, view->Input()); },
          [view, table] { return table(view->Input()); }};
}

// True for counts picks the number counts, false the skips; the report is computed in full either
// way, before either callable runs.
OpenedPicture FairnessAsOpened(bool counts, const DrawStore& store) {
  const Game& game = store.PlayedGame();
  const std::span<const DrawRecord> archive(store.DrawArchive());
  struct Opened {
    FairnessReport report;
    std::string range;
  };
  auto opened = std::make_shared<Opened>();
  opened->report = ExactFairness(
      game, archive, FairnessPeriodDraws(kFairnessOpeningPeriod, static_cast<int>(archive.size())));
  // The range text is made from the finished report, so this has to follow the calculation.
  opened->range = FairnessRangeText(game, opened->report.range);
  const std::shared_ptr<const Opened> report = opened;
  if (counts)
    return {kFairnessCountsTitle,
            [report](Canvas& canvas) {
              PaintNumberCounts(canvas, report->report.counts, kFairnessCountsTitle, report->range);
            },
            [report] {
              return NumberCountsTable(report->report.counts, kFairnessCountsTitle, report->range);
            }};
  return {
      kFairnessSkipsTitle,
      [report](Canvas& canvas) {
        PaintSkips(canvas, report->report.skips, kFairnessSkipsTitle, report->range);
      },
      [report] { return SkipsTable(report->report.skips, kFairnessSkipsTitle, report->range); }};
}

}  // namespace

// A capital gets a hyphen before it unless it is the first letter: in "DataEntry" the D meets an
// empty name and gives "d", the E gives "-e". Capitals in a row are each split off, "ABTest"
// giving "a-b-test".
std::string PictureNameOf(const ViewRow& row) {
  std::string name;
  for (const char* c = row.name; *c != '\0'; ++c) {
    // The character functions are undefined for negative values, which a plain char may hold.
    const auto letter = static_cast<unsigned char>(*c);
    if (std::isupper(letter) != 0 && !name.empty()) name += '-';
    name += static_cast<char>(std::tolower(letter));
  }
  return name;
}

std::vector<std::string> PictureNames() {
  std::vector<std::string> names;
  for (const ViewRow& row : ViewTable()) names.push_back(PictureNameOf(row));
  names.emplace_back(kFairnessCounts);
  names.emplace_back(kFairnessSkips);
  return names;
}

std::string PictureNameList() {
  std::string list;
  for (const std::string& name : PictureNames()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

SharedState OpeningState(View code, const DrawStore& store, TimeOfDay now) {
  SharedState state;
  // Draws count from 0: with 500 in the store the newest is 499.
  const int newest = store.DrawCount() - 1;
  switch (code) {
    case View::FrequencyChartSelect:
    case View::FrequencyChart:
      state.CalendarCursor = newest;
      break;
    case View::DataEntrySelect:
    case View::DataEntry:
      // OpenedView::Input later hands this row to TwoYearRow to fill the entry slots.
      state.EntryRow = DrawStore::kRingSlots;
      state.CalendarCursor = newest;
      break;
    case View::RandomGenerator:
      state.randomSet = DrawRandomSet(now, store.PlayedGame().highest);
      SortRandomSet(state.randomSet);
      break;
    default:
      break;
  }
  const Game& game = store.PlayedGame();
  // Both texts follow the cursor, so they come after the switch; a view without a case of its own
  // gets the texts of the default cursor.
  state.SelectedDateText = SelectedDateText(game, state.CalendarCursor);
  state.SelectedDateCountText = SelectedDateCountText(game, state.CalendarCursor);
  return state;
}

std::optional<OpenedPicture> PictureAsOpened(std::string_view name, const DrawStore& store,
                                             TimeOfDay now) {
  // Names are compared exactly, so "Main-Window" finds nothing.
  for (const ViewRow& row : ViewTable())
    if (PictureNameOf(row) == name) return ViewAsOpened(row, store, now);
  if (name == kFairnessCounts) return FairnessAsOpened(true, store);
  if (name == kFairnessSkips) return FairnessAsOpened(false, store);
  return std::nullopt;
}

}  // namespace numerant
