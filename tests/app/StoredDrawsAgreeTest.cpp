// A new draw entered and an old one changed through the real windows: afterwards the archive,
// the two-year table, the counts, the date panel of the frequency chart's calendar and the
// stored file all hold the same history.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/HistoryFile.h"
#include "app/MainWindow.h"
#include "history/DrawCalendar.h"
#include "pictures/CommandIds.h"
#include "pictures/DateSelectPicture.h"
#include "pictures/FrequencyAnalysis.h"
#include "pictures/FrequencyChart.h"
#include "support/WindowFixture.h"
#include "ui/DataEntryWindow.h"
#include "ui/DrawingArea.h"
#include "ui/SurfaceCanvas.h"

namespace numerant {
namespace {

void Settle() {
  WindowFixture::Settle();
}
void Press(AnalysisWindow& window, int id) {
  WindowFixture::Press(window, id);
}

// Clicks number n's cell on the entry grid.
void ClickNumber(AnalysisWindow& entry, int n) {
  QTest::mouseClick(&entry.Area(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(41 * ((n - 1) / 7) + 40, 39 * ((n - 1) % 7) + 158));
}

// Opens the entry view on the calendar's selection, takes out the numbers it shows, chooses
// the new ones and saves.
void EnterDraw(AppContext& app, AnalysisWindow& calendar, const DrawRecord& numbers) {
  Press(calendar, cmd::kOpenFollowOn);
  auto* entry = dynamic_cast<DataEntryWindow*>(app.FocusedWindow());
  ASSERT_NE(entry, nullptr);
  entry->Area().PaintPending();
  const DrawRecord old = entry->EntrySlots();
  for (std::uint8_t n : old.numbers)
    if (n != 0) ClickNumber(*entry, n);
  for (std::uint8_t n : numbers.numbers) ClickNumber(*entry, n);
  ASSERT_TRUE(entry->EntryValid());
  Press(*entry, cmd::kSaveNewData);
  ASSERT_EQ(app.FocusedWindow(), &calendar);
}

TEST(StoredDraws, EveryViewAndTheFileAgreeAfterANewAndAChangedDraw) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SystemFileSystem files;
  HistoryFile history(files, dir.path(), DefaultGame());
  AppContext app(
      history.Load().store,
      [] {
        return TimeOfDay{9, 0, 0, 0};
      },
      &history);
  auto main = std::make_unique<MainWindow>(app);
  main->show();
  Settle();

  // The next new draw, Saturday February 1, 1997.
  Press(*main, cmd::kEnterData);
  AnalysisWindow& calendar = *app.FocusedWindow();
  Press(calendar, cmd::kOneDrawAhead);
  ASSERT_EQ(app.State().EntryRow, 209);
  const DrawRecord entered{{44, 3, 28, 9, 33, 17}};
  EnterDraw(app, calendar, entered);
  const DrawRecord enteredSorted{{3, 9, 17, 28, 33, 44}};  // the slots sort on every click

  // The oldest draw of the two-year table, now draw 233.
  for (int i = 0; i < 30; ++i) Press(calendar, cmd::kEightDrawsBack);
  ASSERT_EQ(app.State().EntryRow, 1);
  ASSERT_EQ(app.State().CalendarCursor, 233);
  const DrawRecord changed{{1, 2, 3, 48, 49, 50}};
  EnterDraw(app, calendar, changed);
  Press(calendar, cmd::kExitView);

  // The history as it must now be.
  std::vector<DrawRecord> expected(DrawStore(DefaultGame()).DrawArchive());
  expected[233] = changed;
  expected.push_back(enteredSorted);

  const DrawStore& store = app.Store();
  EXPECT_EQ(store.DrawArchive(), expected);
  EXPECT_EQ(store.DrawCount(), 441);
  EXPECT_EQ(store.TwoYearRow(208), enteredSorted);
  EXPECT_EQ(store.TwoYearRow(1), changed);
  EXPECT_EQ(store.TwoYearRow(209), DrawRecord{});

  // The counts of every draw and of the last two years take both draws in.
  const DrawStore fresh(DefaultGame(), expected);
  EXPECT_EQ(CountDrawsUpTo(store, 440), CountDrawsUpTo(fresh, 440));
  EXPECT_EQ(CountPeriodNumbers(store, 1), CountPeriodNumbers(fresh, 1));
  EXPECT_EQ(CountDrawsUpTo(store, 440)[50], CountDrawsUpTo(DrawStore(DefaultGame()), 439)[50] + 1);

  // The frequency chart's calendar opens on the new draw and shows its numbers.
  Press(*main, cmd::kFrequencyChart);
  AnalysisWindow& chartCalendar = *app.FocusedWindow();
  chartCalendar.Area().PaintPending();
  EXPECT_EQ(app.State().CalendarCursor, 440);
  EXPECT_EQ(app.State().SelectedDateCountText, "Saturday February  1, 1997    (441 Draws)");
  const QImage& shown = chartCalendar.Area().Surface();
  QImage drawn(shown.size(), shown.format());
  drawn.setDevicePixelRatio(shown.devicePixelRatio());
  drawn.fill(QColor(192, 192, 192));
  {
    SurfaceCanvas canvas(drawn);
    PaintDateSelectFrame(canvas, DefaultGame(), View::FrequencyChartSelect);
    PaintDatePanel(canvas, DefaultGame(), 440, enteredSorted);
  }
  EXPECT_EQ(shown, drawn);
  Press(chartCalendar, cmd::kExitView);

  // What the next start reads holds the same history.
  HistoryFile again(files, dir.path(), DefaultGame());
  const HistoryFile::Loaded loaded = again.Load();
  EXPECT_EQ(loaded.outcome, HistoryFile::Loaded::Outcome::kStored);
  EXPECT_EQ(loaded.store.DrawArchive(), expected);

  main.reset();
  Settle();
}

}  // namespace
}  // namespace numerant
