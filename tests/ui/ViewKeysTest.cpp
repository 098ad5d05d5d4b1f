// The views driven with the keyboard alone, offscreen: a draw typed into the data-entry grid, the
// tested number stepped, the selection of a date-selection view moved, a view closed, the
// program ended, and the focus frame that only the screen shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <initializer_list>

#include "pictures/CommandIds.h"
#include "support/WindowFixture.h"
#include "ui/DataEntryWindow.h"
#include "ui/DrawingArea.h"
#include "ui/HelpDialog.h"
#include "ui/ViewKeys.h"

namespace numerant {
namespace {

DrawRecord Numbers(std::initializer_list<int> numbers) {
  DrawRecord draw;
  std::size_t i = 0;
  for (int n : numbers) draw.numbers[i++] = static_cast<std::uint8_t>(n);
  return draw;
}

class ViewKeys : public WindowFixture {
 protected:
  // Keys pressed on the picture of the window that has the focus, one after the other.
  void Type(std::initializer_list<Qt::Key> keys, Qt::KeyboardModifiers modifiers = {}) {
    for (Qt::Key key : keys) {
      QTest::keyClick(&Top().Area(), key, modifiers);
      Settle();
    }
  }
  // The data-entry view on the new draw, reached from the main window by keys only.
  DataEntryWindow& EntryOnNewDraw() {
    Press(Main(), cmd::kEnterData);
    EXPECT_EQ(State().ViewState, View::DataEntrySelect);
    Type({Qt::Key_End, Qt::Key_Right, Qt::Key_Return});
    auto* entry = dynamic_cast<DataEntryWindow*>(&Top());
    EXPECT_NE(entry, nullptr);
    entry->Area().PaintPending();
    return *entry;
  }
  const DrawStore& Store() { return app_.Store(); }
};

TEST_F(ViewKeys, ADrawTypedWithDigitsAndSavedWithReturnIsAppended) {
  DataEntryWindow& entry = EntryOnNewDraw();
  EXPECT_EQ(State().EntryRow, 209);
  // Two digits; a lone digit ended by Space; a digit no second digit can follow; a first digit
  // that a too-high second one leaves standing alone (5 then 7: 5, and 7 begins the next).
  Type({Qt::Key_0, Qt::Key_7, Qt::Key_2, Qt::Key_3, Qt::Key_1, Qt::Key_Space, Qt::Key_9, Qt::Key_5,
        Qt::Key_7});
  EXPECT_EQ(entry.EntrySlots(), Numbers({0, 1, 5, 7, 9, 23}));
  EXPECT_FALSE(entry.EntryValid());
  // Return with an incomplete draw keeps the view; a pending 7 was already 07 and stays chosen.
  Type({Qt::Key_Return});
  EXPECT_EQ(State().ViewState, View::DataEntry);
  EXPECT_EQ(entry.EntrySlots(), Numbers({0, 1, 5, 7, 9, 23}));
  Type({Qt::Key_5, Qt::Key_0});
  EXPECT_EQ(entry.EntrySlots(), Numbers({1, 5, 7, 9, 23, 50}));
  ASSERT_TRUE(entry.EntryValid());

  Type({Qt::Key_Return});
  EXPECT_EQ(State().ViewState, View::DataEntrySelect);
  EXPECT_EQ(Store().DrawCount(), 441);
  EXPECT_EQ(Store().Draw(440), Numbers({1, 5, 7, 9, 23, 50}));
}

TEST_F(ViewKeys, TheArrowsWalkTheGridAndSpaceAndDeleteSelectAndDeselectInTheFrame) {
  DataEntryWindow& entry = EntryOnNewDraw();
  // From 1: down to 2, right a column to 9, once more to 16; up at the top row stays.
  Type({Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
  EXPECT_EQ(entry.EntrySlots(), Numbers({0, 0, 0, 0, 0, 16}));
  // The frame stands between the cell of 16 (column 2, row 1) and its neighbours.
  EXPECT_EQ(entry.KeyboardCursor(), QRect(QPoint(101, 178), QPoint(142, 217)));
  Type({Qt::Key_Up, Qt::Key_Up, Qt::Key_Space});
  EXPECT_EQ(entry.EntrySlots(), Numbers({0, 0, 0, 0, 15, 16}));
  // The last column holds 50 alone: right from 45 stays, End goes to 50.
  Type({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
        Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Space});
  EXPECT_EQ(entry.EntrySlots(), Numbers({0, 0, 0, 15, 16, 45}));
  Type({Qt::Key_End, Qt::Key_Space, Qt::Key_Delete});
  EXPECT_EQ(entry.EntrySlots(), Numbers({0, 0, 0, 15, 16, 45}));
  // Delete on a number not chosen changes nothing; on a typed one it takes it out.
  Type({Qt::Key_3, Qt::Key_3, Qt::Key_Backspace});
  EXPECT_EQ(entry.EntrySlots(), Numbers({0, 0, 0, 15, 16, 45}));

  // Escape leaves as "Exit without Saving" does.
  Type({Qt::Key_Escape});
  EXPECT_EQ(State().ViewState, View::DataEntrySelect);
  EXPECT_EQ(Store().DrawCount(), 440);
}

TEST_F(ViewKeys, TheFocusFrameShowsOnTheScreenButNeverOnTheSurface) {
  DataEntryWindow& entry = EntryOnNewDraw();
  Type({Qt::Key_2, Qt::Key_0});
  const QImage surface = entry.Area().Surface().copy();
  ASSERT_TRUE(entry.Area().hasFocus());
  const QImage shown = entry.Area().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage bare = surface.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), bare.size());
  int framed = 0;
  int elsewhere = 0;
  const QRect cursor = entry.KeyboardCursor();
  const int ratio = qRound(shown.devicePixelRatio());
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == bare.pixel(x, y)) continue;
      const QPoint at(x / ratio, y / ratio);
      // The push buttons are painted over the surface; the comparison is of the picture.
      const auto buttons = entry.Area().findChildren<QPushButton*>();
      if (std::any_of(buttons.begin(), buttons.end(),
                      [&at](const QPushButton* b) { return b->geometry().contains(at); }))
        continue;
      const bool onFrame = at.x() == 0 || at.y() == 0 || at.x() == 639 || at.y() == 439 ||
                           (cursor.contains(at) && !cursor.adjusted(1, 1, -1, -1).contains(at));
      ++(onFrame ? framed : elsewhere);
    }
  }
  EXPECT_GT(framed, 400);
  EXPECT_EQ(elsewhere, 0);
  EXPECT_EQ(entry.Area().Surface(), surface);
}

