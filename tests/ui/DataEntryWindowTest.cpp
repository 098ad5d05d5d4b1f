// The data-entry view driven through its real window, offscreen: clicks on the number grid, what
// they draw at once, and what saving or leaving does to the stored history.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <initializer_list>
#include <memory>

#include "app/HistoryFile.h"
#include "app/MainWindow.h"
#include "history/DrawCalendar.h"
#include "pictures/CommandIds.h"
#include "support/SixOfFifty.h"
#include "support/WindowFixture.h"
#include "ui/DataEntryWindow.h"
#include "ui/DrawingArea.h"

namespace numerant {
namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kLightGrey(192, 192, 192);

DrawRecord Numbers(std::initializer_list<int> numbers) {
  DrawRecord draw;
  std::size_t i = 0;
  for (int n : numbers) draw.numbers[i++] = static_cast<std::uint8_t>(n);
  return draw;
}

// The middle of number n's cell on the grid.
QPoint CellCentre(int n) {
  return {41 * ((n - 1) / 7) + 40, 39 * ((n - 1) % 7) + 158};
}

// A pixel of the left side of number n's red selection frame, between it and the cell frame's
// pen only light grey.
QColor SelectionPixel(const AnalysisWindow& view, int n) {
  return WindowFixture::Pixel(view, 41 * ((n - 1) / 7) + 26, 39 * ((n - 1) % 7) + 159);
}

// The line of the VALID / INVALID message.
const QRect kMessageLine(60, 114, 300, 14);
// The grid, all cells and frames.
const QRect kGrid(18, 138, 330, 275);

void LeftClick(AnalysisWindow& view, QPoint at) {
  QTest::mouseClick(&view.Area(), Qt::LeftButton, Qt::NoModifier, at);
}

void Settle() {
  WindowFixture::Settle();
}
void Press(AnalysisWindow& window, int id) {
  WindowFixture::Press(window, id);
}

// Opens the data-entry select view from the main window, selects TwoYearTable row `row` as
// its calendar would, opens the entry view on it and paints it once, as the platform does when
// it is shown.
DataEntryWindow* OpenEntry(AppContext& app, int row) {
  Press(*app.MainWindow(), cmd::kEnterData);
  AnalysisWindow& select = *app.FocusedWindow();
  SharedState& state = app.State();
  EXPECT_EQ(state.ViewState, View::DataEntrySelect);
  state.EntryRow = row;
  state.CalendarCursor = app.Store().DrawCount() - 209 + row;
  state.SelectedDateText = SelectedDateText(SixOfFifty(), state.CalendarCursor);
  Press(select, cmd::kOpenFollowOn);
  auto* entry = dynamic_cast<DataEntryWindow*>(app.FocusedWindow());
  if (entry != nullptr) entry->Area().PaintPending();
  return entry;
}

class DataEntryView : public WindowFixture {
 protected:
  DataEntryWindow& Open(int row) {
    DataEntryWindow* entry = OpenEntry(app_, row);
    EXPECT_NE(entry, nullptr);
    return *entry;
  }
  const DrawStore& Store() { return app_.Store(); }
};

TEST_F(DataEntryView, AnOldDrawOpensInStoredOrderValidAndTheFirstClickSortsIt) {
  DataEntryWindow& view = Open(1);
  EXPECT_EQ(view.EntrySlots(), Numbers({21, 47, 4, 36, 8, 20}));
  EXPECT_TRUE(view.EntryValid());
  EXPECT_GT(CountColour(view, kMessageLine, kBlue), 50);
  EXPECT_EQ(CountColour(view, kMessageLine, kRed), 0);
  for (int n : {21, 47, 4, 36, 8, 20}) EXPECT_EQ(SelectionPixel(view, n), kRed) << n;
  EXPECT_EQ(SelectionPixel(view, 1), kLightGrey);
  // The date of draw 232, the oldest of the two years, under the heading.
  EXPECT_GT(CountColour(view, QRect(80, 33, 200, 14), kYellow), 50);

  // A seventh number adds nothing; the slots are only sorted, at once, without a repaint.
  LeftClick(view, CellCentre(1));
  EXPECT_EQ(view.EntrySlots(), Numbers({4, 8, 20, 21, 36, 47}));
  EXPECT_TRUE(view.Area().PendingRegion().isEmpty());
  EXPECT_TRUE(view.EntryValid());
  EXPECT_EQ(SelectionPixel(view, 1), kLightGrey);
}

TEST_F(DataEntryView, TakingOutAChosenNumberEmptiesTheFirstSlotAndTurnsTheMessageRed) {
  DataEntryWindow& view = Open(1);
  LeftClick(view, CellCentre(21));
  EXPECT_EQ(view.EntrySlots(), Numbers({0, 4, 8, 20, 36, 47}));
  EXPECT_FALSE(view.EntryValid());
  EXPECT_EQ(SelectionPixel(view, 21), kLightGrey);
  EXPECT_EQ(SelectionPixel(view, 47), kRed);
  EXPECT_GT(CountColour(view, kMessageLine, kRed), 50);
  EXPECT_EQ(CountColour(view, kMessageLine, kBlue), 0);

  // A repaint redraws the same picture and does not run the last click again.
  view.InvalidateAll();
  view.Area().PaintPending();
  EXPECT_EQ(view.EntrySlots(), Numbers({0, 4, 8, 20, 36, 47}));
  EXPECT_EQ(SelectionPixel(view, 21), kLightGrey);

  // An incomplete entry is not saved: the view stays and no table changes.
  Press(view, cmd::kSaveNewData);
  EXPECT_EQ(State().ViewState, View::DataEntry);
  EXPECT_EQ(&Top(), &view);
  EXPECT_EQ(Store().Draw(232), Numbers({21, 47, 4, 36, 8, 20}));
}

TEST_F(DataEntryView, SavingAChangedOldDrawRewritesArchiveRingAndTable) {
  DataEntryWindow& view = Open(1);
  LeftClick(view, CellCentre(21));
  LeftClick(view, CellCentre(1));
  ASSERT_EQ(view.EntrySlots(), Numbers({1, 4, 8, 20, 36, 47}));
  ASSERT_TRUE(view.EntryValid());
  const DrawRecord next = Store().Draw(233);

  Press(view, cmd::kSaveNewData);
  EXPECT_EQ(State().ViewState, View::DataEntrySelect);
  EXPECT_NE(dynamic_cast<DataEntryWindow*>(&Top()), &view);
  const DrawRecord saved = Numbers({1, 4, 8, 20, 36, 47});
  EXPECT_EQ(Store().DrawCount(), 440);
  EXPECT_EQ(Store().Draw(232), saved);
  EXPECT_EQ(Store().TwoYearRow(1), saved);
  EXPECT_EQ(Store().RingSlot(232 % 208 + 1), saved);
  EXPECT_EQ(Store().Draw(233), next);
  EXPECT_TRUE(Top().IsMenuItemEnabled(cmd::kDataEntrySelectHelp));
}

TEST_F(DataEntryView, TheNewDrawStartsEmptyAndIsAppendedOnlyWithSixNumbers) {
  DataEntryWindow& view = Open(209);
  EXPECT_EQ(view.EntrySlots(), Numbers({0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(view.EntryValid());
  EXPECT_GT(CountColour(view, kMessageLine, kRed), 50);
  EXPECT_EQ(CountColour(view, kGrid, kRed), 0);
  Press(view, cmd::kSaveNewData);
  EXPECT_EQ(State().ViewState, View::DataEntry);

  for (int n : {50, 1, 25, 7, 44}) LeftClick(view, CellCentre(n));
  EXPECT_EQ(view.EntrySlots(), Numbers({0, 1, 7, 25, 44, 50}));
  Press(view, cmd::kSaveNewData);
  EXPECT_EQ(State().ViewState, View::DataEntry);
  EXPECT_EQ(Store().DrawCount(), 440);

  LeftClick(view, CellCentre(13));
  EXPECT_TRUE(view.EntryValid());
  EXPECT_GT(CountColour(view, kMessageLine, kBlue), 50);
  EXPECT_EQ(CountColour(view, kMessageLine, kRed), 0);
  LeftClick(view, CellCentre(30));  // a seventh number
  const DrawRecord entered = Numbers({1, 7, 13, 25, 44, 50});
  EXPECT_EQ(view.EntrySlots(), entered);
  EXPECT_EQ(SelectionPixel(view, 30), kLightGrey);

  Press(view, cmd::kSaveNewData);
  EXPECT_EQ(State().ViewState, View::DataEntrySelect);
  EXPECT_EQ(Store().DrawCount(), 441);
  EXPECT_EQ(Store().Draw(440), entered);
  EXPECT_EQ(Store().TwoYearRow(208), entered);
  EXPECT_EQ(Store().TwoYearRow(209), Numbers({0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Store().TwoYearRow(1), Store().Draw(233));
  EXPECT_EQ(Store().RingSlot(440 % 208 + 1), entered);
}

TEST_F(DataEntryView, ClicksOffTheNumbersDrawAndChangeNothing) {
  DataEntryWindow& view = Open(209);
  const QImage before = view.Area().Surface().copy();
  const QPoint misses[] = {
      {320, 190}, {330, 280}, {320, 400},  // empty cells of the last column
      {30, 141},  {30, 142},               // the top edge of the first row
      {19, 160},  {5, 300},                // left of x 20
      {345, 150}, {30, 411},               // right of and below the grid
      {450, 280}, {100, 85},               // the instruction panel, a slot box
  };
  for (const QPoint& at : misses) {
    LeftClick(view, at);
    EXPECT_EQ(view.EntrySlots(), Numbers({0, 0, 0, 0, 0, 0})) << at.x() << "," << at.y();
    EXPECT_EQ(view.Area().Surface(), before) << at.x() << "," << at.y();
  }
  // Another button than the left one chooses nothing either.
  QTest::mouseClick(&view.Area(), Qt::RightButton, Qt::NoModifier, CellCentre(9));
  EXPECT_EQ(view.EntrySlots(), Numbers({0, 0, 0, 0, 0, 0}));
  // The first accepted row and column of the grid do choose.
  LeftClick(view, QPoint(20, 143));
  EXPECT_EQ(view.EntrySlots(), Numbers({0, 0, 0, 0, 0, 1}));
  LeftClick(view, QPoint(344, 178));
  EXPECT_EQ(view.EntrySlots(), Numbers({0, 0, 0, 0, 1, 50}));
}

TEST_F(DataEntryView, ExitWithoutSavingChangesNoTable) {
  const DrawStore untouched(SixOfFifty());
  for (int row : {1, 150, 209}) {
    SCOPED_TRACE(row);
    DataEntryWindow& view = Open(row);
    for (int n : {3, 9, 17, 28, 33, 41, 2, 3}) LeftClick(view, CellCentre(n));
    Press(view, cmd::kExitSubView);
    EXPECT_EQ(State().ViewState, View::DataEntrySelect);
    EXPECT_EQ(Store().DrawArchive(), untouched.DrawArchive());
    EXPECT_EQ(Store().RingPos(), untouched.RingPos());
    EXPECT_EQ(Store().RingWraps(), untouched.RingWraps());
    for (int s = 1; s <= 208; ++s) ASSERT_EQ(Store().RingSlot(s), untouched.RingSlot(s)) << s;
    for (int r = 1; r <= 209; ++r) ASSERT_EQ(Store().TwoYearRow(r), untouched.TwoYearRow(r)) << r;
    Press(Top(), cmd::kExitView);
  }
}

// What saving six chosen numbers as the next new draw left the user told, through the warning box
// it may show, and which view was open afterwards.
struct SaveOutcome {
  QString warning;
  View viewState;
};
SaveOutcome SaveNewDraw(AppContext& app) {
  auto main = std::make_unique<MainWindow>(app);
  main->show();
  Settle();
  SaveOutcome outcome{{}, View::Main};
  DataEntryWindow* view = OpenEntry(app, 209);
  EXPECT_NE(view, nullptr);
  if (view == nullptr) return outcome;
  for (int n : {2, 12, 22, 32, 42, 49}) LeftClick(*view, CellCentre(n));
  EXPECT_TRUE(view->EntryValid());

  QTimer closer;
  closer.setSingleShot(true);
  QObject::connect(&closer, &QTimer::timeout, [&outcome] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      outcome.warning = box->text();
      box->accept();
    }
  });
  closer.start(0);
  Press(*view, cmd::kSaveNewData);
  outcome.viewState = app.State().ViewState;
  main.reset();
  Settle();
  return outcome;
}

// A run whose history folder cannot be created: every save to disk fails.
TEST(DataEntrySave, ADrawThatCannotBeWrittenIsKeptForTheRunAndTheUserIsTold) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile blocker(dir.filePath(QStringLiteral("blocker")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  SystemFileSystem files;
  HistoryFile history(files, dir.filePath(QStringLiteral("blocker/numerant")), SixOfFifty());
  AppContext app(
      DrawStore(SixOfFifty()),
      [] {
        return TimeOfDay{12, 0, 0, 0};
      },
      &history);

  const SaveOutcome saved = SaveNewDraw(app);
  EXPECT_TRUE(saved.warning.startsWith(
      QStringLiteral("The draw is stored for this session but could not be saved to disk:\n")))
      << saved.warning.toStdString();
  EXPECT_FALSE(saved.warning.section(QLatin1Char('\n'), 1).isEmpty()) << "the reason follows";
  EXPECT_EQ(app.Store().DrawCount(), 441);
  EXPECT_EQ(app.Store().Draw(440), Numbers({2, 12, 22, 32, 42, 49}));
  EXPECT_EQ(saved.viewState, View::DataEntrySelect);
}

// A history that holds the most draws the counts can: a new draw is refused, and the view says so.
TEST(DataEntrySave, AFullHistoryRefusesTheNewDrawAndTheUserIsTold) {
  std::vector<DrawRecord> full(DrawStore(SixOfFifty()).DrawArchive());
  while (full.size() < static_cast<std::size_t>(kMostDraws))
    full.push_back(full[full.size() % 440]);
  // A game that goes on; the six-of-50 game ended long before this many draws.
  AppContext app(DrawStore(*GameById("lotto-texas-6-54"), full), [] {
    return TimeOfDay{12, 0, 0, 0};
  });

  const SaveOutcome saved = SaveNewDraw(app);
  EXPECT_TRUE(saved.warning.contains(QStringLiteral("32000 draws"))) << saved.warning.toStdString();
  EXPECT_TRUE(saved.warning.contains(QStringLiteral("not stored"))) << saved.warning.toStdString();
  EXPECT_EQ(app.Store().DrawCount(), kMostDraws);
  EXPECT_EQ(app.Store().DrawArchive(), full);
  EXPECT_EQ(app.Store().TwoYearRow(209), DrawRecord{});
}

}  // namespace
}  // namespace numerant
