// The main window's status line: the game played, the draws held and the newest one's day, and
// whether an update has draws to bring, told against a fixed today.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "history/DrawCalendar.h"
#include "history/DrawStore.h"
#include "pictures/CommandIds.h"
#include "support/BothGames.h"
#include "support/WindowFixture.h"
#include "ui/AppContext.h"
#include "ui/DrawingArea.h"

namespace numerant {
namespace {

// The day of the newest draw the store holds.
int NewestDay(const DrawStore& store) {
  return DrawDay(store.PlayedGame(), store.DrawCount() - 1);
}

// The six-of-50 game's history up to its last draw, Saturday July 15, 2000 (draw 800).
DrawStore Whole650() {
  std::vector<DrawRecord> archive = DrawStore(Game650()).DrawArchive();
  while (archive.size() < 801) archive.push_back(archive[archive.size() % 440]);
  return DrawStore(Game650(), archive);
}

constexpr char kHint[] = ". Draws \u2192 Update brings the draws since then.";

TEST(HeldDrawsText, TellsTheDrawsAndWhetherAnUpdateHasMoreToBring) {
  const DrawStore built654(Game654());  // 1,720 draws, the newest on Saturday December 28, 2019
  const DrawStore built650(Game650());  // 440 draws, the newest on Wednesday January 29, 1997
  ASSERT_EQ(built654.DrawCount(), 1720);
  const std::string held654 = "Texas 'Lotto 6/54': 1,720 draws to Saturday December 28, 2019";
  const std::string held650 = "Texas 'Lotto 6/50': 440 draws to Wednesday January 29, 1997";
  struct Case {
    const char* what;
    const DrawStore& store;
    int daysOld;  // today, counted from the newest draw's day
    std::string text;
  };
  const DrawStore whole650 = Whole650();
  const std::vector<Case> cases{
      {"a game still drawn, ten days on", built654, 10, held654 + kHint},
      {"three days on", built654, 3, held654},
      {"a week on to the day", built654, 7, held654},
      {"eight days on", built654, 8, held654 + kHint},
      {"on the day itself", built654, 0, held654},
      {"an ended game years on, its last draws missing", built650, 4000,
       held650 + "; the game ended on Saturday July 15, 2000"},
      {"an ended game held to its last draw", whole650, 10,
       "Texas 'Lotto 6/50': 801 draws to Saturday July 15, 2000, when the game ended"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HeldDrawsText(c.store, NewestDay(c.store) + c.daysOld), c.text) << c.what;
}

TEST(HeldDrawsText, AHistoryWithoutDraws) {
  const DrawStore none654(Game654(), {});
  const DrawStore none650(Game650(), {});
  ASSERT_EQ(none654.DrawCount(), 0);
  const int today = DayNumber({2025, 6, 1});
  EXPECT_EQ(HeldDrawsText(none654, today),
            "Texas 'Lotto 6/54': no draws held. Draws \u2192 Update brings them.");
  EXPECT_EQ(HeldDrawsText(none650, today),
            "Texas 'Lotto 6/50': no draws held; the game ended on Saturday July 15, 2000");
}

// A run on the six-of-54 history, today fixed ten days after its newest draw.
class HeldDrawsLineTest : public testing::Test {
 protected:
  HeldDrawsLineTest() : app_(DrawStore(Game654()), [] { return TimeOfDay{12, 0, 0, 0}; }) {
    today_ = NewestDay(app_.Store()) + 10;
    app_.SetCalendar([this] { return CalendarDayOf(today_); });
    main_ = std::make_unique<MainWindow>(app_);
    main_->show();
    WindowFixture::Settle();
  }
  QString Line() const { return main_->StatusLine().text(); }
  // The line as the program would tell it for the store played now.
  QString Expected() { return QString::fromStdString(HeldDrawsText(app_.Store(), today_)); }

  int today_ = 0;
  AppContext app_;
  std::unique_ptr<MainWindow> main_;
};

TEST_F(HeldDrawsLineTest, StandsUnderTheUnchangedPictureAndIsRead) {
  EXPECT_EQ(Line().toStdString(),
            std::string("Texas 'Lotto 6/54': 1,720 draws to Saturday December 28, 2019") + kHint);
  EXPECT_EQ(main_->windowTitle(), QStringLiteral("Numerant"));
  EXPECT_EQ(main_->StatusLine().accessibleName(), Line());
  const QStatusBar* bar = main_->statusBar();
  EXPECT_FALSE(bar->isSizeGripEnabled());
  EXPECT_FALSE(bar->accessibleName().isEmpty());
  // The picture keeps its size right under the menu bar; the window grows by the line alone.
  const DrawingArea& area = main_->Area();
  EXPECT_EQ(area.size(), QSize(DrawingArea::kWidth, DrawingArea::kHeight));
  const int menu = main_->menuBar()->height();
  EXPECT_EQ(area.geometry().top(), menu);
  EXPECT_EQ(bar->geometry().top(), menu + DrawingArea::kHeight);
  EXPECT_GT(bar->height(), 10);
  EXPECT_EQ(main_->size(), QSize(DrawingArea::kWidth, menu + DrawingArea::kHeight + bar->height()));
  // The whole line shows on the window's width.
  EXPECT_LE(main_->StatusLine().fontMetrics().horizontalAdvance(Line()),
            main_->StatusLine().width());

  // A view's window has no status line and keeps its size.
  WindowFixture::Press(*main_, cmd::kFrequencyAnalyses);
  AnalysisWindow& view = *app_.FocusedWindow();
  ASSERT_NE(&view, main_.get());
  EXPECT_EQ(view.findChild<QStatusBar*>(), nullptr);
  EXPECT_EQ(view.size(),
            QSize(DrawingArea::kWidth, DrawingArea::kHeight + view.menuBar()->height()));
  WindowFixture::Press(view, cmd::kExitView);
}

TEST_F(HeldDrawsLineTest, FollowsEveryChangeOfTheDrawsHeld) {
  // A draw entered: the newest is then three or four days before today, and the hint goes.
  ASSERT_TRUE(app_.StoreEnteredDraw(DrawStore::kNewDrawRow, DrawRecord{{1, 2, 3, 4, 5, 6}}));
  EXPECT_EQ(Line().toStdString(),
            "Texas 'Lotto 6/54': 1,721 draws to " + PlainDrawDateText(Game654(), 1720));
  EXPECT_EQ(Line(), Expected());

  // An import or update writes a shorter history.
  std::vector<DrawRecord> fewer = DrawStore(Game654()).DrawArchive();
  fewer.resize(1000);
  app_.ReplaceHistory(DrawStore(Game654(), fewer));
  EXPECT_EQ(Line().toStdString(),
            "Texas 'Lotto 6/54': 1,000 draws to " + PlainDrawDateText(Game654(), 999) + kHint);

  // The other game from the "Game" pop-up, and back.
  main_->Command(cmd::GameItem(0));
  ASSERT_EQ(&app_.Store().PlayedGame(), &Game650());
  EXPECT_EQ(Line().toStdString(),
            "Texas 'Lotto 6/50': 440 draws to Wednesday January 29, 1997; the game ended on "
            "Saturday July 15, 2000");
  EXPECT_EQ(main_->StatusLine().accessibleName(), Line());
  main_->Command(cmd::GameItem(1));
  EXPECT_EQ(Line().toStdString(),
            "Texas 'Lotto 6/54': 1,000 draws to " + PlainDrawDateText(Game654(), 999) + kHint);
}

}  // namespace
}  // namespace numerant