TEST_F(ViewKeys, TheTestedNumberStepsAndWrapsInTheConjunctionView) {
  OpenView(View::ConjunctionAnalyzer);
  const int first = State().TestedNumber;
  Type({Qt::Key_Right});
  EXPECT_EQ(State().TestedNumber, first < 50 ? first + 1 : 1);
  Type({Qt::Key_End, Qt::Key_Plus});
  EXPECT_EQ(State().TestedNumber, 1);
  Type({Qt::Key_Minus, Qt::Key_Left});
  EXPECT_EQ(State().TestedNumber, 49);
  // A click chose a number; a key replaces it, also at the next paint.
  QTest::mouseClick(&Top().Area(), Qt::LeftButton, Qt::NoModifier, QPoint(61, 200));
  Top().Area().PaintPending();
  EXPECT_EQ(State().TestedNumber, 1);
  Type({Qt::Key_Up});
  Top().InvalidateAll();
  Top().Area().PaintPending();
  EXPECT_EQ(State().TestedNumber, 2);
  // The digits choose a period button.
  Type({Qt::Key_3});
  EXPECT_EQ(State().SelectedPeriod, 3);
}

TEST_F(ViewKeys, ArrowsPagesHomeAndEndMoveTheSelectionOfADateSelectionView) {
  Press(Main(), cmd::kArchives);
  ASSERT_EQ(State().ViewState, View::TrendGraphSelect);
  Type({Qt::Key_End});
  const int newest = State().CalendarCursor;
  EXPECT_EQ(newest, Store().DrawCount() - 1);
  Type({Qt::Key_Left, Qt::Key_PageUp});
  EXPECT_EQ(State().CalendarCursor, newest - 9);
  Type({Qt::Key_Down, Qt::Key_PageDown});
  EXPECT_EQ(State().CalendarCursor, newest);
  Type({Qt::Key_Home});
  EXPECT_EQ(State().CalendarCursor, 0);
  Type({Qt::Key_End});
  EXPECT_EQ(State().CalendarCursor, newest);
  Type({Qt::Key_Return});
  EXPECT_EQ(State().ViewState, View::TrendGraph);
  // The follow-on view's keys are its own: its arrows step the number, Ctrl+W closes it.
  const int number = State().TestedNumber;
  Type({Qt::Key_Right});
  EXPECT_EQ(State().TestedNumber, number < 50 ? number + 1 : 1);
  Type({Qt::Key_W}, Qt::ControlModifier);
  EXPECT_EQ(State().ViewState, View::TrendGraphSelect);
  Type({Qt::Key_Escape});
  EXPECT_EQ(State().ViewState, View::Main);
  // Escape on the main window closes nothing.
  Type({Qt::Key_Escape});
  EXPECT_TRUE(Main().isVisible());
}

TEST_F(ViewKeys, ReturnPressesTheFocusedButtonAndCtrlQEndsTheProgramFromAView) {
  OpenView(View::FrequencyAnalyzer);
  QPushButton* exit = Top().Button(cmd::kExitView);
  ASSERT_NE(exit, nullptr);
  exit->setFocus();
  QTest::keyClick(exit, Qt::Key_Return);
  Settle();
  EXPECT_EQ(State().ViewState, View::Main);

  OpenView(View::RandomGenerator);
  Type({Qt::Key_Q}, Qt::ControlModifier);
  EXPECT_FALSE(Main().isVisible());
}

TEST_F(ViewKeys, EveryViewsHelpListsItsKeys) {
  for (int help : {cmd::kFrequencyAnalyzerHelp, cmd::kRegressionAnalyzerHelp,
                   cmd::kConjunctionAnalyzerHelp, cmd::kOverdueChartHelp,
                   cmd::kFrequencyChartSelectHelp, cmd::kFrequencyChartHelp, cmd::kPatternsHelp,
                   cmd::kDataEntrySelectHelp, cmd::kDataEntryHelp, cmd::kTrendGraphSelectHelp,
                   cmd::kTrendGraphHelp, cmd::kSkippingHabitHelp, cmd::kRandomGeneratorHelp}) {
    const std::string keys = KeysHelpOf(help);
    EXPECT_NE(keys.find("Escape or Ctrl+W"), std::string_view::npos) << help;
  }
  EXPECT_TRUE(KeysHelpOf(cmd::kAbout).empty());
}

TEST_F(ViewKeys, TheKeysStandBetweenTheHelpTextAndTheOkButton) {
  std::unique_ptr<QDialog> dialog = BuildDialog("DIALOG_7B", &Main(), app_.Store().PlayedGame());
  ASSERT_NE(dialog, nullptr);
  auto* ok = dialog->findChild<QPushButton*>();
  ASSERT_NE(ok, nullptr);
  const QRect okBefore = ok->geometry();
  const QSize sizeBefore = dialog->size();
  AddKeysAboveButton(*dialog, KeysHelpOf(cmd::kDataEntryHelp));
  auto* keys = dialog->findChild<QLabel*>(QStringLiteral("keys"));
  ASSERT_NE(keys, nullptr);
  EXPECT_TRUE(keys->text().startsWith(QStringLiteral("Keys: type a number")));
  EXPECT_EQ(keys->y(), okBefore.y());
  EXPECT_GE(ok->y(), keys->y() + keys->heightForWidth(keys->width()));
  EXPECT_EQ(dialog->height() - sizeBefore.height(), ok->y() - okBefore.y());
  EXPECT_EQ(dialog->width(), sizeBefore.width());
  for (const QLabel* text : dialog->findChildren<QLabel*>()) {
    if (text == keys || text->objectName() == QStringLiteral("icon")) continue;
    EXPECT_LE(text->y() + text->heightForWidth(text->width()), keys->y() + 1)
        << text->text().toStdString();
  }
}

}  // namespace
}  // namespace numerant
